#pragma once
// The rules of the summary report window, without the window: the three report
// options it shows and stores on the project, building the report while a project
// file is open, and saving it as rich text beside the project file every time it is
// built. The window (report/ui/FrmReport.h) shows Document() and forwards its clicks
// here.

#include "model/Project.h"
#include "platform/prompt/Prompter.h"
#include "report/ReportDocument.h"
#include "report/ReportWriter.h"

#include <cstdint>
#include <functional>
#include <string>

namespace rainmere::report {

class SummaryReport {
public:
    // `now` gives the report's generation date and time (the clock of the program; a
    // test passes a fixed one).
    SummaryReport(Project& project, prompt::Prompter& prompter, std::function<OleDate()> now);

    // The option values the window shows at load.
    std::int16_t ReportOutputLevel() const { return project_.Settings.ReportOutputLevel; }
    std::int16_t ReportFlowDurOutput() const { return project_.Settings.ReportFlowDurOutput; }
    std::int16_t ReportLIDDurOutput() const { return project_.Settings.ReportLIDDurOutput; }

    // The clicks store the choice on the project; none rebuilds the report.
    void OptReportOutputClick(std::int16_t index) { project_.Settings.ReportOutputLevel = index; }
    void ChkFlowDurOutputClick(std::int16_t value) { project_.Settings.ReportFlowDurOutput = value; }
    void ChkLIDDurOutputClick(std::int16_t value) { project_.Settings.ReportLIDDurOutput = value; }

    // Builds the report and saves it to ReportFilePath (the project file's path less
    // its extension, followed by "RPT.RTF"), which it sets on the project. Does nothing
    // while no project file is open (returns false; the document keeps what it holds).
    // A failed save shows "Error Opening Documentation File" and sets Ierror to 1; the
    // report is built all the same.
    bool CreateReport(std::int16_t& Ierror);

    // Saves a document (the report as the user changed it in the window) to the report
    // file; false, after the same message as CreateReport's, when that fails.
    bool SaveDocument(const ReportDocument& document);

    // Text the user changed in the window is asked about before it is lost (the report
    // file holds the report as built). Before Close: Yes saves the changed text to the
    // report file (a failed save keeps the window open), No discards it, Cancel keeps
    // the window; true when the window may close. Before Refresh: Yes rebuilds, No
    // keeps the changed text; true when the report is to be rebuilt. Without changes
    // neither asks.
    bool ConfirmClose(bool textChanged, const std::function<ReportDocument()>& changedText);
    bool ConfirmRefresh(bool textChanged);

    // The report, or before the first build the line that asks for a saved project.
    const ReportDocument& Document() const { return document_; }

private:
    void ShowSaveFailure();

    Project& project_;
    prompt::Prompter& prompter_;
    std::function<OleDate()> now_;
    ReportDocument document_;
    ReportWriter writer_;
};

// The OLE automation date of the system clock, in local time.
OleDate NowOleDate();

}  // namespace rainmere::report
