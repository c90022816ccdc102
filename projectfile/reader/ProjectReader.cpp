#include "projectfile/reader/ProjectReader.h"

#include "projectfile/reader/ProjectReaderSteps.h"
#include "projectfile/reader/ProjectReaderTables.h"
#include "projectfile/schema/ProjectFileCreate.h"
#include "projectfile/writer/ProjectFileWriter.h"

#include "model/Project.h"
#include "shell/ProgramVersion.h"
#include "shell/RecentFiles.h"

#include "platform/db/Database.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace rainmere::projectfile {
namespace {

namespace fs = std::filesystem;

struct ReadStep {
    void (*Read)(ReadContext&);
    bool MarkAfter;
};

void RegionDefaultsAndCheck(ReadContext& c)
{
    LoadDefaultROComponents(c);
    CheckRunoffComponents(c);
}

// Every table block in reading order, with the progress mark that follows it.
constexpr ReadStep kSteps[] = {
    {ReadProjInfo, true},
    {ReadScenarios, true},
    {ReadLinks, true},
    {ReadLinkSSDTable, false},
    {ReadSubbasins, true},
    {ReadParmsPerlnd, true},
    {ReadParmsImplnd, true},
    {ReadAreas, true},
    {ReadImplndComponents, false},
    {ReadPerlndComponents, false},
    {ReadRegions, true},
    {RegionDefaultsAndCheck, false},
    {ReadStructure1, true},
    {ReadStructure2, true},
    {ReadStructure3, true},
    {ReadStructure4, true},
    {ReadStructure5, true},
    {ReadStructure6, true},
    {ReadOpenChannel, true},
    {ReadInfiltTrench, true},
    {ReadInfiltTrenchOpt, true},
    {ReadUserRatingTable, true},
    {ReadFlowfork, true},
    {ReadFlowforkVol, true},
    {ReadCompstrip, false},
    // Tables 26 on.
    {ReadFilterStrip, true},
    {ReadSubbasinStatFrqAMS, true},
    {ReadSubbasinStatSeasonFrqAMS, false},
    {ReadSubbasinStatFrqLP3, false},
    {ReadSubbasinStatSeasonFrqLP3, true},
    {ReadSubbasinStatFrqPDS, true},
    {ReadSubbasinFloodPeakValues, false},
    {ReadSubbasinFloodPeakSeasonValues, false},
    {ReadSubbasinStatDur, true},
    {ReadSubbasinStatSeasonDur, false},
    {ReadSeasonStatsDefs, true},
    {ReadGraphsDat, true},
    {ReadDurationCompare1, true},
    {ReadDurationCompare2, false},
    {ReadLIDDurationCompare1, false},
    {ReadLIDDurationCompare2, true},
    {ReadInfiltVolume, true},
    {ReadWQData, true},
    {ReadWLHydroAnal1, true},
    {ReadWLHydroAnal2, true},
    {ReadWLHydroAnal3, true},
    {ReadBioretention1, true},
    {ReadBioretention2, true},
    {ReadBioretention3, true},
    {ReadBioretention4, true},
    {ReadPermapave, true},
    {ReadBioretentionVAD1, true},
    {ReadBioretentionVAD2, true},
    {ReadBioretentionVAD3, true},
    {ReadBioretentionVAD4, true},
    {ReadBioretentionVAD5, true},
    {ReadBioretentionVAD6, true},
    {ReadLinkIOStatFrqAMS, true},
    {ReadLinkIOStatSeasonFrqAMS, true},
    {ReadLinkIOStatFrqPDS, true},
    {ReadLinkIOStatQPeak, true},
    {ReadLinkIOStatSeasonQPeak, false},
    {ReadLinkWaterLevelAMSStats, true},
    {ReadLinkWaterLevelQuantileStats, true},
    {ReadLinkIOStatFrqLP3, false},
    {ReadLinkIOStatSeasonFrqLP3, false},
    {ReadLinkIOStatDur, false},
    {ReadLinkIOStatSeasonDur, false},
};

// The tables without which a file holds no project that could be read.
constexpr const char* kCoreTables[] = {"ProjInfo", "Scenarios", "Links", "Subbasins"};

class StatusMarks {
public:
    explicit StatusMarks(ReadFileHost* host) : host_(host) {}
    void Add()
    {
        marks_.append(ProgressMark);
        Show(marks_);
    }
    void Show(const std::string& text)
    {
        if (host_)
            host_->StatusText(text);
    }

private:
    ReadFileHost* host_;
    std::string marks_;
};

// Takes the messages of a step whose failure this procedure reports itself.
class CollectingPrompter : public prompt::Prompter {
public:
    using prompt::Prompter::Ask;
    prompt::Answer Ask(const prompt::Message& message) override
    {
        if (!text_.empty())
            text_ += "\r\n";
        text_ += message.text;
        return message.buttons == prompt::Buttons::OK ? prompt::Answer::OK : prompt::Answer::Cancel;
    }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

// `reason` replaces the advice where the file opened but holds no project that can be
// read; `cause` follows the advice where the file could not be opened at all (what the
// database layer found: no file, no database, cut short, locked).
void TellCannotOpen(prompt::Prompter& prompter, const std::string& path, const std::string& reason,
                    const std::string& cause = {})
{
    std::string text(OpenErrorText);
    text += path;
    text += "\r\n";
    text += reason.empty() ? std::string(OpenErrorAdvice) : reason;
    if (!cause.empty())
        text += "\r\n" + cause;
    prompter.Show(text, OpenErrorTitle, prompt::Icon::Critical);
}

template <class... Members>
void TakeFrom(ProjectSettings& to, const ProjectSettings& from, Members ProjectSettings::*... members)
{
    ((to.*members = from.*members), ...);
}

// The project's own values that a file does not hold, carried into the project read.
// The settings that the file holds start at the values of a program that has just
// started, never at those of the project open before: a field the read cannot take
// keeps that value and the user is told so.
void CarryOver(const Project& from, Project& to)
{
    to.Settings = from.Settings;
    const ProjectSettings started;
    using S = ProjectSettings;
    TakeFrom(to.Settings, started, &S::ProjectName, &S::AnalTitle, &S::Comments, &S::TitleDur, &S::LegendPreDur,
             &S::LegendPostDur, &S::TitleFrq, &S::LegendPreFrq, &S::LegendPostFrq);
    TakeFrom(to.Settings, started, &S::TimeseriesExtended, &S::OutTran, &S::FlagHSPFDefault, &S::GridloadMAPUpToDate,
             &S::Gridload2524UpToDate, &S::OptimizeFlag, &S::ReportOutputLevel, &S::ReportFlowDurOutput,
             &S::ReportLIDDurOutput, &S::CmboTSIdx, &S::ReportUptoDate, &S::VurirazLIDDefault, &S::LP3Enabled,
             &S::RegionClimate, &S::RegionHSPF, &S::RegionClimateUser, &S::DualClimate, &S::RegionClimatePost,
             &S::GraphNodePre, &S::GraphNodePost, &S::GraphLinkPre, &S::GraphLinkPost, &S::GraphType,
             &S::UserClimateDB);
    TakeFrom(to.Settings, started, &S::NoTSEXTRANExport, &S::ShowFlowComplianceFlag, &S::ShowLIDComplianceFlag);
    TakeFrom(to.Settings, started, &S::Site25yr24hr, &S::Site25yr24hrRead, &S::Region25yr24hr, &S::ScaleEvap,
             &S::OutFrq, &S::GridloadMAP, &S::Gridload2524, &S::GridloadLat, &S::GridloadLong, &S::DELT60);
    TakeFrom(to.Settings, started, &S::DateStart, &S::DateEnd, &S::GraphStartDate, &S::GraphEndDate,
             &S::DateReportStart, &S::DateReportEnd, &S::ProjectRunDate);
    TakeFrom(to.Settings, started, &S::PerlndParms, &S::ImplndParms);
    to.Context() = from.Context();
    for (int16_t s = 1; s <= 2; ++s) {
        const RainmereClass& a = from.ProjectScenarios(s);
        RainmereClass& b = to.ProjectScenarios(s);
        // The scenarios' names are the file's, as are the post-developed scenario's
        // seasons (SeasonStatActive, SeasonStatsDefs).
        b.SimUpdateStatus = a.SimUpdateStatus;
        b.StreamOrderStart = a.StreamOrderStart;
        b.MaxStreamOrderNo = a.MaxStreamOrderNo;
        if (s == 2)
            continue;
        b.SeasonStats().SeasonsActive = a.SeasonStats().SeasonsActive;
        b.SeasonStats().NoSeasons = a.SeasonStats().NoSeasons;
        SeasonActiveArray active{};
        SeasonDateArray start{}, end{};
        a.SeasonStats().GetSeasons(active, start, end);
        b.SeasonStats().SetSeasons(active, start, end);
    }
}

bool SameContent(const fs::path& a, const fs::path& b)
{
    std::error_code ec;
    const auto sizeA = fs::file_size(a, ec);
    if (ec)
        return false;
    const auto sizeB = fs::file_size(b, ec);
    if (ec || sizeA != sizeB)
        return false;
    std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
    if (!fa || !fb)
        return false;
    std::vector<char> ba(1 << 16), bb(1 << 16);
    while (fa && fb) {
        fa.read(ba.data(), static_cast<std::streamsize>(ba.size()));
        fb.read(bb.data(), static_cast<std::streamsize>(bb.size()));
        if (fa.gcount() != fb.gcount())
            return false;
        if (!std::equal(ba.begin(), ba.begin() + fa.gcount(), bb.begin()))
            return false;
    }
    return fa.eof() && fb.eof();
}

// The rewrite of a file of another version: a checked backup copy, the project written
// in the current layout into a new file beside it, and only then the new file put in
// place of the old. Any failure leaves the original where it was; returns why.
bool RewriteInCurrentLayout(Project& project, const std::string& path, std::string& reason)
{
    const fs::path original(path);
    const fs::path backup(BackupFilePath(path));
    std::error_code ec;
    fs::copy_file(original, backup, fs::copy_options::overwrite_existing, ec);
    if (ec || !SameContent(original, backup)) {
        reason = "The backup copy " + backup.string() + " could not be made" + (ec ? ": " + ec.message() : ".");
        return false;
    }

    CollectingPrompter collected;
    if (!FileWriteReplacing(project, 1, FileWriteServices{collected, nullptr, nullptr})) {
        reason = collected.Text();
        return false;
    }
    return true;
}

// The file first in the recent-file list, as the settings store's update does it, for
// a read without a store: the list in memory changes, nothing is saved.
void RecentFileListUpdateInMemory(shell::RecentFileArray& list, const std::string& path)
{
    size_t p = list.size() - 1;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] == path) {
            p = i;
            break;
        }
    }
    for (size_t i = p; i > 0; --i)
        list[i] = list[i - 1];
    list[0] = path;
}

}  // namespace

