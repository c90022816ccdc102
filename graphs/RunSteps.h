#pragma once
// How many steps a run's series hold, for the graphs and exports that read them.

#include "simulation/RunoffRunValues.h"

#include <cstdint>

namespace rainmere::graphs {

// The expanded step count once a compressed run's series are expanded, else the simulated one.
inline std::int64_t RunStepCount(const simulation::RunoffRunValues& run)
{
    return run.ExpandedStepCount > 0 ? run.ExpandedStepCount : run.SimStepCount;
}

}  // namespace rainmere::graphs
