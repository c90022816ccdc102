#pragma once
// An expansion view that records the wait window's calls and says whether an analysis
// window is open, so a test sees which view a reader's expansion used.

#include "simulation/LinkExpansion.h"

#include <string>
#include <vector>

namespace rainmere::graphs::testing_export {

class RecordingExpansion : public simulation::ExpansionView {
public:
    bool AnalysisWindowLoaded() const override { return analysisLoaded; }
    void ShowWaitWindow() override { calls.emplace_back("show"); }
    void UnloadWaitWindow() override { calls.emplace_back("unload"); }
    bool analysisLoaded = false;
    std::vector<std::string> calls;
};

}  // namespace rainmere::graphs::testing_export
