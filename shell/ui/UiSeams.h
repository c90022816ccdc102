#pragma once
// The places where a window would wait for the user outside the message boxes: the
// common file dialogs, the print dialog and the desktop's viewer. The program uses the
// Qt forms; a test sets answers of its own, so that no window ever blocks it.

#include <QString>
#include <QUrl>

#include <functional>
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
    // The save dialog of project files: a name typed without ".rnm" gets it; opens in
    // `folder` with `fileName`. It does not ask before replacing a file: Save As asks, on
    // the path it writes (a platform dialog asks before it adds ".rnm", and Save As may
    // put the project into the folder of its name).
    virtual std::optional<std::string> SaveFileName(QWidget* parent, const std::string& folder,
                                                    const std::string& fileName) = 0;
    // The same with the file filter `filter` ("Export Files (*.plt)"); a name typed
    // without an extension gets the filter's. A double that does not care about filters
    // answers as the project dialog does.
    virtual std::optional<std::string> SaveFileName(QWidget* parent, const std::string& folder,
                                                    const std::string& fileName, const std::string& filter)
    {
        (void)filter;
        return SaveFileName(parent, folder, fileName);
    }
    // The save dialog of a picture, with the filter `filter` and no name preset: as the
    // one above, except that it does not ask before replacing a file; the caller asks,
    // once the name has its extension (as Save As does). A double answers as the
    // filtered dialog does.
    virtual std::optional<std::string> SaveImageFileName(QWidget* parent, const std::string& folder,
                                                         const std::string& filter)
    {
        return SaveFileName(parent, folder, {}, filter);
    }
    // The print dialog; `selection` is preset when there is selected text and tells on
    // return whether only the selection is to be printed. False when cancelled.
    virtual bool PrintDialog(QWidget* parent, QPrinter& printer, bool& selection) = 0;
    // Opens a document with the desktop's viewer; false when it cannot be started. A viewer
    // started may find afterwards that nothing on the desktop shows the document (xdg-open
    // without an application for it): `failed`, where given, is called then, from the
    // event loop.
    virtual bool OpenUrl(const QUrl& url, const std::function<void()>& failed) = 0;
    bool OpenUrl(const QUrl& url) { return OpenUrl(url, {}); }
};

// The Qt dialogs and QDesktopServices.
class QtUiSeams : public UiSeams {
public:
    std::optional<std::string> OpenFileName(QWidget* parent, const std::string& folder) override;
    std::optional<std::string> SaveFileName(QWidget* parent, const std::string& folder,
                                            const std::string& fileName) override;
    std::optional<std::string> SaveFileName(QWidget* parent, const std::string& folder, const std::string& fileName,
                                            const std::string& filter) override;
    std::optional<std::string> SaveImageFileName(QWidget* parent, const std::string& folder,
                                                 const std::string& filter) override;
    bool PrintDialog(QWidget* parent, QPrinter& printer, bool& selection) override;
    using UiSeams::OpenUrl;
    bool OpenUrl(const QUrl& url, const std::function<void()>& failed) override;
};

// The file filters of the project dialogs, the series export and the storm exports.
inline constexpr const char* ProjectFileFilter = "Rainmere Files (*.rnm)";
inline constexpr const char* SeriesExportFilter = "Export Files (*.plt)";
inline constexpr const char* StormExportFilter = "EPA SWMM Time Series Files (*.dat)";

}  // namespace rainmere::shell::ui
