#include "shell/ui/MainWindow.h"
#include "shell/ui/Twips.h"

#include "shell/ui/OptionsDialog.h"
#include "shell/ui/ToolbarIcons.h"
#include "shell/ui/UiSeams.h"

#include "platform/ui/WindowPlacement.h"

#include "shell/FileCommands.h"
#include "shell/ProjectDefaults.h"
#include "shell/RecentFiles.h"
#include "shell/ScenarioSettings.h"
#include "shell/StartUp.h"

#include "projectfile/reader/ProjectReader.h"
#include "projectfile/schema/ProjectFileCreate.h"
#include "projectfile/writer/ProjectFileWriter.h"

#include "model/Project.h"

#include "platform/prompt/Prompter.h"
#include "platform/settings/SettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTextEdit>
#include <QTime>
#include <QTimer>
#include <QToolBar>

#include <filesystem>
#include <system_error>

namespace rainmere::shell::ui {

namespace fs = std::filesystem;

namespace {

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

}  // namespace

QRect BringOntoScreen(const QRect& stored, const std::vector<QRect>& screens)
{
    // A stored size too small to use (or not positive) takes the default size.
    const MainPlacement d;
    QRect frame = stored;
    if (frame.width() < 100 || frame.height() < 50)
        frame.setSize(QSize(d.width / TwipsPerPixel, d.height / TwipsPerPixel));
    for (const QRect& s : screens) {
        // The top band of the window, where the title bar is, must be reachable.
        const QRect top(frame.left(), frame.top(), frame.width(), std::min(frame.height(), 30));
        const QRect part = top.intersected(s);
        if (part.width() >= std::min(100, frame.width()) && part.height() >= std::min(30, frame.height()))
            return frame;
    }
    if (screens.empty())
        return frame;
    const QRect s = screens.front();
    const int w = std::min(frame.width() > 0 ? frame.width() : d.width / TwipsPerPixel, s.width());
    const int h = std::min(frame.height() > 0 ? frame.height() : d.height / TwipsPerPixel, s.height());
    int x = s.left() + d.left / TwipsPerPixel;
    int y = s.top() + d.top / TwipsPerPixel;
    x = std::min(x, s.right() + 1 - w);
    y = std::min(y, s.bottom() + 1 - h);
    return QRect(std::max(x, s.left()), std::max(y, s.top()), w, h);
}

// What the project file reader and writer show through the main window.
class MainWindow::FileHost : public projectfile::ReadFileHost, public projectfile::FileWriteProgress {
public:
    explicit FileHost(MainWindow& main) : main_(main) {}
    void StatusText(const std::string& text) override
    {
        main_.SetStatusText(2, Q(text));
        main_.panels_[1]->repaint();
    }
    void Opened(const std::string& projectFileTitle) override
    {
        main_.SetPrintEnabled(true);
        main_.UnloadChildForms();
        main_.OpenScenarioWindow(Q(projectFileTitle));
    }
    void RecentFilesChanged() override { main_.RecentFileMenuUpdate(); }
    void Saved(const std::string& projectFileTitle) override
    {
        main_.SetPrintEnabled(true);
        main_.SetScenarioCaption(Q(projectFileTitle));
    }

private:
    MainWindow& main_;
};

MainWindow::MainWindow(Project& project, settings::SettingsStore& store, prompt::Prompter& prompter, UiSeams& seams,
                       QWidget* parent)
    : QMainWindow(parent), project_(project), store_(store), prompter_(prompter), seams_(seams),
      fileHost_(std::make_unique<FileHost>(*this))
{
    setObjectName("frmMain");
    setWindowTitle(AppTitle);
    frame_ = new QMdiArea(this);
    frame_->setObjectName("MDIFrame");
    frame_->setBackground(palette().brush(QPalette::Dark));
    setCentralWidget(frame_);
    BuildMenus();
    BuildToolBar();
    BuildStatusBar();
    UpdateCommandStates();
}

MainWindow::~MainWindow()
{
    UnloadChildForms();
}

void MainWindow::RegisterScenarioWindow(ScenarioWindowFactory factory)
{
    scenarioFactory_ = std::move(factory);
    UpdateCommandStates();
}

void MainWindow::RegisterReportWindow(ReportWindowFactory factory)
{
    reportFactory_ = std::move(factory);
    UpdateCommandStates();
}

void MainWindow::RegisterNetworkEditor(NetworkWindowFactory factory)
{
    networkFactory_ = std::move(factory);
    UpdateCommandStates();
}

void MainWindow::BuildMenus()
{
    auto add = [this](QMenu* menu, const char* name, const char* text, const QKeySequence& key,
                      void (MainWindow::*slot)()) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        if (!key.isEmpty())
            a->setShortcut(key);
        connect(a, &QAction::triggered, this, [this, slot] { (this->*slot)(); });
        return a;
    };
    QMenu* file = menuBar()->addMenu("&File");
    file->setObjectName("mnuFile");
    mnuFileNew_ = add(file, "mnuFileNew", "&New", QKeySequence("Ctrl+N"), &MainWindow::FileNew);
    add(file, "mnuFileOpen", "&Open", QKeySequence("Ctrl+O"), &MainWindow::FileOpen);
    file->addSeparator();
    add(file, "mnuFileSave", "&Save", QKeySequence("Ctrl+S"), &MainWindow::FileSave);
    add(file, "mnuFileSaveAs", "Save &As...", QKeySequence(), &MainWindow::FileSaveAs);
    file->addSeparator();
    mnuFileViewReport_ = add(file, "mnuFileViewReport", "View Report", QKeySequence(), &MainWindow::ViewReport);
    mnuFilePrint_ = add(file, "mnuFilePrint", "&Print Report ...", QKeySequence("Ctrl+P"), &MainWindow::PrintReport);
    file->addSeparator();
    for (int i = 0; i < 6; ++i) {
        QAction* a = file->addAction(QString());
        a->setObjectName(QString("mnuFileRecentFile%1").arg(i + 1));
        a->setVisible(false);
        connect(a, &QAction::triggered, this, [this, i] { OpenRecentFile(i + 1); });
        recentActions_[static_cast<std::size_t>(i)] = a;
    }
    file->addSeparator();
    add(file, "mnuFileExit", "E&xit", QKeySequence(), &MainWindow::FileExit);

