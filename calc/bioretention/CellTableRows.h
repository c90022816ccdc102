// The largest rating tables the layered bioretention routing takes, shared by the library
// and the program that builds the tables and passes them.
#pragma once

namespace rainmere::bioretention {

// The surface table is a stage-storage-discharge table of the outlet rating: at most 100
// rows. The subsurface table lays 101 depths over the soil column (its top and a hundred
// steps down to the bottom) and keeps every one of them whenever the native soil or the
// third layer limits the flow, so the soil zone takes 101.
inline constexpr int MaxSurfaceRows = 100;
inline constexpr int MaxSoilRows = 101;

}  // namespace rainmere::bioretention
