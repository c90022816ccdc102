// What the window tests share: one QApplication per test, pictures of windows kept in
// the build folder's test artifacts, and the dialog seams answered by the test.
#pragma once

#include "shell/ui/UiSeams.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QPrinter>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rainmere::testing_ui {

// One application per test, gone before the process ends (a static one would be
// destroyed after Qt's own globals).
struct App {
    int argc = 1;
    char name[16] = "RainmereUiTest";
    char* argv[2] = {name, nullptr};
    QApplication app{argc, argv};
};

// The folder of the pictures: test-artifacts in the build folder (kept after the run).
inline std::filesystem::path ArtifactFolder()
{
    const std::filesystem::path folder(RAINMERE_ARTIFACT_DIR);
    std::filesystem::create_directories(folder);
    return folder;
}

// Saves a picture of the window as <name>.png among the artifacts; returns its path.
inline std::filesystem::path SaveScreenshot(QWidget& window, const std::string& name)
{
    const QImage image = window.grab().toImage();
    EXPECT_FALSE(image.isNull()) << name;
    const std::filesystem::path file = ArtifactFolder() / (name + ".png");
    EXPECT_TRUE(image.save(QString::fromStdString(file.string()))) << file;
    return file;
}

// The dialogs answered from a script: each call takes the next answer of its kind
// (nothing = the user cancelled); a call without an answer left fails the test.
class ScriptedSeams : public shell::ui::UiSeams {
public:
    std::deque<std::optional<std::string>> openAnswers, saveAnswers;
    std::deque<std::optional<bool>> printAnswers;  // the selection choice, or cancelled
    std::vector<std::string> openStarts;           // the folder of each open dialog
    std::vector<std::string> saveStarts;           // folder + "|" + file name of each save dialog
    std::vector<std::string> saveFilters;          // the filter of each save dialog that names one
    std::vector<QUrl> openedUrls;
    bool urlOpens = true;        // the viewer starts
    bool urlFailsLater = false;  // and then finds nothing that shows the document

    std::optional<std::string> OpenFileName(QWidget*, const std::string& folder) override
    {
        openStarts.push_back(folder);
        return Next(openAnswers, "open dialog");
    }
    std::optional<std::string> SaveFileName(QWidget*, const std::string& folder, const std::string& file) override
    {
        saveStarts.push_back(folder + "|" + file);
        return Next(saveAnswers, "save dialog");
    }
    std::optional<std::string> SaveFileName(QWidget* parent, const std::string& folder, const std::string& file,
                                            const std::string& filter) override
    {
        saveFilters.push_back(filter);
        return SaveFileName(parent, folder, file);
    }
    bool PrintDialog(QWidget*, QPrinter& printer, bool& selection) override
    {
        const std::optional<std::optional<bool>> a = Take(printAnswers, "print dialog");
        if (!a || !*a)
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString((ArtifactFolder() / "print.pdf").string()));
        selection = **a;
        return true;
    }
    using shell::ui::UiSeams::OpenUrl;
    bool OpenUrl(const QUrl& url, const std::function<void()>& failed) override
    {
        openedUrls.push_back(url);
        if (urlOpens && urlFailsLater && failed)
            QTimer::singleShot(0, failed);
        return urlOpens;
    }

private:
    template <typename T>
    static std::optional<T> Take(std::deque<T>& q, const char* what)
    {
        if (q.empty()) {
            ADD_FAILURE() << "unexpected " << what;
            return std::nullopt;
        }
        T v = q.front();
        q.pop_front();
        return v;
    }
    static std::optional<std::string> Next(std::deque<std::optional<std::string>>& q, const char* what)
    {
        const auto a = Take(q, what);
        return a ? *a : std::nullopt;
    }
};

}  // namespace rainmere::testing_ui
