#pragma once
// What the flood and flow-duration procedures and their seasonal twins share of a
// library's status: the message texts and the rule by which a series without flow
// leaves its mark in the result flag.

#include <cstdint>

namespace rainmere::statistics {

// A duration library's status for a series without flow (largest flow not above 0.0002).
inline constexpr int32_t NoFlowStatus = 124;

// The text of a failed Crestrate call (status 1 to 133).
inline const char* FloodStatusText(int32_t status)
{
    switch (status) {
    case 131:
        return "Annual Maxima Greater Than 250 Values";
    case 132:
        return "Partial Duration Greater Than 2000 Values";
    default:
        return "Error reading Flow Timeseries File";
    }
}

// The text of a failed duration library call.
inline const char* DurationStatusText(int32_t status)
{
    switch (status) {
    case 121:
        return "Streamflows < Zero";
    case 123:
        return "Streamflows > FlowMax";
    default:
        return "Error reading Flow Timeseries File";
    }
}

// Whether a series without flow sets the result flag to 124: the procedures differ, one
// element against all of them.
inline bool NoFlowSetsFlag(bool isLink, bool predeveloped, bool oneElement)
{
    if (!isLink)
        return !predeveloped || oneElement;
    return predeveloped || !oneElement;
}

}  // namespace rainmere::statistics
