// The HSPF parameter changes section: two fixed-column tables of every land-segment
// type, a value shown only where the current parameter differs from the region's
// default.

#include "report/NumberFormat.h"
#include "report/ReportSections.h"
#include "report/ReportText.h"

#include <algorithm>
#include <array>

namespace rainmere::report {

namespace {

const std::string EmptyCell(7, ' ');
const char* const TableRule = "_______________|_______|_______|_______|_______|_______|_______|_______|_______|_______";

// One pervious column: the parameter, its default and the cell pattern.
struct PerlndColumn {
    std::array<float, MaxPerlnds> PerlndValues::*values;
    const char* pattern;
};

constexpr std::array<PerlndColumn, 9> Table1{{{&PerlndValues::LZSN, "  0.000"},
                                              {&PerlndValues::INFILT, "  0.000"},
                                              {&PerlndValues::LSUR, "  0000."},
                                              {&PerlndValues::SLSUR, "  0.000"},
                                              {&PerlndValues::KVARY, "   0.00"},
                                              {&PerlndValues::AGWRC, "  0.000"},
                                              {&PerlndValues::INFEXP, "  00.00"},
                                              {&PerlndValues::INFILD, "   0.00"},
                                              {&PerlndValues::BASETP, "   0.00"}}};
constexpr std::array<PerlndColumn, 8> Table2{{{&PerlndValues::DEEPFR, "  0.000"},
                                              {&PerlndValues::AGWETP, "   0.00"},
                                              {&PerlndValues::CEPSC, "   0.00"},
                                              {&PerlndValues::UZSN, "   0.00"},
                                              {&PerlndValues::NSUR, "  0.000"},
                                              {&PerlndValues::INTFW, "   .00"},
                                              {&PerlndValues::IRC, "   0.00"},
                                              {&PerlndValues::LZETP, "   0.00"}}};

// The formatted value where it differs from the default, else the empty cell. The
// values are compared in full, so a value is listed only when it truly changed.
std::string Cell(float value, float defaultValue, const char* pattern)
{
    return value != defaultValue ? FormatSingle(value, pattern) : EmptyCell;
}

template <std::size_t N>
void WritePerlndRows(ReportWriter& w, const ProjectSettings& s, int perlnds, const std::array<PerlndColumn, N>& columns,
                     bool closing)
{
    for (int j = 0; j < perlnds; ++j) {
        std::string row = LeftPadded(s.PerlndParms.PerlndName[j], 15);
        for (const PerlndColumn& c : columns)
            row += "|" + Cell((s.PerlndParms.*c.values)[j], (s.PerlndDefaults.*c.values)[j], c.pattern);
        if (closing)
            row += "|";
        w.RT(row);
    }
}

}  // namespace

void WriteHSPFParms(const Project& project, ReportWriter& w)
{
    const ProjectSettings& s = project.Settings;
    const int perlnds = std::clamp<int>(project.Context().NoPerlnds, 0, MaxPerlnds);
    const int implnds = std::clamp<int>(project.Context().NoImplnds, 0, MaxImplnds);
    const ImplndParameterSet& imp = s.ImplndParms;
    const ImplndValues& impDefault = s.ImplndDefaults;

    w.ChangeFont(StyleHeading, 0, AlignLeft);
    w.RT("   The Following Table Lists HSPF Parameters that Differ from Default Values");
    w.RT("   and the Parameter Value Set by the User");

    w.TableFont();
    w.RT("");
    w.RT("PERLND/IMPLND  |  LZSN | INFILT|  LSUR | SLSUR | KVARY | AGWRC |INFEXP | INFILD| BASETP");
    w.RT(TableRule);
    WritePerlndRows(w, s, perlnds, Table1, false);
    for (int j = 0; j < implnds; ++j) {
        w.RT(LeftPadded(imp.ImplndName[j], 15) + "|       |       |" +
             Cell(imp.LSURi[j], impDefault.LSURi[j], "   000.") + "|" +
             Cell(imp.SLSURi[j], impDefault.SLSURi[j], "  0.000") + "|       |       |       |       |        ");
    }

    w.RT("");
    w.RT("");
    w.RT("PERLND/IMPLND  | DEEPFR| AGWETP| CEPSC |  UZSN |  NSUR | INTFW |  IRC  | LZETP |  RETSC");
    w.RT(TableRule);
    WritePerlndRows(w, s, perlnds, Table2, true);
    for (int j = 0; j < implnds; ++j) {
        const std::string retsc = imp.RETSC[j] != impDefault.RETSC[j] ? FormatSingle(imp.RETSC[j], "   0.00") : "";
        w.RT(LeftPadded(imp.ImplndName[j], 15) + "|       |       |       |       |" +
             Cell(imp.NSURi[j], impDefault.NSURi[j], "  0.000") + "|" + "       |       |       |" + retsc);
    }

    // Back to the report's face; the size stays until the next section's ChangeFont.
    w.CurFontName = "Arial";
}

}  // namespace rainmere::report
