#include "projectfile/writer/ProjectFileWriter.h"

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

}  // namespace

bool FileWrite(Project& project, std::int16_t UpdateFileVersion, const FileWriteServices& services)
{
    ProjectSettings& settings = project.Settings;
    const std::filesystem::path path(settings.ProjectFilePath);

    std::optional<db::Database> database;
    try {
        database.emplace(db::Database::Open(path, db::Mode::ReadWrite));
    } catch (const std::exception& error) {
        // The database layer names the file and what it found wrong with it.
        std::string text(OpenFailedText);
        text += "\r\n";
        const std::string reason = error.what();
        if (reason.find(settings.ProjectFilePath) == std::string::npos)
            text += settings.ProjectFilePath + ": ";
        text += reason;
        services.Prompter.Show(text, FileWriteErrorTitle, prompt::Icon::Critical);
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
        TellFailure(services, settings.ProjectFilePath, error.what());
        return false;
    }

    marks.Show("");
    settings.ProjectFileOpen = VbTrue;
    if (services.Progress)
        services.Progress->Saved(settings.ProjectFileTitle);
    return true;
}

}  // namespace rainmere::projectfile
