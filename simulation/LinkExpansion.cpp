#include "simulation/LinkExpansion.h"

#include "model/Project.h"

#include "platform/libbind/LibraryBinder.h"
#include "platform/prompt/Prompter.h"

#include <array>
#include <cctype>
#include <exception>

namespace rainmere::simulation {

namespace {

using ExpandLinkTSFunction = void(const char*, const char*, const char*, const std::int32_t*, const std::int32_t*,
                                  const std::int32_t*, const std::int32_t*, std::int32_t*);

libbind::BoundFunction<ExpandLinkTSFunction>& ExpandLink()
{
    static libbind::BoundFunction<ExpandLinkTSFunction> f{"Stepfill", "ExpandLinkTS"};
    return f;
}

// A link ID becomes part of a file name only when it is "Lnk" followed by digits.
bool IsFileSafeLinkId(const std::string& id)
{
    if (id.size() < 4 || id.size() > 12 || id.compare(0, 3, "Lnk") != 0)
        return false;
    for (std::size_t i = 3; i < id.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(id[i])))
            return false;
    return true;
}

void ShowExpansionError(prompt::Prompter& prompter, const std::string& compressedName)
{
    prompter.Show("Error Expanding Link Direct Access File\r\nLink File" + compressedName, "Error Expanding File",
                  prompt::Icon::Critical);
}

// One call of ExpandLinkTS; the status, or 1 when it could not be called.
std::int32_t Expand(const std::string& compressed, const std::string& expanded, const RunoffRunValues& run)
{
    const std::string& stepIndex = run.PPTEvapFileName;
    if (compressed.size() > 60 || expanded.size() > 60 || stepIndex.size() > 60)
        return 1;
    std::array<char, 61> in{}, index{}, out{};  // NUL-ended names
    compressed.copy(in.data(), compressed.size());
    stepIndex.copy(index.data(), stepIndex.size());
    expanded.copy(out.data(), expanded.size());
    const std::int32_t blockLength = run.TSBlockLength;
    const std::int32_t blockCount = run.TSBlockCount;
    const std::int32_t seriesCount = 7;
    const std::int32_t baseStep = run.TimeStepMinutes;
    std::int32_t status = 0;
    try {
        ExpandLink()(in.data(), index.data(), out.data(), &blockLength, &blockCount, &seriesCount, &baseStep, &status);
    } catch (const std::exception&) {
        return 1;
    }
    return status;
}

}  // namespace

void ResetLinkExpansion(Project& project, std::int16_t scenarioNo)
{
    for (Link& link : project.ProjectScenarios(scenarioNo).Links())
        link.TSExpanded = false;
}

void ExpandLinkSeries(Project& project, prompt::Prompter& prompter, ExpansionView& view, const RunoffRunValues& run,
                      std::int16_t scenarioNo, const std::string& linkId)
{
    const bool showWait = !view.AnalysisWindowLoaded();
    if (showWait)
        view.ShowWaitWindow();
    const std::string n = std::to_string(scenarioNo);
    const std::string compressed = "LinkDAComp\\Scn" + n + linkId + ".da";
    const std::string expanded = "LinkDA\\Scn" + n + linkId + ".da";
    const auto link = project.ProjectScenarios(scenarioNo).Links().Item(linkId);
    const std::int32_t status = IsFileSafeLinkId(linkId) ? Expand(compressed, expanded, run) : 1;
    if (status < 1)
        link->TSExpanded = true;
    else
        ShowExpansionError(prompter, compressed);
    view.UnloadWaitWindow();
}

void ExpandComplianceSeries(prompt::Prompter& prompter, const RunoffRunValues& run)
{
    const std::string compliance = "LinkDAComp\\ComplyPostFile.da";
    if (Expand(compliance, "LinkDA\\ComplyPostFile.da", run) >= 1) {
        ShowExpansionError(prompter, compliance);
        return;
    }
    const std::string dummy = "LinkDAComp\\Dummy.da";
    if (Expand(dummy, "LinkDA\\Dummy.da", run) >= 1)
        ShowExpansionError(prompter, dummy);
}

}  // namespace rainmere::simulation
