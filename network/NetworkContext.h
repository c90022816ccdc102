#pragma once
// What the two network editors of a project share: the selection state of the
// diagrams, the downstream picker's requester, the copy buffer, and the doors to
// windows and procedures of other parts of the program (element editors, element
// statistics, the scenario window), which register themselves here.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rainmere {
class Project;
class RainmereClass;
}  // namespace rainmere
namespace rainmere::prompt {
class Prompter;
}

namespace rainmere::network {

class NetworkEditor;

// Kind codes of the selection: a subbasin or a link.
inline constexpr int16_t SelectedSubbasin = 0;
inline constexpr int16_t SelectedLink = 1;

// The elements that Copy remembers: IDs only, read again at Paste. The buffer also
// remembers which scenario object they came from, so that a new or opened project
// (whose scenarios are new objects) finds it empty.
struct CopyBuffer {
    std::vector<std::string> CopyIDs;
    std::vector<int16_t> CopyKinds;  // 0 subbasin, 1 link
    int16_t CopyScenarioNo = 0;
    std::weak_ptr<const RainmereClass> Source;

    int16_t CopyCount() const { return static_cast<int16_t>(CopyIDs.size()); }
    void Clear()
    {
        CopyIDs.clear();
        CopyKinds.clear();
    }
};

// The selection state, one for the program (CurrentScenarioNo, CurrentSubbasinID and
// CurrentLinkID live in the project settings, where the element editors read them).
struct SelectionState {
    std::array<int16_t, 2> SelectedObjectKind{};  // per scenario, element [s - 1]
    int32_t ConnectFromIconID = -99;
    int32_t ConnectToIconID = -99;
    NetworkEditor* ConnectRequester = nullptr;
    CopyBuffer Buffer;
};

// An element editor window of another part of the program, shown modally. It finds
// its element itself from CurrentScenarioNo and CurrentSubbasinID / CurrentLinkID,
// places itself at (leftPos, topPos) in twips and returns once it is closed.
class ElementEditor {
public:
    virtual ~ElementEditor() = default;
    virtual void Show(int32_t leftPos, int32_t topPos) = 0;
};

// Which editor: a link type 0..10, or one of these.
inline constexpr int EditorSubbasin = 100;      // the subbasin land-use editor
inline constexpr int EditorWaterQuality = 101;  // the link water-quality window

// The statistics procedures of one element. Each works on the element with that ID
// in `scenarioNo`; a flag above 0 on return means it did not complete (it has shown
// its own message where it has one).
class ElementStatistics {
public:
    virtual ~ElementStatistics() = default;
    virtual void SubbasinFloodStats(int16_t scenarioNo, const std::string& id, int16_t series, int16_t& flag) = 0;
    virtual void SubbasinDurStatsPre(const std::string& id, int16_t series, int16_t& flag) = 0;
    virtual void SubbasinDurStatsPost(const std::string& id, int16_t series, int16_t& flag) = 0;
    virtual void LinkFloodStats(int16_t scenarioNo, const std::string& id, int16_t series, int16_t& flag) = 0;
    virtual void LinkDurStatsPre(const std::string& id, int16_t series, int16_t& flag) = 0;
    virtual void LinkDurStatsPost(const std::string& id, int16_t series, int16_t& flag) = 0;
    // Water-level statistics, where the provider has them (the menu item stays disabled
    // otherwise).
    virtual bool HasWaterLevelStatistics() const { return false; }
    virtual void LinkWSELStats(int16_t scenarioNo, const std::string& id, int16_t series, int16_t& flag)
    {
        (void)scenarioNo;
        (void)id;
        (void)series;
        flag = 1;
    }
};

// What the scenario window shows of the network: the area totals, the graph panel's
// location lists, the storm export lists and what an import is doing.
class NetworkHost {
public:
    virtual ~NetworkHost() = default;
    // The tools status label (LblStatusTools in FramStatusTools) shows `text`, painted at
    // once; an empty text clears it and hides the frame.
    virtual void ShowImportStatus(const std::string& text) { (void)text; }
    // The area totals of both scenarios were recomputed into the project.
    virtual void AreaTotalsChanged() {}
    virtual void SetPreDevList(int16_t graphType) { (void)graphType; }
    virtual void SetPostDevList(int16_t graphType) { (void)graphType; }
    virtual void LoadcmboEXTRANObject() {}
    virtual void LoadcmboExtranSubLinkDates() {}
};

struct NetworkContext {
    NetworkContext(rainmere::Project& p, prompt::Prompter& q) : project(p), prompter(q) {}

    rainmere::Project& project;
    prompt::Prompter& prompter;
    SelectionState Selection;
    ElementStatistics* Statistics = nullptr;  // none: the statistics items stay disabled
    NetworkHost* Host = nullptr;

    void RegisterEditor(int kind, std::shared_ptr<ElementEditor> editor) { editors_[kind] = std::move(editor); }
    ElementEditor* Editor(int kind) const { return Registered(kind).get(); }
    // The editor registered for `kind`, shared (none: empty), so that a wrapper can take its place.
    std::shared_ptr<ElementEditor> Registered(int kind) const
    {
        auto it = editors_.find(kind);
        return it == editors_.end() ? nullptr : it->second;
    }

private:
    std::map<int, std::shared_ptr<ElementEditor>> editors_;
};

}  // namespace rainmere::network
