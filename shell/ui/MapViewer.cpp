#include "shell/ui/MapViewer.h"
#include "shell/ui/Twips.h"

#include "shell/ui/MainWindow.h"

#include "shell/PrecipMaps.h"

#include "model/Project.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <filesystem>

namespace rainmere::shell::ui {

namespace {

QWidget* FindViewer(const std::string& window)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName().toStdString() == window && w->property("rainmereMapViewer").toBool())
            return w;
    return nullptr;
}

QPixmap MapPicture(const std::string& window, const std::string& programFolder, QString& missing)
{
    const std::filesystem::path file = std::filesystem::path(programFolder) / "maps" / (window + ".png");
    QPixmap pm(QString::fromStdString(file.string()));
    if (pm.isNull())
        missing = QString("The map picture %1 was not found.").arg(QString::fromStdString(file.string()));
    return pm;
}

// The small fixed window with the picture of the extended series regions.
class RegionsWindow : public QWidget {
public:
    explicit RegionsWindow(const std::string& programFolder)
        : QWidget(nullptr,
                  Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    {
        setObjectName(shell::RegionsWindow);
        setProperty("rainmereMapViewer", true);
        setWindowTitle(QString::fromStdString(MapCaption(shell::RegionsWindow)));
        setFixedSize(3825 / TwipsPerPixel, 5610 / TwipsPerPixel);
        auto* picture = new QLabel(this);
        picture->setObjectName("Picture1");
        picture->setAlignment(Qt::AlignCenter);
        QString missing;
        const QPixmap pm = MapPicture(shell::RegionsWindow, programFolder, missing);
        if (pm.isNull()) {
            picture->setWordWrap(true);
            picture->setText(missing);
        } else {
            picture->setPixmap(pm);
        }
        (new QVBoxLayout(this))->addWidget(picture);
    }
};

}  // namespace

MapViewer::MapViewer(const std::string& window, const std::string& programFolder, QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QString::fromStdString(window));
    setProperty("rainmereMapViewer", true);
    setWindowTitle(QString::fromStdString(MapCaption(window)));
    viewport_ = new QScrollArea(this);
    viewport_->setObjectName("Picture1");
    viewport_->setFrameShape(QFrame::NoFrame);
    viewport_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    viewport_->horizontalScrollBar()->setObjectName("HScroll1");
    viewport_->verticalScrollBar()->setObjectName("VScroll1");
    viewport_->horizontalScrollBar()->setPageStep(100);
    viewport_->verticalScrollBar()->setPageStep(100);
    map_ = new QLabel;
    map_->setObjectName("Picture2");
    QString missing;
    const QPixmap pm = MapPicture(window, programFolder, missing);
    if (pm.isNull()) {
        map_->setWordWrap(true);
        map_->setText(missing);
        map_->setMargin(12);
    } else {
        map_->setPixmap(pm);
        map_->setFixedSize(pm.size());  // the map sizes itself to its picture
    }
    viewport_->setWidget(map_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(viewport_);
}

void MapViewer::closeEvent(QCloseEvent* event)
{
    if (ClosesRegionsWindow(objectName().toStdString()))
        if (QWidget* regions = FindViewer(shell::RegionsWindow))
            regions->close();
    event->accept();
}

QWidget* OpenMapViewer(MainWindow& main, const std::string& window)
{
    QWidget* viewer = FindViewer(window);
    if (!viewer) {
        const std::string& folder = main.project().Settings.ProgramFolder;
        if (window == shell::RegionsWindow)
            viewer = new RegionsWindow(folder);
        else
            viewer = new MapViewer(window, folder);
        main.AdoptWindow(viewer);
    }
    viewer->setWindowState(Qt::WindowNoState);
    if (window != shell::RegionsWindow)
        viewer->resize(7000 / TwipsPerPixel, 7000 / TwipsPerPixel);
    viewer->hide();
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return viewer;
}

void OpenClimateMaps(MainWindow& main, bool extendedSeries, std::int16_t climateMapKind)
{
    for (const std::string& w : ClimateMapWindows(extendedSeries, climateMapKind))
        OpenMapViewer(main, w);
}

}  // namespace rainmere::shell::ui
