// The library exports the table builders call, bound by exported name from LIB/ at their
// first call, and the checks that turn a library status into a failure of the link.
#pragma once

#include "SSDTables.h"
#include "model/ModelTypes.h"
#include "outside/basinvol/BasinvolFace.h"
#include "outside/compstrip/CompstripFace.h"
#include "outside/soakditch/SoakditchFace.h"
#include "outside/soakpond/SoakpondFace.h"
#include "outside/soakpondirregular/SoakpondIrregularFace.h"
#include "platform/libbind/LibraryBinder.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace rainmere::routing {

// Outworks' DischargeRatingCurve: (1) device count, (2) floor elevation, (3) top elevation,
// (4) device kinds, (5) sand-filter parameters, (6) length, (7) width, (8) side slopes 0..4,
// (9) device parameters, parameter-major (entry i, parameter k at (k - 1) * 8 + i - 1),
// (10) riser parameters, (11) bioretention element, (12) tailwater rows, (13) (14) tailwater
// stages and discharges, (15) rows out, (16) stage, (17) discharge, (18) sand-filter flow,
// (19) underdrain orifice capacity out, (20) status.
using DischargeRatingCurveFunction = void(const int32_t*, const float*, const float*, const int32_t*, const float*,
                                          const float*, const float*, const float*, const float*, const float*,
                                          const float*, const int32_t*, const float*, const float*, int32_t*, float*,
                                          float*, float*, float*, int32_t*);

// Pondtable's Pondtable: (1) rating rows, (2) stages, (3) discharges, (4) table kind, (5)
// volume rows, (6) stages, (7) volumes (cu ft), (8) rows out, (9) stages out, (10) storage out
// (cu ft), (11) discharge out, (12) storage out (acre-ft, 100), (13) riser crest, (14) its
// discharge out, (15) status.
using PondtableFunction = void(const int32_t*, const float*, const float*, const int32_t*, const int32_t*, const float*,
                               const float*, int32_t*, float*, float*, float*, float*, const float*, float*, int32_t*);

// Evenrun's EvenrunSSD: 19 channel values, conductivity, depth to the water table, fouling
// and maintenance switches (int16), rows out, stages, storage (cu ft), discharge and
// infiltration out, infiltration option (int16), constant rate, user-gradient switch
// (int16), user gradient, Mounding-factor switch (int16), status.
using EvenrunSSDFunction = void(const float*, const float*, const float*, const float*, const float*, const float*,
                                const float*, const float*, const float*, const float*, const float*, const float*,
                                const float*, const float*, const float*, const float*, const float*, const float*,
                                const float*, const float*, float*, const int16_t*, const int16_t*, int32_t*, float*,
                                float*, float*, float*, const int16_t*, const float*, const int16_t*, float*,
                                const int16_t*, int32_t*);

// The bound exports, named after them.
namespace lib {
libbind::BoundFunction<DischargeRatingCurveFunction>& DischargeRatingCurve();
libbind::BoundFunction<PondtableFunction>& Pondtable();
libbind::BoundFunction<EvenrunSSDFunction>& EvenrunSSD();
libbind::BoundFunction<basinvol::BasinvolumeFunction>& Basinvolume();
libbind::BoundFunction<soakpond::SoakpondFunction>& Soakpond();
libbind::BoundFunction<soakpond::SoakpondIrregularFunction>& SoakpondIrregular();
libbind::BoundFunction<soakditch::SoakditchFunction>& Soakditch();
libbind::BoundFunction<compstrip::CompstripFunction>& Compstrip();
}  // namespace lib

// A failure when `status` is not 0: "Error in " + routine + " Routine" / "Error Number: " status,
// then what the status means where it is one the table libraries are known to give.
std::optional<SSDTableFailure> LibraryFailure(const char* routine, int32_t status);

// A failure of the input, not of a library.
SSDTableFailure InputFailure(std::string text);

// The five columns of a level-pool table being built, rows 1..rows in elements [0, rows).
struct LevelPoolTable {
    int32_t rows = 0;
    SSDColumn stage{}, area{}, storage{}, discharge{}, infiltration{};
};

// The trench's table as it is stored: one dry row at the stage just below the first row
// whose storage exceeds 0.00001 acre-ft (storage, discharge and infiltration 0), then that
// row and every row after it. A table whose first row already holds water, or none of
// whose rows does, is refused.
std::optional<SSDTableFailure> KeepOneDryRow(const LevelPoolTable& library, LevelPoolTable& kept);

// Outlet rating columns as the builders use them.
struct OutletRating {
    int32_t rows = 0;
    std::array<float, SSDTableRows> stage{}, discharge{}, filtration{}, orificeCapacity{};
};

// The devices in the layout the rating routine reads.
struct OutletDevices {
    int32_t count = 0;
    DeviceTypeArray type{};
    SandFilterArray sandFilter{};
    DeviceParameterArray parameter{};  // the model's layout, [entry - 1][parameter - 1]
    RiserParameterArray riser{};
};

// Calls DischargeRatingCurve with the devices, the floor and top elevations, the plan size,
// the side slopes 0..4, the five bioretention element values and no tailwater unless given.
// A status other than 0, or fewer than 2 rows, is a failure.
std::optional<SSDTableFailure> RateOutlet(const OutletDevices& devices, float floorElevation, float topElevation,
                                          float length, float width, const SideSlopeArray& sideSlopes,
                                          const std::array<float, 5>& bioretention, int32_t tailwaterRows,
                                          const TailwaterArray& tailwaterStage,
                                          const TailwaterArray& tailwaterDischarge, OutletRating& rating);

}  // namespace rainmere::routing
