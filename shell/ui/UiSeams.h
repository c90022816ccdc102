#pragma once
// The places where a window would wait for the user outside the message boxes: the
// common file dialogs, the print dialog and the desktop's viewer. The program uses the
// Qt forms; a test sets answers of its own, so that no window ever blocks it.

#include <QString>
#include <QUrl>

#include <optional>
#include <string>

class QPrinter;
class QWidget;

namespace rainmere::shell::ui {

class UiSeams {
public:
    virtual ~UiSeams() = default;
    // The open dialog ("Rainmere Files (*.rnm)"): an existing file, opened in `folder`;
    // nothing when cancelled.
    virtual std::optional<std::string> OpenFileName(QWidget* parent, const std::string& folder) = 0;
    // The save dialog: asks before overwriting; opens in `folder` with `fileName`.
    virtual std::optional<std::string> SaveFileName(QWidget* parent, const std::string& folder,
                                                    const std::string& fileName) = 0;
    // The print dialog; `selection` is preset when there is selected text and tells on
    // return whether only the selection is to be printed. False when cancelled.
    virtual bool PrintDialog(QWidget* parent, QPrinter& printer, bool& selection) = 0;
    // Opens a document with the desktop's viewer; false when it cannot be started.
    virtual bool OpenUrl(const QUrl& url) = 0;
};

// The Qt dialogs and QDesktopServices.
class QtUiSeams : public UiSeams {
public:
    std::optional<std::string> OpenFileName(QWidget* parent, const std::string& folder) override;
    std::optional<std::string> SaveFileName(QWidget* parent, const std::string& folder,
                                            const std::string& fileName) override;
    bool PrintDialog(QWidget* parent, QPrinter& printer, bool& selection) override;
    bool OpenUrl(const QUrl& url) override;
};

// The file filter of the project dialogs.
inline constexpr const char* ProjectFileFilter = "Rainmere Files (*.rnm)";

}  // namespace rainmere::shell::ui
