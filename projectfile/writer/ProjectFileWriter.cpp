#include "projectfile/writer/ProjectFileWriter.h"

#include "projectfile/schema/ProjectFileCreate.h"

#include "projectfile/writer/WriteError.h"
#include "projectfile/writer/WriterTables.h"

#include "model/Project.h"
#include "shell/ProgramVersion.h"

#include "platform/db/Database.h"

#include <exception>
#include <filesystem>
#include <optional>

namespace rainmere::projectfile {

RainmereClass& WriteContext::Scenario(int16_t s) const
{
    return P.ProjectScenarios(s);
}

namespace {

struct WriterStep {
    TableWriter Write;
    bool MarkAfter;
};

// The writer's order, which differs from the creation order; LinkWLQuantileStats and
// WebViewIconArrangeFlag are never written.
constexpr WriterStep kSteps[] = {
    {WriteProgVersion, false},
    {WriteProjInfo, true},
    {WriteScenarios, true},
    {WriteLinks, false},
    {WriteLinkSSDTable, true},
    {WriteSubbasins, true},
    {WriteParmsPerlnd, false},
    {WriteParmsImplnd, true},
    {WriteLatFlowConnection, true},
    {WriteLatFlowConnectionImpervious, true},
    {WriteLatPerParms, true},
    {WritePerlndComponents, true},
    {WriteImplndComponents, true},
    {WriteHIGWParms1, false},
    {WriteHIGWParms2, false},
    {WriteHIGWParms3, false},
    {WriteHIGWParms4, false},
    {WriteHIGWParms5, true},
    {WriteAreaPerv, false},
    {WriteAreaImperv, true},
    {WriteStructure1, true},
    {WriteStructure2, true},
    {WriteStructure3, true},
    {WriteStructure4, true},
    {WriteStructure5, true},
    {WriteStructure6, true},
    {WriteOpenChannel, true},
    {WriteInfiltTrench, true},
    {WriteInfiltTrenchOpt, true},
    {WriteUserRatingTable, true},
    {WriteFlowfork, true},
    {WriteFlowforkVol, true},
    {WriteCompstrip, true},
    {WriteFilterStrip, true},
    {WriteBioretention1, true},
    {WriteBioretention2, true},
    {WriteBioretention3, true},
    {WriteBioretention4, true},
    {WritePermapave, false},
    {WriteBioretentionVAD1, true},
    {WriteBioretentionVAD2, true},
    {WriteBioretentionVAD3, true},
    {WriteBioretentionVAD4, true},
    {WriteBioretentionVAD5, true},
    {WriteBioretentionVAD6, true},
    {WriteRegions, true},
    {WriteSeasonStatsDefs, true},
    {WriteSubbasinStatFrqAMS, true},
    {WriteSubbasinStatSeasonFrqAMS, true},
    {WriteSubbasinStatFrqLP3, true},
    {WriteSubbasinStatSeasonFrqLP3, false},
    {WriteSubbasinStatFrqPDS, true},
    {WriteSubbasinStatDur, true},
    {WriteSubbasinStatSeasonDur, true},
    {WriteSubbasinFloodPeakValues, false},
    {WriteSubbasinFloodPeakSeasonValues, true},
    {WriteLinkIOStatFrqAMS, false},
    {WriteLinkIOStatFrqLP3, false},
    {WriteLinkIOStatSeasonFrqAMS, false},
    {WriteLinkIOStatSeasonFrqLP3, true},
    {WriteLinkIOStatFrqPDS, true},
    {WriteLinkIOStatQPeak, true},
    {WriteLinkIOStatSeasonQPeak, true},
    {WriteLinkWaterLevelAMSStats, true},
    {WriteLinkWaterLevelQuantileStats, true},
    {WriteLinkIOStatDur, true},
    {WriteLinkIOStatSeasonDur, true},
    {WriteDurationCompare1, true},
    {WriteDurationCompare2, false},
    {WriteLIDDurationCompare1, true},
    {WriteLIDDurationCompare2, true},
    {WriteInfiltVolume, true},
    {WriteWQData, true},
    {WriteWLHydroAnal1, true},
    {WriteWLHydroAnal2, true},
    {WriteWLHydroAnal3, true},
    {WriteGraphsDat, false},
};
static_assert(std::size(kSteps) == 77);

class StatusMarks {
public:
    explicit StatusMarks(FileWriteProgress* progress) : progress_(progress) {}
    void Add()
    {
        marks_.append(ProgressMark);
        Show(marks_);
    }
    void Show(const std::string& text)
    {
        if (progress_)
            progress_->StatusText(text);
    }

private:
    FileWriteProgress* progress_;
    std::string marks_;
};

void TellFailure(const FileWriteServices& services, const std::string& path, const std::string& reason)
{
    std::string text(WriteFailedText);
    text += "\r\n" + path;
    if (!reason.empty())
        text += "\r\n" + reason;
    text += "\r\nThe file keeps the project as it was last saved.";
    services.Prompter.Show(text, FileWriteErrorTitle, prompt::Icon::Critical);
}

void TellOpenFailure(const FileWriteServices& services, const std::string& path, const std::string& reason)
{
    // The database layer names the file and what it found wrong with it.
    std::string text(OpenFailedText);
    text += "\r\n";
    if (reason.find(path) == std::string::npos)
        text += path + ": ";
    text += reason;
    services.Prompter.Show(text, FileWriteErrorTitle, prompt::Icon::Critical);
}

// Writes the project into `file`, all or nothing; a failure is told under the name
// `shownPath` (the project's file) and returns false.
bool WriteInto(Project& project, const std::filesystem::path& file, const std::string& shownPath,
               std::int16_t UpdateFileVersion, const FileWriteServices& services)
{
    ProjectSettings& settings = project.Settings;
    std::optional<db::Database> database;
    try {
        database.emplace(db::Database::Open(file, db::Mode::ReadWrite));
    } catch (const std::exception& error) {
        TellOpenFailure(services, shownPath, error.what());
        return false;
    }

    StatusMarks marks(services.Progress);
    try {
        db::Transaction transaction(*database);
        marks.Add();
        const WriteContext context{*database, project, shell::ComputeProgramVersion(), UpdateFileVersion};
        for (const WriterStep& step : kSteps) {
            if (step.Write == WriteProjInfo && UpdateFileVersion == 0) {
                // The hydrograph window as the graph panel shows it now.
                OleDate start = settings.GraphStartDate, end = settings.GraphEndDate;
                if (services.GraphDates && !services.GraphDates->GetGraphDates(start, end)) {
                    throw ProjectWriteError("The hydrograph start or end date is not a date.");
                }
                settings.GraphStartDate = start;
                settings.GraphEndDate = end;
            }
            step.Write(context);
            if (step.MarkAfter)
                marks.Add();
        }
        transaction.Commit();
        database->Close();
    } catch (const std::exception& error) {
        database.reset();  // rolls back whatever this save had written
        marks.Show("");
        TellFailure(services, shownPath, error.what());
        return false;
    }
    marks.Show("");
    return true;
}

void Written(Project& project, const FileWriteServices& services)
{
    project.Settings.ProjectFileOpen = VbTrue;
    if (services.Progress)
        services.Progress->Saved(project.Settings.ProjectFileTitle);
}

}  // namespace

bool FileWrite(Project& project, std::int16_t UpdateFileVersion, const FileWriteServices& services)
{
    const std::string& path = project.Settings.ProjectFilePath;
    if (!WriteInto(project, path, path, UpdateFileVersion, services))
        return false;
    Written(project, services);
    return true;
}

bool FileWriteReplacing(Project& project, std::int16_t UpdateFileVersion, const FileWriteServices& services)
{
    namespace fs = std::filesystem;
    const std::string path = project.Settings.ProjectFilePath;
    std::error_code ec;
    // Behind a symbolic link the file it leads to is replaced, not the link.
    fs::path target(path);
    if (fs::is_symlink(target, ec)) {
        const fs::path resolved = fs::canonical(target, ec);
        if (!ec)
            target = resolved;
    }
    const fs::path fresh(target.string() + ".new");
    fs::remove(fresh, ec);  // what a save cut short left there
    try {
        CreateProjectFile(fresh);
    } catch (const std::exception& error) {
        TellOpenFailure(services, path, error.what());
        return false;
    }
    if (!WriteInto(project, fresh, path, UpdateFileVersion, services)) {
        fs::remove(fresh, ec);
        return false;
    }
    // The new file keeps who may read and write the old one.
    const fs::file_status old = fs::status(target, ec);
    if (!ec && fs::is_regular_file(old))
        fs::permissions(fresh, old.permissions(), ec);
    fs::rename(fresh, target, ec);
    if (ec) {
        fs::remove(fresh, ec);
        TellFailure(services, path, "The new file could not take the place of the old one: " + ec.message());
        return false;
    }
    Written(project, services);
    return true;
}

}  // namespace rainmere::projectfile
