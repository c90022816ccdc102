#pragma once
// The graph panel of the scenario window: the graph type options, the predeveloped and
// post-developed location lists, the log-Pearson option, the duration-compliance check
// boxes and the hydrograph window, the chart, and copy / save of the chart. The curves come
// from rainmere_graphs; the panel only shows them.

#include "graphs/GraphData.h"
#include "simulation/LinkExpansion.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class QCategoryAxis;
class QChartView;

namespace rainmere::prompt {
class Prompter;
}

namespace rainmere::graphs {

class Graphs : public QWidget {
    Q_OBJECT
public:
    // runValues(n): the run values of scenario n's work files (for the hydrographs).
    using RunValuesOf = std::function<simulation::RunoffRunValues(std::int16_t)>;
    Graphs(Project& project, prompt::Prompter& prompter, RunValuesOf runValues, QWidget* parent = nullptr);

    void SetGraphOpt(std::int16_t& graphType);
    void SetPreDevList(std::int16_t& graphType);
    void SetPostDevList(std::int16_t& graphType);
    void SetSelectedLinkSub(std::string& preId, std::string& postId, std::int16_t& preSelector,
                            std::int16_t& postSelector);
    void SetComplianceChecks(std::int32_t& flowFlag, std::int32_t& lidFlag);
    void CmdGraphDraw_Click();
    // The program's view of its windows for the expansion of a compressed run's link series
    // before the hydrographs are read (the wait window, the open analysis windows); until it
    // is set no window counts as loaded and no wait window is drawn.
    void UseExpansionView(simulation::ExpansionView& view) { expansion_ = &view; }
    simulation::ExpansionView& Expansion() const { return *expansion_; }
    void ResetLP3Option();
    // The hydrograph window's two date boxes. A box left with a text that is no date gets
    // back the date it held, and a save or a drawing takes that date too (the box shows it
    // again); so this is always true.
    bool GetGraphDates(OleDate& start, OleDate& end) const;

    // Copy to the clipboard / save as a JPEG file (the chart as shown, at its size on
    // screen); false when the file cannot be written, which then is as it was.
    void CopyToClipboard();
    bool SaveImage(const QString& file);
    // "Save Graph as JPEG...": the graph shown, saved under the name the save dialog gives
    // (GraphImage.h); a panel without a graph says so and asks for no name.
    void CmdGraphSaveImage_Click();
    // The save dialog of that command ("JPEG Files (*.jpg)", opened in the project dialogs'
    // folder; it does not ask before replacing, the command does): the name chosen, nothing
    // when cancelled. Until it is set the command saves nothing.
    using ImageFileDialog = std::function<std::optional<std::string>()>;
    void UseImageFileDialog(ImageFileDialog dialog) { imageFileDialog_ = std::move(dialog); }

    // What is drawn (for tests): the last graph's data and the number of curves.
    const GraphData& Drawn() const { return drawn_; }
    std::int16_t SelectedType() const;
    QComboBox* PredevelopedList() const { return pre_; }
    QComboBox* DevelopedList() const { return post_; }
    QChartView* Chart() const { return view_; }

private:
    // The element and series the user chose in a location list.
    struct Choice {
        std::string id;
        std::int16_t series = 0;
    };
    // Refills a list for a graph type and selects the element and series chosen before
    // where the list offers them, else the point of compliance's entry (pocId, pocSeries),
    // else the position last used for the type, else the first entry.
    void FillList(QComboBox* box, std::vector<LocationEntry>& entries, std::int16_t scenarioNo, std::int16_t graphType,
                  std::array<int, 5>& remembered, Choice& chosen, const std::string& pocId, std::int16_t pocSeries);
    // probabilityX: the x values are return periods, drawn on the normal-probability scale.
    void Draw(const GraphData& g, bool probabilityX);
    // Labels the return-period axis with the ticks whose labels fit in plotWidth pixels.
    static void LabelPeriods(QCategoryAxis* axis, double plotWidth);
    LocationEntry Selected(QComboBox* box, const std::vector<LocationEntry>& entries) const;
    // The date of a hydrograph date box: its text's, or the date it held (shown again) when
    // the text is no date.
    static OleDate DateOfBox(QLineEdit* box, OleDate held);
    void LeaveDateBox(QLineEdit* box, OleDate& held);

    Project& project_;
    prompt::Prompter& prompter_;
    RunValuesOf runValues_;
    simulation::ExpansionView quiet_;
    simulation::ExpansionView* expansion_ = &quiet_;
    std::array<QRadioButton*, 4> type_{};
    QButtonGroup* typeGroup_ = nullptr;
    QComboBox* pre_ = nullptr;
    QComboBox* post_ = nullptr;
    std::vector<LocationEntry> preEntries_, postEntries_;
    std::array<int, 5> prePosition_{}, postPosition_{};
    Choice preChosen_, postChosen_;
    QGroupBox* lp3Frame_ = nullptr;
    QRadioButton* lp3Off_ = nullptr;
    QRadioButton* lp3On_ = nullptr;
    QGroupBox* complianceFrame_ = nullptr;
    QCheckBox* flowCompliance_ = nullptr;
    QCheckBox* lidCompliance_ = nullptr;
    QGroupBox* spanFrame_ = nullptr;
    QLineEdit* start_ = nullptr;
    QLineEdit* end_ = nullptr;
    OleDate startHeld_ = 0, endHeld_ = 0;
    QLabel* span_ = nullptr;
    QChartView* view_ = nullptr;
    GraphData drawn_;
    ImageFileDialog imageFileDialog_;
};

}  // namespace rainmere::graphs
