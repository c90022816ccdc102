#pragma once
// What every element editor shares, whatever its kind: finding the element it edits,
// the statuses an accepted edit lowers, conductivities in the unit the user chose, and
// the opener's position.
//
// Life cycle of an editor: the network editor makes the scenario and link current
// (CurrentScenarioNo, CurrentLinkID) and shows the editor modally at its own top-left
// corner (LeftPos, TopPos in twips). The editor copies the record into a working copy,
// lets the user change that under its field rules, and writes the record only on an
// accepted OK, after which AcceptEdit lowers the statuses. Cancel and the close box
// write nothing.

#include "model/Project.h"

#include <cstdint>
#include <memory>
#include <string>

namespace rainmere::editors {

// The scenario being edited (made empty on first use) and the ID of its current link.
RainmereClass& CurrentScenario(Project& project);
const std::string& CurrentLinkID(const Project& project);

// The record of the current link in the collection `Of` of the current scenario, looked
// up afresh at every call, e.g. CurrentRecord(project, &RainmereClass::Structures).
template <class Collection>
auto CurrentRecord(Project& project, Collection& (RainmereClass::*Of)() const)
{
    return (CurrentScenario(project).*Of)().Item(CurrentLinkID(project));
}

// After an accepted OK: the run status falls to 2 when it is 3 (otherwise it stays),
// the current link is routed again (RouteStatus 0) and the report is out of date.
void AcceptEdit(Project& project);

// Hydraulic conductivities are stored in in/hr; while KSatFlag is 1 the editors show
// them doubled, as ft/day, under a caption that names that unit.
float ShownConductivity(float storedInHr, int16_t kSatFlag);
float StoredConductivity(float shown, int16_t kSatFlag);
const char* ConductivityCaption(int16_t kSatFlag);

// 15 twips make one pixel at 96 dpi.
inline int32_t TwipsToPixels(int32_t twips)
{
    return twips / 15;
}

}  // namespace rainmere::editors