std::string BackupFilePath(const std::string& projectFilePath)
{
    // The last four characters are the extension (".rnm"); a name without one keeps all
    // its characters, so that the backup never lands beside another folder.
    const size_t n = projectFilePath.size();
    const bool extension =
        n >= 4 && projectFilePath[n - 4] == '.' && projectFilePath.find_first_of("/\\", n - 4) == std::string::npos;
    return projectFilePath.substr(0, extension ? n - 4 : n) + "_BAK.RNM";
}

ReadFileResult ReadFile(Project& project, const std::string& projectFilePath, const ReadFileServices& services)
{
    prompt::Prompter& prompter = services.Prompter;
    const float programVersion = shell::ComputeProgramVersion();

    // Opening never creates a file; a file that is no database, is damaged or locked is
    // refused here, before anything in memory changes.
    std::optional<db::Database> database;
    try {
        database.emplace(db::Database::Open(projectFilePath, db::Mode::ReadWrite));
        (void)database->TableNames();
    } catch (const std::exception& error) {
        database.reset();
        TellCannotOpen(prompter, projectFilePath, "", error.what());
        return ReadFileResult::Failed;
    }

    Project read;
    ReadContext c{*database, read, prompter};
    {
        ReaderTable version(c, "ProgVersion");
        version.Get("ProgVersion", c.FileVersion);  // any failure leaves 0
    }
    if (c.Damaged) {
        TellCannotOpen(prompter, projectFilePath, "The file is damaged: " + c.DamageText);
        return ReadFileResult::Failed;
    }

    // The version rules, compared in single precision.
    const float fileVersion = c.FileVersion;
    if (fileVersion < 3.0f) {
        prompter.Show(IncompatibleText, VersionTitle, prompt::Icon::Critical);
        return ReadFileResult::Refused;
    }
    if (fileVersion < programVersion && fileVersion < 4.0f) {
        // No conversion of the version 3 layout exists: the file is left as it is.
        prompter.Show(Version3Text, VersionTitle, prompt::Icon::Critical);
        return ReadFileResult::Refused;
    }
    for (const char* table : kCoreTables) {
        bool present = false;
        try {
            present = database->HasTable(table);
        } catch (const std::exception&) {
        }
        if (!present) {
            TellCannotOpen(prompter, projectFilePath,
                           std::string("The file holds no table ") + table +
                               ": it is damaged or not a Rainmere project.");
            return ReadFileResult::Failed;
        }
    }
    if (fileVersion < programVersion) {
        if (prompter.Ask(EarlierVersionText, VersionTitle, prompt::Buttons::OKCancel) == prompt::Answer::Cancel) {
            return ReadFileResult::Refused;
        }
        c.OlderFile = true;
    } else if (fileVersion > programVersion) {
        if (prompter.Ask(LaterVersionText, VersionTitle, prompt::Buttons::YesNo) == prompt::Answer::No) {
            return ReadFileResult::Refused;
        }
    }

    CarryOver(project, read);
    StatusMarks marks(services.Host);
    marks.Add();
    for (const ReadStep& step : kSteps) {
        step.Read(c);
        if (c.Damaged)
            break;
        if (step.MarkAfter)
            marks.Add();
    }
    database.reset();
    if (c.Damaged) {
        marks.Show("");
        TellCannotOpen(prompter, projectFilePath, "The file is damaged: " + c.DamageText);
        return ReadFileResult::Failed;
    }

    ProjectSettings& settings = read.Settings;
    settings.ProjectFilePath = projectFilePath;
    settings.ProjectFileTitle = fs::path(projectFilePath).filename().string();
    settings.FileVersion = fileVersion;
    settings.ProgramVersion = programVersion;
    settings.ProjectFileOpen = VbTrue;
    project.Swap(read);
    const std::string rejected = c.RejectedText();
    if (!rejected.empty())
        prompter.Show(rejected, RejectedValuesTitle, prompt::Icon::Exclamation);

    if (fileVersion != programVersion) {
        std::string reason;
        if (!RewriteInCurrentLayout(project, projectFilePath, reason)) {
            std::string text =
                "The File could not be Updated to the Current Version of Rainmere:\r\n" + projectFilePath;
            if (!reason.empty())
                text += "\r\n" + reason;
            text += "\r\nThe original File was left Unchanged.";
            prompter.Show(text, UpdateErrorTitle, prompt::Icon::Critical);
        }
    }

    if (services.Host)
        services.Host->Opened(project.Settings.ProjectFileTitle);
    if (services.Store) {
        TryStep(
            [&] { shell::RecentFileListUpdate(project.Settings.RecentFileList, projectFilePath, *services.Store); });
    } else {
        RecentFileListUpdateInMemory(project.Settings.RecentFileList, projectFilePath);
    }
    if (services.Host)
        services.Host->RecentFilesChanged();
    marks.Show("");
    return ReadFileResult::Opened;
}

}  // namespace rainmere::projectfile
