#pragma once
// The two imports of a network editor window: subbasins from a comma-separated file,
// and the subbasins and links of one scenario of another project file. Both add to the
// window's scenario, end with its full redraw, and either add everything they accept
// or, when they refuse the file, nothing at all.
//
// The subbasin file:
//   - The first line is the header. Its first column is "ID" or "Name"; when it is
//     "ID", the second column may be "Name". Every other column names a land type as
//     the subbasin land-use grid shows it (the project's pervious type names, then its
//     impervious type names); case and surrounding blanks do not count, a type may be
//     left out, none may appear twice. A name that pervious and impervious types share
//     means the pervious type the first time and the impervious one the second time.
//   - Every further line is one subbasin: its ID ("Sub" followed by a number) or its
//     name, then its areas in acres, written with a decimal point whatever the desktop's
//     language; an empty area is 0. Blank lines are skipped.
//   - Fields may stand in double quotes (a quote inside doubled); lines may end with
//     CR LF, LF or CR.
//   - A line with a wrong number of fields, an area that is no number or is negative, or
//     an ID that is not "Sub" and a number is left out and reported with its line number;
//     the other lines are imported. An ID already in the scenario (or earlier in the file)
//     gives the subbasin the next free ID instead; a line without a name gets "Subbasin "
//     and its number.
//   - A file that cannot be read, has no header of this form, or has a quote that is
//     never closed is refused and nothing is added.
// New subbasins take the region's default runoff components and no receiving link.
// The project import keeps IDs that are free in the scenario and gives the others the
// next free ones, and carries the connections over under the new IDs; it copies land-use
// areas, runoff components, facility records, names and diagram positions (moved below
// the network already drawn), no results and no point of compliance. The other file is
// read from a copy, so that it is never changed.
// Both imports cut every name to the 60 characters an element name keeps (a note of the
// report says which), and tell the scenario window's tools status label (NetworkHost) what
// they are doing: the file being read, each element added, the drawing; it is cleared
// however the import ends.

#include "network/NetworkEditor.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rainmere::network {

struct ImportReport {
    bool Refused = false;
    std::string Refusal;  // why the file was refused
    int32_t SubbasinsAdded = 0;
    int32_t LinksAdded = 0;
    std::vector<std::string> Rejected;  // "Line n: reason", in line order
    std::vector<std::string> Notes;     // what was accepted with a change

    // The message that tells the user the outcome.
    std::string Text() const;
};

inline constexpr const char* SubbasinImportTitle = "Import Subbasins";
inline constexpr const char* ProjectImportTitle = "Import Rainmere Project";
// The file filter of the subbasin import's open dialog.
inline constexpr const char* SubbasinImportFilter = "CSV (Comma Delimited) (*.csv)";

ImportReport ImportSubbasinCSV(NetworkEditor& editor, const std::string& path);
ImportReport ImportSubbasinText(NetworkEditor& editor, std::string_view text);

// `sourceScenario` 1 or 2: which scenario of the other file is imported.
ImportReport ImportRainmere(NetworkEditor& editor, const std::string& path, int16_t sourceScenario);

}  // namespace rainmere::network
