#pragma once
// The "Summary Report" window `FrmReport`: the report in the rich text box `TxtReport`,
// the output level (`OptReportOutput1` to `OptReportOutput3` in the frame
// `FrmReportOptions`), the two compliance options (`chkFlowDurOutput`,
// `chkLIDDurOutput`), Refresh (`CmdRefresh`) and Close (`CmdClose`). A separate
// modeless window with a fixed border. Its rules are SummaryReport's; the window shows
// the document that SummaryReport builds and forwards the clicks.
//
// Loading the window (constructing it) builds the report. The main window prints it
// through HasSelection and Print.

#include "model/Project.h"
#include "platform/prompt/Prompter.h"
#include "report/SummaryReport.h"

#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QPrinter;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace rainmere::report::ui {

class FrmReport : public QWidget {
    Q_OBJECT
public:
    FrmReport(Project& project, prompt::Prompter& prompter, std::function<OleDate()> now = NowOleDate,
              QWidget* parent = nullptr);

    // Whether the report box has selected text.
    bool HasSelection() const;
    // Prints the selected text (selectionOnly) or the whole report.
    void Print(QPrinter& printer, bool selectionOnly);

    // The command buttons' actions.
    void CmdRefreshClick();
    void CmdCloseClick();

    QTextEdit* TxtReport() const { return txtReport_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateReport();
    void ShowDocument();

    SummaryReport logic_;
    QTextEdit* txtReport_ = nullptr;
    std::array<QRadioButton*, 3> optReportOutput_{};
    QCheckBox* chkFlowDurOutput_ = nullptr;
    QCheckBox* chkLIDDurOutput_ = nullptr;
};

}  // namespace rainmere::report::ui
