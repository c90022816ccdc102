#include "shell/ui/UiSeams.h"

#include <QAbstractPrintDialog>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace rainmere::shell::ui {

std::optional<std::string> QtUiSeams::OpenFileName(QWidget* parent, const std::string& folder)
{
    // QFileDialog never changes the process's current folder.
    const QString file =
        QFileDialog::getOpenFileName(parent, "Open", QString::fromStdString(folder), ProjectFileFilter);
    if (file.isEmpty())
        return std::nullopt;
    return file.toStdString();
}

namespace {

std::optional<std::string> FilteredSaveFileName(QWidget* parent, const std::string& folder, const std::string& fileName,
                                                const std::string& filter, bool confirmOverwrite)
{
    QFileDialog dialog(parent, "Save As", QString::fromStdString(folder), QString::fromStdString(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !confirmOverwrite);
    // "Name (*.ext)": a name typed without an extension gets ".ext".
    const QRegularExpressionMatch suffix =
        QRegularExpression(R"(\(\*\.([^ ;)]+))").match(QString::fromStdString(filter));
    if (suffix.hasMatch())
        dialog.setDefaultSuffix(suffix.captured(1));
    if (!fileName.empty())
        dialog.selectFile(QString::fromStdString(fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

}  // namespace

std::optional<std::string> QtUiSeams::SaveFileName(QWidget* parent, const std::string& folder,
                                                   const std::string& fileName)
{
    // No overwrite question here: a platform dialog asks before Qt adds ".rnm" ("maple"
    // typed beside "maple.rnm" passes), so Save As asks on the path it writes.
    return FilteredSaveFileName(parent, folder, fileName, ProjectFileFilter, false);
}

std::optional<std::string> QtUiSeams::SaveFileName(QWidget* parent, const std::string& folder,
                                                   const std::string& fileName, const std::string& filter)
{
    return FilteredSaveFileName(parent, folder, fileName, filter, true);
}

std::optional<std::string> QtUiSeams::SaveImageFileName(QWidget* parent, const std::string& folder,
                                                        const std::string& filter)
{
    return FilteredSaveFileName(parent, folder, {}, filter, false);
}

bool QtUiSeams::PrintDialog(QWidget* parent, QPrinter& printer, bool& selection)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, selection);
    if (selection)
        dialog.setPrintRange(QAbstractPrintDialog::Selection);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    selection = dialog.printRange() == QAbstractPrintDialog::Selection;
    return true;
}

bool QtUiSeams::OpenUrl(const QUrl& url, const std::function<void()>& failed)
{
    // The desktop services start xdg-open and forget it, though only its exit status tells
    // that no application would show the document: where someone wants to know, it is
    // started here and watched (its output goes to the program's own, as before).
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    if (!failed || opener.isEmpty())
        return QDesktopServices::openUrl(url);
    auto* process = new QProcess(qApp);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setInputChannelMode(QProcess::ForwardedInputChannel);
    QObject::connect(process, &QProcess::finished, process, [process, failed](int code, QProcess::ExitStatus status) {
        process->deleteLater();
        if (status != QProcess::NormalExit || code != 0)
            failed();
    });
    process->start(opener, {url.isLocalFile() ? url.toLocalFile() : url.toString()});
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    return true;
}

}  // namespace rainmere::shell::ui
