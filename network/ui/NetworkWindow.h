#pragma once
// The network editor window of one scenario (frmZunNetworkPre for scenario 1,
// frmZunNetworkPost for scenario 2): the palette, the diagram, the buttons "Import...",
// "Copy Image" and "Print...", the context menu and the downstream picker. A plain
// widget: shown on its own, or as a child of the main window's frame.

#include "network/NetworkEditor.h"
#include "network/NetworkImport.h"
#include "network/ui/ImportDialog.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QMimeData;
class QMenu;
class QPaintDevice;
class QPushButton;

namespace rainmere::network::ui {

class DiagramScene;
class DiagramView;

// One palette image: pressing it starts a drag of its element kind.
class PaletteImage : public QLabel {
    Q_OBJECT
public:
    PaletteImage(int16_t kind, QWidget* parent);
    int16_t Kind() const { return kind_; }
    // The drag data of this image, as the diagram reads it.
    QMimeData* DragData() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    int16_t kind_;
};

class NetworkWindow : public QWidget {
    Q_OBJECT
public:
    NetworkWindow(NetworkContext& context, int16_t scenarioNo, QWidget* parent = nullptr);
    ~NetworkWindow() override;

    NetworkEditor& Editor() { return editor_; }
    DiagramView& View() { return *view_; }
    DiagramScene& Scene() { return *scene_; }

    // Screen position (twips) at which the window opens; set by the opener before the
    // first show.
    int32_t LeftPos1 = 0;
    int32_t TopPos1 = 0;

    // The window's load: draws the scenario and takes its place. Runs on the first show,
    // or when another part of the program uses the window without showing it.
    void Load();
    bool Loaded() const { return loaded_; }

    // The full redraw, as the imports and other windows ask for it.
    void DrawNetwork();

    // "Copy Image".
    void CopyImage();
    // "Print...": the diagram with the scenario label behind it, through the print
    // preview; with PrintToPdf set, straight into that PDF file instead (the seam of the
    // tests and of unattended printing).
    void PrintSchematic();
    QString PrintToPdf;
    // One printed page: the diagram and the label as large as the page's printable area
    // takes them with the aspect kept, centred across the page from its top, drawn at the
    // device's own resolution (names and lines are not a scaled-up screen picture).
    void PrintPage(QPaintDevice& page);

    // "Import...": the import dialog, then one of the two imports.
    void ImportSubbasins();
    void ImportSubbasinCSV();
    void ImportRainmere(int16_t sourceScenario);

    // The context menu as the last right-click left it (also shown, non-blocking).
    QMenu& ContextMenu() { return *menu_; }
    // The picker, when open.
    QComboBox* Picker() const;
    void ClosePicker();

    // The folder in which the imports' file dialog starts: what ImportFolder answers (the
    // program sets it to the project dialogs' folder), else DataDir.
    std::function<std::string()> ImportFolder;
    QString ImportStartFolder() const;

    // The file dialog of the imports and the import dialog; tests put their answers here.
    std::function<QString(QWidget*, const QString& caption, const QString& filter)> cdlSubbasinImport;
    std::function<std::optional<ImportChoice>(QWidget*)> importChoice;

signals:
    void Closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildMenu();
    void ShowContextMenu(const QPoint& globalPos);
    void OpenPicker(int16_t slot);
    void Edit();
    QString AskImportFile(const QString& caption, const QString& filter);
    void ShowImportReport(const ImportReport& report, const char* title);

    NetworkContext& context_;
    NetworkEditor editor_;
    DiagramScene* scene_ = nullptr;
    DiagramView* view_ = nullptr;
    QMenu* menu_ = nullptr;
    QPointer<QFrame> picker_;
    QPoint pickerPosition_;
    bool loaded_ = false;
    bool placed_ = false;
};

}  // namespace rainmere::network::ui
