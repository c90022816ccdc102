#pragma once
// The map viewers: separate, modeless windows, each a map picture (`Picture2`) in a
// viewport with scroll bars (`Picture1`, `HScroll1`, `VScroll1`), and the small fixed
// window of the extended series regions. The pictures are drawn at build time from the
// precipitation grid (maps/<window>.png in the program folder).

#include <QWidget>

#include <cstdint>
#include <string>

class QLabel;
class QScrollArea;

namespace rainmere::shell::ui {

class MainWindow;

class MapViewer : public QWidget {
public:
    MapViewer(const std::string& window, const std::string& programFolder, QWidget* parent = nullptr);
    QScrollArea* Viewport() { return viewport_; }
    QLabel* Map() { return map_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QScrollArea* viewport_ = nullptr;
    QLabel* map_ = nullptr;
};

// Opens the viewer of that name, or brings it to the front in its normal state at
// 7000 by 7000 twips (the small regions window keeps its fixed size). The main window
// closes it with the project.
QWidget* OpenMapViewer(MainWindow& main, const std::string& window);

// "Open Climate Region Map" (`CmdClimateMap`): the viewers of the selected climate
// source and station region kind, each on top of the one before.
void OpenClimateMaps(MainWindow& main, bool extendedSeries, std::int16_t climateMapKind);

}  // namespace rainmere::shell::ui
