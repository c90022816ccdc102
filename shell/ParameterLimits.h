#pragma once
// The ranges within which a land-segment parameter or runoff-component switch is a
// value HSPF can run with: the published limits of the HSPF manual's PWAT-PARM2 to
// PWAT-PARM4 and IWAT-PARM2 tables (English units; "none" there is no bound here).
// The region database's loaders refuse a value outside them; a project file keeps what
// the parameter grids took, and its reader takes it back as stored.

#include <limits>
#include <string_view>

namespace rainmere::shell {

struct ValueRange {
    double Min = -std::numeric_limits<double>::infinity();
    double Max = std::numeric_limits<double>::infinity();

    // Single-precision values compare with the bounds as single-precision values, so
    // that a bound the file stores as a float (0.999 in a Single field) is itself in range.
    constexpr bool Holds(float v) const { return v >= static_cast<float>(Min) && v <= static_cast<float>(Max); }
    constexpr bool Holds(double v) const { return v >= Min && v <= Max; }
};

inline constexpr double Unbounded = std::numeric_limits<double>::infinity();

struct NamedRange {
    std::string_view Name;
    ValueRange Range;
};

// PERLND (PWATER) parameters, by the names of the parameter sets.
inline constexpr NamedRange PerlndLimits[] = {
    {"LZSN", {0.01, 100.0}},     {"INFILT", {0.0001, 100.0}}, {"LSUR", {1.0, Unbounded}},  {"SLSUR", {0.000001, 10.0}},
    {"KVARY", {0.0, Unbounded}}, {"AGWRC", {0.001, 0.999}},   {"INFEXP", {0.0, 10.0}},     {"INFILD", {1.0, 2.0}},
    {"BASETP", {0.0, 1.0}},      {"DEEPFR", {0.0, 1.0}},      {"AGWETP", {0.0, 1.0}},      {"CEPSC", {0.0, 10.0}},
    {"UZSN", {0.01, 10.0}},      {"NSUR", {0.001, 1.0}},      {"INTFW", {0.0, Unbounded}}, {"IRC", {1.0e-30, 0.999}},
    {"LZETP", {0.0, 2.0}},
};

// IMPLND (IWATER) parameters.
inline constexpr NamedRange ImplndLimits[] = {
    {"LSURI", {1.0, Unbounded}},
    {"SLSURI", {0.000001, 10.0}},
    {"NSURI", {0.001, 1.0}},
    {"RETSC", {0.0, 10.0}},
};

// A runoff component (surface, interflow, groundwater) is switched off (0) or on (1).
inline constexpr ValueRange RunoffComponentRange{0.0, 1.0};

// The range of a named PERLND or IMPLND parameter (names compare without regard to
// case, as the databases' field names do); nullptr for another name.
constexpr const ValueRange* FindParameterLimit(std::string_view name)
{
    const auto same = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i) {
            const char x = a[i] >= 'a' && a[i] <= 'z' ? static_cast<char>(a[i] - 'a' + 'A') : a[i];
            const char y = b[i] >= 'a' && b[i] <= 'z' ? static_cast<char>(b[i] - 'a' + 'A') : b[i];
            if (x != y)
                return false;
        }
        return true;
    };
    for (const NamedRange& r : PerlndLimits) {
        if (same(r.Name, name))
            return &r.Range;
    }
    for (const NamedRange& r : ImplndLimits) {
        if (same(r.Name, name))
            return &r.Range;
    }
    return nullptr;
}

}  // namespace rainmere::shell