    QMenu* edit = menuBar()->addMenu("&Edit");
    edit->setObjectName("mnuEdit");
    QAction* undo = edit->addAction("&Undo");
    undo->setObjectName("mnuEditUndo");
    undo->setShortcut(QKeySequence("Ctrl+Z"));
    undo->setEnabled(false);
    edit->addSeparator();
    add(edit, "mnuEditCut", "Cu&t", QKeySequence("Ctrl+X"), &MainWindow::EditCut);
    add(edit, "mnuEditCopy", "&Copy", QKeySequence("Ctrl+C"), &MainWindow::EditCopy);
    add(edit, "mnuEditPaste", "&Paste", QKeySequence("Ctrl+V"), &MainWindow::EditPaste);
    // The Edit shortcuts act on the focused control through the commands; a control's own
    // shortcut handling would run first otherwise only where it has one.
    for (QAction* a : edit->actions())
        a->setShortcutContext(Qt::ApplicationShortcut);

    QAction* options = menuBar()->addAction("&Options");
    options->setObjectName("mnuOptions");
    connect(options, &QAction::triggered, this, &MainWindow::ShowOptions);

    QMenu* help = menuBar()->addMenu("&Help");
    help->setObjectName("mnuHelp");
    add(help, "mnuHelpContents", "&Contents", QKeySequence(), &MainWindow::HelpContents);
    help->addSeparator();
    add(help, "mnuHelpAbout", "&About Rainmere...", QKeySequence(), &MainWindow::HelpAbout);
}

