#pragma once
// The report test project with a link of every kind in the post-developed scenario,
// each set up as the worked examples of the link blocks have it; the predeveloped
// scenario keeps no link. Also a project whose HSPF parameters, land-segment names and
// runoff components differ from the region's defaults.

#include "model/Project.h"

#include <memory>

namespace rainmere::report::testing {

// Post-developed links in this order (IDs Lnk1 to Lnk15): Pond A (the prismatic
// example pond with a sand filter, a misplaced riser and an orifice with tailwater),
// Vault B (user elevation-volume table, constant infiltration, rectangular riser),
// Copy 1, Channel, Trench 31, Trench 41, Strip (widths 30 against 30 and 29.9), Rating 0
// and Rating 3 (user rating tables of 0 and 3 rows), Splitter (one outlet), Compost,
// Pavement (no check dams), Bio Old (10 x 5, depth 1), Bio Layered (the crest between
// two rows) and Odd Link (a type code of no kind). KSatFlag is 1; output level 3.
std::unique_ptr<Project> MakeEveryLinkProject();

// Five pervious types named with 6, 7, 14, 15 and 25 characters and two impervious
// ones, changed parameters, and in the post-developed scenario a subbasin whose
// switches differ from the defaults (interflow of the first type, groundwater of the
// fifth, the second impervious type) and one without areas.
std::unique_ptr<Project> MakeLandSegmentProject();
// The same changes on a project made from the report test project.
void SetLandSegments(Project& project);

}  // namespace rainmere::report::testing
