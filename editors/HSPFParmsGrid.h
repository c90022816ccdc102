#pragma once
// The HSPF parameter grid `HSPFParms`: one row per land-segment type (pervious first),
// one column per parameter in the format "0.000", each value against the default of
// the selected parameter region; a value that differs from its default shows red.
// Pervious rows take columns 1..17, impervious rows columns 3, 4, 14 and 18; every
// other cell stays blank.

#include "editors/CellGrid.h"
#include "model/ProjectSettings.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace rainmere::editors {

// Whether every value equals its default (single-precision ==, so a NaN is never at
// its default); cells without a value play no part.
struct ValueAndDefault {
    float value = 0.0f;
    float defaultValue = 0.0f;
};
bool HSPFDefault(std::span<const ValueAndDefault> cells);

class HSPFParmsGrid : public CellGrid {
public:
    HSPFParmsGrid();

    int16_t NoPerlnds() const { return noPerlnds_; }
    int16_t NoImplnds() const { return noImplnds_; }
    bool ImperviousRow(int row) const override { return row > noPerlnds_ && row < Rows(); }
    // Names bold, values normal.
    bool Bold(int row, int col) const override { return (void)row, col == 0; }
    bool TakesValue(int row, int col) const override;

    void SetLUNames(int16_t NoPerlnds, std::span<const std::string> PerlndName, int16_t NoImplnds,
                    std::span<const std::string> ImplndName);
    // The region defaults of every value cell; the values are not touched.
    void SetParmsDefault(const PerlndValues& perlnd, const ImplndValues& implnd);
    // The current values; the current cell becomes row 1, column 1.
    void SetParms(const PerlndValues& perlnd, const ImplndValues& implnd);
    // Writes the values of the types laid out into the sets (other entries untouched);
    // returns whether every value equals its default.
    bool GetParms(PerlndValues& perlnd, ImplndValues& implnd) const;
    // The current cell takes its default (a blank cell stays blank); an open edit is
    // dropped first, since the reset is what the user asked for.
    void SetCelltoDefault();

    std::optional<float> Default(int row, int col) const;
    // Red: a value that differs from its default.
    bool Red(int row, int col) const override;

private:
    int16_t noPerlnds_ = 0;
    int16_t noImplnds_ = 0;
    std::vector<std::optional<float>> defaults_;
};

}  // namespace rainmere::editors