void MainWindow::BuildToolBar()
{
    toolBar_ = addToolBar("Toolbar");
    toolBar_->setObjectName("tbToolBar");
    toolBar_->setMovable(false);
    toolBar_->setIconSize(QSize(24, 24));
    struct Button {
        const char* key;
        const char* tip;
    };
    // nullptr keys are the separators.
    const Button buttons[] = {
        {"Open", "Open"},
        {"Save", "Save"},
        {"Print", "Print Report"},
        {nullptr, nullptr},
        {"Cut", "Cut"},
        {"Copy", "Copy"},
        {"Paste", "Paste"},
        {"Undo", "Undo"},
        {"Redo", "Redo"},
        {nullptr, nullptr},
        {"SubbasinAreas", "Scenarios"},
        {"ComputeRunoff", "ComputeRunoff"},
        {"Tools", "Tools"},
        {"Graphs", "Graphs"},
        {"ViewReport", "View Report"},
    };
    for (const Button& b : buttons) {
        if (!b.key) {
            toolBar_->addSeparator();
            continue;
        }
        QAction* a = toolBar_->addAction(ToolbarIcon(b.key), b.tip);
        a->setObjectName(b.key);
        a->setToolTip(b.tip);
        const QString key = b.key;
        connect(a, &QAction::triggered, this, [this, key] { ToolbarKey(key); });
    }
}

void MainWindow::BuildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName("sbStatusBar");
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(bar);
        label->setObjectName(QString("sbStatusBarPanel%1").arg(i + 1));
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        panels_[static_cast<std::size_t>(i)] = label;
        if (i < 2)
            bar->addWidget(label, i == 0 ? 3 : 2);
        else
            bar->addPermanentWidget(label);
    }
    auto tick = [this] { panels_[2]->setText(QLocale::c().toString(QTime::currentTime(), "HH:mm")); };
    tick();
    auto* clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, tick);
    clock->start(15000);
}

void MainWindow::SetStatusText(int panel, const QString& text)
{
    if (panel >= 1 && panel <= 3)
        panels_[static_cast<std::size_t>(panel - 1)]->setText(text);
}

void MainWindow::UpdateCommandStates()
{
    const bool scenario = static_cast<bool>(scenarioFactory_);
    const bool report = static_cast<bool>(reportFactory_);
    for (const char* key : {"SubbasinAreas", "ComputeRunoff", "Tools", "Graphs"})
        if (QAction* a = toolBar_->findChild<QAction*>(key, Qt::FindDirectChildrenOnly))
            a->setEnabled(scenario);
    if (QAction* a = toolBar_->findChild<QAction*>("ViewReport", Qt::FindDirectChildrenOnly))
        a->setEnabled(report);
    mnuFileViewReport_->setEnabled(report);
    mnuFilePrint_->setEnabled(report);
    if (QAction* a = toolBar_->findChild<QAction*>("Print", Qt::FindDirectChildrenOnly))
        a->setEnabled(report && printEnabled_);
}

void MainWindow::SetPrintEnabled(bool enabled)
{
    printEnabled_ = enabled;
    UpdateCommandStates();
}

void MainWindow::SetHelpFile()
{
    helpFile_ = QString::fromStdString(HelpFilePath(project_.Settings.ProgramFolder).string());
}

void MainWindow::Load()
{
    const MainPlacement p = LoadMainPlacement(store_);
    std::vector<QRect> screens;
    for (QScreen* s : QGuiApplication::screens())
        screens.push_back(s->availableGeometry());
    const QRect r = BringOntoScreen(
        QRect(p.left / TwipsPerPixel, p.top / TwipsPerPixel, p.width / TwipsPerPixel, p.height / TwipsPerPixel),
        screens);
    // The stored corner is the frame's (as SavePlacement takes it): put the frame there,
    // not the window inside it, or each start would move the window by its frame's edge.
    resize(r.size());
    placement::PlaceFrameAt(*this, r.topLeft());
    SetHelpFile();
    RecentFileMenuUpdate();
    NewDocument();
    GrowToShowScenarioWindow();
    setFocus();
}

void MainWindow::GrowToShowScenarioWindow()
{
    if (!scenarioSub_ || !scenarioSub_->widget())
        return;
    if (QLayout* l = layout())
        l->activate();
    // Menus, toolbar and status bar around the frame of the child windows.
    const QSize chrome = size() - frame_->size();
    QSize want = (scenarioSub_->widget()->sizeHint() + chrome).expandedTo(size());
    if (want == size())
        return;
    const QRect area = placement::WorkAreaFor(*this);
    if (!area.isEmpty()) {
        // The frame and the title bar take their room too (a few pixels of frame where
        // the window system has not told it yet).
        QSize around = frameGeometry().size() - size() + QSize(0, placement::TitleBarRoom(*this));
        if (frameGeometry().size() == size())
            around += QSize(8, 8);
        want = want.boundedTo(area.size() - around);
    }
    resize(want);
    placement::KeepInWorkArea(*this);
}

