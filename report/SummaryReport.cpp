#include "report/SummaryReport.h"

#include "platform/db/Value.h"
#include "report/ReportBuilder.h"
#include "report/RtfWriter.h"
#include "shell/DateText.h"

#include <chrono>
#include <ctime>

namespace rainmere::report {

SummaryReport::SummaryReport(Project& project, prompt::Prompter& prompter, std::function<OleDate()> now)
    : project_(project), prompter_(prompter), now_(std::move(now)), writer_(document_)
{
    // What the box shows until a report is built.
    Paragraph first;
    Run run;
    run.Text = "Project File Must be Saved before Viewing Report";
    run.FontName = "Courier New";
    run.FontSize = 10;
    first.Runs.push_back(run);
    document_.Paragraphs.push_back(first);
}

bool SummaryReport::CreateReport(std::int16_t& Ierror)
{
    if (project_.Settings.ProjectFileOpen == 0)
        return false;
    project_.Settings.ReportFilePath = ReportFilePathOf(project_.Settings.ProjectFilePath);
    BuildReport(project_, writer_, now_());
    if (project_.Settings.ReportFilePath.empty() || !SaveRtf(document_, project_.Settings.ReportFilePath)) {
        ShowSaveFailure();
        Ierror = 1;
    }
    return true;
}

bool SummaryReport::SaveDocument(const ReportDocument& document)
{
    if (project_.Settings.ReportFilePath.empty() || !SaveRtf(document, project_.Settings.ReportFilePath)) {
        ShowSaveFailure();
        return false;
    }
    return true;
}

bool SummaryReport::ConfirmClose(bool textChanged, const std::function<ReportDocument()>& changedText)
{
    if (!textChanged)
        return true;
    const prompt::Answer answer = prompter_.Ask("The report text was changed in this window.\r\n"
                                                "Save the changed text to the report file " +
                                                    FileNameOf(project_.Settings.ReportFilePath) + "?",
                                                "Summary Report", prompt::Buttons::YesNoCancel);
    if (answer == prompt::Answer::Cancel)
        return false;
    if (answer == prompt::Answer::Yes)
        return SaveDocument(changedText());
    return true;
}

bool SummaryReport::ConfirmRefresh(bool textChanged)
{
    if (!textChanged)
        return true;
    return prompter_.Ask("The report text was changed in this window.\r\n"
                         "Refresh builds the report again and discards the changes. Build it again?",
                         "Summary Report", prompt::Buttons::YesNo) == prompt::Answer::Yes;
}

void SummaryReport::ShowSaveFailure()
{
    prompter_.Show("Error Opening Documentation File\r\nFile may be locked by another program", "Documentation File",
                   prompt::Icon::Critical);
}

OleDate NowOleDate()
{
    return shell::NowOleDate();
}

}  // namespace rainmere::report
