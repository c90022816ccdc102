#pragma once
// The runoff-component grid `PerlndComponents`: one row per land-segment type with a
// switch per runoff component (Surface, Interflow, Groundwater; impervious types only
// Surface), switched by a mouse click.
//
// A switch is a single-precision number, 1 on and 0 off. A stored value that is
// neither (a fraction, -1) is shown as such and written back unchanged unless the user
// clicks it; a click turns an off switch on and any other switch off.

#include "model/ModelTypes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace rainmere::editors {

// How a switch shows: on ("þ" in the old symbol font), off ("q"), or another value.
enum class SwitchShown { Off, On, Other };
SwitchShown ShowSwitch(float value);
// The symbol text of a shown switch: "þ" (UTF-8) on, "q" off, "" for another value.
std::string SwitchSymbol(SwitchShown shown);
// The value a click leaves: 1 from off, 0 from anything else.
float ToggledSwitch(float value);

class PerlndComponentsGrid {
public:
    PerlndComponentsGrid();

    static constexpr int Cols = 4;
    int Rows() const { return static_cast<int>(names_.size()) + 1; }
    const std::string& Header(int col) const;
    const std::string& Name(int row) const { return names_.at(row - 1); }
    int16_t NoPerlnds() const { return noPerlnds_; }
    bool ImperviousRow(int row) const { return row > noPerlnds_ && row < Rows(); }

    // Lays out the rows of these types; every switch cell empty until SetComponents.
    void SetLUNames(int16_t NoPerlnds, std::span<const std::string> PerlndName, int16_t NoImplnds,
                    std::span<const std::string> ImplndName);
    void SetComponents(std::span<const PerlndComponentRow> PerlndComponents, std::span<const float> ImplndComponents);
    // Writes the switches of the types laid out; no other entry is written.
    void GetComponents(std::span<PerlndComponentRow> PerlndComponents, std::span<float> ImplndComponents) const;

    // The switch of a cell; nothing for a cell without one (names, impervious
    // Interflow and Groundwater, and every cell before SetComponents).
    std::optional<float> Switch(int row, int col) const;
    // A click on a data cell: toggles its switch; other cells change nothing.
    void Click(int row, int col);

private:
    int16_t noPerlnds_ = 0;
    int16_t noImplnds_ = 0;
    std::vector<std::string> names_;
    std::vector<std::array<std::optional<float>, 3>> switches_;  // [row - 1][col - 1]
};

}  // namespace rainmere::editors