// ---- Child windows ------------------------------------------------------------------

QMdiSubWindow* MainWindow::AddMdiChild(QWidget* widget)
{
    QMdiSubWindow* sub = frame_->addSubWindow(widget);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    return sub;
}

void MainWindow::AdoptWindow(QWidget* window)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    adopted_.erase(std::remove_if(adopted_.begin(), adopted_.end(), [](const QPointer<QWidget>& w) { return !w; }),
                   adopted_.end());
    adopted_.emplace_back(window);
}

void MainWindow::UnloadChildForms()
{
    for (QMdiSubWindow* sub : frame_->subWindowList())
        delete sub;
    std::vector<QPointer<QWidget>> windows;
    windows.swap(adopted_);
    if (reportWidget_)
        windows.emplace_back(reportWidget_);
    for (const QPointer<QWidget>& w : networkWidgets_)
        if (w)
            windows.emplace_back(w);
    for (const QPointer<QWidget>& w : windows)
        delete w.data();
    scenario_ = nullptr;
    report_ = nullptr;
    networks_ = {};
}

void MainWindow::OpenScenarioWindow(const QString& caption)
{
    if (!scenarioFactory_) {
        // Until there is a scenario window, the rules of its load still run: the
        // new-project defaults while no file is open, the climate selection, the
        // parameter regions and the program options.
        ScenarioSettings(project_, prompter_, store_).Load();
        return;
    }
    ScenarioView* view = scenarioFactory_(*this);
    if (!view)
        return;
    QMdiSubWindow* sub = AddMdiChild(view->Widget());
    scenarioSub_ = sub;
    scenario_ = view;
    sub->setWindowTitle(caption);
    sub->showMaximized();
    view->ShowTab(0);
}

ScenarioView* MainWindow::ScenarioWindow()
{
    if (!scenarioSub_) {
        scenario_ = nullptr;
        OpenScenarioWindow(project_.Settings.ProjectFileOpen != VbFalse ? Q(project_.Settings.ProjectFileTitle)
                                                                        : QString("New Document"));
    }
    return scenarioSub_ ? scenario_ : nullptr;
}

void MainWindow::SetScenarioCaption(const QString& caption)
{
    if (scenarioSub_)
        scenarioSub_->setWindowTitle(caption);
}

void MainWindow::ShowScenarioTab(int tab)
{
    if (ScenarioView* view = ScenarioWindow()) {
        scenarioSub_->show();
        frame_->setActiveSubWindow(scenarioSub_);
        view->ShowTab(tab);
    }
}

void MainWindow::FocusScenarioTabStrip()
{
    if (scenarioSub_ && scenario_)
        scenario_->FocusTabStrip();
    QApplication::processEvents();
}

NetworkView* MainWindow::NetworkEditor(int scenarioNo)
{
    if (!networkFactory_ || scenarioNo < 1 || scenarioNo > 2)
        return nullptr;
    const auto i = static_cast<std::size_t>(scenarioNo - 1);
    if (!networkWidgets_[i]) {
        NetworkView* view = networkFactory_(*this, scenarioNo);
        if (!view)
            return nullptr;
        view->Widget()->setAttribute(Qt::WA_DeleteOnClose);
        networkWidgets_[i] = view->Widget();
        networks_[i] = view;
    }
    return networks_[i];
}

ReportView* MainWindow::LoadReportWindow()
{
    if (!reportFactory_)
        return nullptr;
    if (!reportWidget_) {
        ReportView* view = reportFactory_(*this);
        if (!view)
            return nullptr;
        view->Widget()->setAttribute(Qt::WA_DeleteOnClose);
        reportWidget_ = view->Widget();
        report_ = view;
    }
    return report_;
}

bool MainWindow::CloseReportWindow()
{
    if (!reportWidget_)
        return true;
    if (!reportWidget_->close())
        return false;
    // Closed: gone now rather than at the next turn of the event loop, so that a
    // window loaded next is a new one.
    QWidget* closed = reportWidget_.data();
    reportWidget_.clear();
    report_ = nullptr;
    delete closed;
    return true;
}

// ---- File commands -----------------------------------------------------------------

bool MainWindow::WriteProject(bool intoNewFile)
{
    projectfile::GraphDateSource* dates = scenarioSub_ && scenario_ ? scenario_->GraphDates() : nullptr;
    const projectfile::FileWriteServices services{prompter_, fileHost_.get(), dates};
    return intoNewFile ? projectfile::FileWriteReplacing(project_, 0, services)
                       : projectfile::FileWrite(project_, 0, services);
}

bool MainWindow::OfferSaveBeforeReplacing(SaveQuestionFor command)
{
    const bool fileOpen = project_.Settings.ProjectFileOpen != VbFalse;
    const prompt::Answer a = AskSaveBeforeReplacing(project_, prompter_, command);
    if (a == prompt::Answer::Cancel)
        return false;
    if (a != prompt::Answer::Yes)
        return true;
    if (fileOpen) {
        // A failure is reported by the writer; the command then ends, so that the
        // project and every edit since the last save stay in memory.
        return WriteProject();
    }
    // The work has no file yet: the command goes on only once it is saved.
    return SaveAs();
}

std::string MainWindow::DialogFolder() const
{
    return DialogStartFolder(project_.Settings,
                             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString(),
                             QDir::homePath().toStdString());
}

void MainWindow::NewDocument()
{
    UnloadChildForms();
    shell::NewDocument(project_, [this] { OpenScenarioWindow("New Document"); });
    SetPrintEnabled(false);
}

void MainWindow::FileNew()
{
    if (!OfferSaveBeforeReplacing(SaveQuestionFor::New) || !CloseReportWindow())
        return;
    NewDocument();
}

void MainWindow::ReadProject(const std::string& path)
{
    // The reader takes the file's place only once it has read it whole; a refused or
    // failed file leaves the open project, its path and the recent files as they were.
    projectfile::ReadFile(project_, path, projectfile::ReadFileServices{prompter_, fileHost_.get(), &store_});
}

void MainWindow::FileOpen()
{
    const std::optional<std::string> chosen = seams_.OpenFileName(this, DialogFolder());
    if (!chosen)
        return;
    if (!OfferSaveBeforeReplacing(SaveQuestionFor::Open) || !CloseReportWindow())
        return;
    const ChosenFile c = SplitChosenPath(*chosen);
    project_.Settings.DataDir = c.folder;
    ReadProject(c.path);
}

void MainWindow::OpenRecentFile(int position)
{
    if (position < 1 || position > 6)
        return;
    const std::string path = project_.Settings.RecentFileList[static_cast<std::size_t>(position - 1)];
    if (!RecentFileExists(path)) {
        prompter_.Show(std::string(RecentFileErrorText) + "\r\n" + path, RecentFileErrorTitle, prompt::Icon::Critical);
        return;
    }
    if (!OfferSaveBeforeReplacing(SaveQuestionFor::Open) || !CloseReportWindow())
        return;
    const ChosenFile c = SplitChosenPath(path);
    project_.Settings.DataDir = c.folder;
    ReadProject(c.path);
}

void MainWindow::FileSave()
{
    FocusScenarioTabStrip();
    if (project_.Settings.ProjectFileOpen == VbFalse) {
        FileSaveAs();
        return;
    }
    WriteProject();
}

void MainWindow::FileSaveAs()
{
    SaveAs();
}

bool MainWindow::SaveAs()
{
    FocusScenarioTabStrip();
    ProjectSettings& s = project_.Settings;
    const std::optional<std::string> chosen = seams_.SaveFileName(this, DialogFolder(), s.ProjectFileTitle);
    if (!chosen)
        return false;
    const SaveAsTarget t = PlanSaveAs(*chosen, prompter_);
    if (t.cancelled)
        return false;
    std::error_code ec;
    const bool create = !fs::exists(t.projectFilePath, ec);
    if (create) {
        try {
            projectfile::CreateProjectFile(t.projectFilePath);
        } catch (const std::exception& e) {
            RemoveFailedSaveAs(t, false);
            prompter_.Show(std::string(projectfile::OpenFailedText) + "\r\n" + t.projectFilePath + "\r\n" + e.what(),
                           projectfile::FileWriteErrorTitle, prompt::Icon::Critical);
            return false;
        }
    }
    // A write that fails leaves the project with the file it had: the path, title and
    // folder go back, the recent files stay, and what this Save As made is taken away.
    const ChosenFile before{s.ProjectFilePath, s.ProjectFileTitle, s.DataDir};
    s.ProjectFilePath = t.projectFilePath;
    s.ProjectFileTitle = t.projectFileTitle;
    s.DataDir = t.dataDir;
    if (!WriteProject(!create)) {
        s.ProjectFilePath = before.path;
        s.ProjectFileTitle = before.title;
        s.DataDir = before.folder;
        RemoveFailedSaveAs(t, create);
        return false;
    }
    try {
        RecentFileListUpdate(s.RecentFileList, s.ProjectFilePath, store_);
    } catch (const std::exception& e) {
        prompter_.Show(std::string("The recent-file list could not be saved:\r\n") + e.what(), AppTitle,
                       prompt::Icon::Exclamation);
    }
    RecentFileMenuUpdate();
    return true;
}

void MainWindow::RecentFileMenuUpdate()
{
    for (std::size_t i = 0; i < recentActions_.size(); ++i) {
        const std::string& path = project_.Settings.RecentFileList[i];
        QString label = Q(RecentFileMenuLabel(path));
        label.replace("&", "&&");
        recentActions_[i]->setText(label);
        recentActions_[i]->setVisible(!path.empty());
    }
}

void MainWindow::ViewReport()
{
    if (!reportFactory_)
        return;
    // The report is built afresh by a new window; one whose changed text the user
    // keeps (Cancel) stays as it is and comes to the front.
    CloseReportWindow();
    if (ReportView* view = LoadReportWindow()) {
        view->Widget()->show();
        view->Widget()->raise();
        view->Widget()->activateWindow();
    }
}

void MainWindow::PrintReport()
{
    if (project_.Settings.ProjectFileOpen == VbFalse)
        return;
    ReportView* report = LoadReportWindow();
    if (!report)
        return;
    QPrinter printer;
    bool selection = report->HasSelection();
    if (!seams_.PrintDialog(this, printer, selection))
        return;
    report->Print(printer, selection);
    if (!networkFactory_)
        return;
    const char* questions[] = {"Print Pre Developed Watershed Schematic?", "Print Post Developed Watershed Schematic?"};
    for (int sc = 1; sc <= 2; ++sc) {
        if (prompter_.Ask(questions[sc - 1], "Print Schematic?", prompt::Buttons::YesNo) != prompt::Answer::Yes)
            continue;
        if (NetworkView* editor = NetworkEditor(sc))
            editor->PrintDiagram();
    }
}

void MainWindow::FileExit()
{
    close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!OfferSaveBeforeReplacing(SaveQuestionFor::Exit) || !CloseReportWindow()) {
        event->ignore();
        return;
    }
    UnloadChildForms();
    SavePlacement();
    event->accept();
}

void MainWindow::SavePlacement()
{
    const QRect g = isMaximized() || isFullScreen() ? normalGeometry() : QRect(pos(), size());
    try {
        SaveMainPlacement(store_,
                          MainPlacement{g.x() * TwipsPerPixel, g.y() * TwipsPerPixel, g.width() * TwipsPerPixel,
                                        g.height() * TwipsPerPixel},
                          isMinimized());
    } catch (const std::exception&) {
        // The placement is a convenience; a settings file that cannot be written does
        // not keep the program from closing.
    }
}

// ---- Edit commands -------------------------------------------------------------------

namespace {

enum class EditAction { Cut, Copy, Paste };

void EditFocused(EditAction action)
{
    QClipboard* clip = QApplication::clipboard();
    QWidget* w = QApplication::focusWidget();
    const QString pasted = clip->text();
    auto put = [clip](const QString& text) {
        clip->clear();
        if (!text.isEmpty())
            clip->setText(text);
    };
    // An editable combo box hands the focus to its line edit: the box is meant.
    if (w && qobject_cast<QLineEdit*>(w) && qobject_cast<QComboBox*>(w->parentWidget()))
        w = w->parentWidget();
    if (auto* box = qobject_cast<QComboBox*>(w)) {
        if (action == EditAction::Paste) {
            if (box->isEditable())
                box->setEditText(pasted);
            return;
        }
        put(box->currentText());
        if (action == EditAction::Cut && box->isEditable())
            box->setEditText(QString());
        return;
    }
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        if (action == EditAction::Paste) {
            if (!line->isReadOnly())
                line->insert(pasted);
            return;
        }
        put(line->selectedText());
        if (action == EditAction::Cut && !line->isReadOnly())
            line->del();
        return;
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        if (action == EditAction::Paste) {
            if (!plain->isReadOnly())
                plain->insertPlainText(pasted);
            return;
        }
        put(plain->textCursor().selectedText());
        if (action == EditAction::Cut && !plain->isReadOnly())
            plain->textCursor().removeSelectedText();
        return;
    }
    if (auto* rich = qobject_cast<QTextEdit*>(w)) {
        if (action != EditAction::Paste)
            put(rich->textCursor().selectedText());
        return;
    }
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        if (action == EditAction::Paste)
            return;
        QListWidgetItem* item = list->currentItem();
        put(item && item->isSelected() ? item->text() : QString());
        if (action == EditAction::Cut && item && item->isSelected())
            delete list->takeItem(list->row(item));
        return;
    }
    if (action != EditAction::Paste)
        put(QString());
}

}  // namespace

void MainWindow::EditCut()
{
    EditFocused(EditAction::Cut);
}

void MainWindow::EditCopy()
{
    EditFocused(EditAction::Copy);
}

void MainWindow::EditPaste()
{
    EditFocused(EditAction::Paste);
}

// ---- Options and help ---------------------------------------------------------------

void MainWindow::ShowOptions()
{
    const placement::DialogOpener opener(this);
    OptionsDialog dialog(project_, store_, prompter_, opener.Parent());
    dialog.exec();
}

void MainWindow::HelpContents()
{
    if (helpFile_.isEmpty() || !QFileInfo::exists(helpFile_)) {
        std::string text = NoHelpText;
        if (!helpFile_.isEmpty())
            text += "\r\nThe help file " + helpFile_.toStdString() + " was not found.";
        prompter_.Show(text, windowTitle().toStdString(), prompt::Icon::Information);
        return;
    }
    // Also when the viewer, once started, finds nothing that shows the page: the user is told
    // which page to open himself.
    const QPointer<MainWindow> self(this);
    const auto notShown = [self] {
        if (self)
            self->prompter_.Show("The help viewer could not be started to show " + self->helpFile_.toStdString() + ".",
                                 self->windowTitle().toStdString(), prompt::Icon::Information);
    };
    if (!seams_.OpenUrl(QUrl::fromLocalFile(helpFile_), notShown))
        notShown();
}

void MainWindow::HelpAbout()
{
    const AboutText about = AboutBox();
    prompter_.Show(about.text, about.title);
}

void MainWindow::ToolbarKey(const QString& key)
{
    if (key == "Open")
        FileOpen();
    else if (key == "Save")
        FileSave();
    else if (key == "Print")
        PrintReport();
    else if (key == "Cut")
        EditCut();
    else if (key == "Copy")
        EditCopy();
    else if (key == "Paste")
        EditPaste();
    else if (key == "SubbasinAreas" || key == "Network")
        ShowScenarioTab(1);
    else if (key == "ComputeRunoff")
        ShowScenarioTab(2);
    else if (key == "Tools")
        ShowScenarioTab(4);
    else if (key == "Graphs") {
        ShowScenarioTab(3);
        if (scenario_ && scenarioSub_)
            scenario_->FocusGraphs();
    } else if (key == "ViewReport")
        ViewReport();
    else if (key == "New")
        FileNew();
    // "Undo" and "Redo" do nothing.
}

}  // namespace rainmere::shell::ui
