#pragma once
// Builds the whole summary report of a project into a document: the banner, the
// project information, the warning while the routing is out of date, the
// precipitation and climate inputs, then the sections in their fixed order. Reads the
// project and changes nothing in it; the window's logic (SummaryReport.h) saves what
// it builds.

#include "model/Project.h"
#include "report/ReportWriter.h"

#include <string>

namespace rainmere::report {

// Clears the writer's document and writes the report into it; `now` is the report's
// generation date and time.
void BuildReport(const Project& project, ReportWriter& w, OleDate now);

// The header of the report, up to and including the HSPF parameter region lines and
// the line that says the default HSPF parameters were used.
void WriteReportHeader(const Project& project, ReportWriter& w, OleDate now);

// The report file of a project file: its path less the last four characters (the
// extension), followed by "RPT.RTF"; empty for a path shorter than four characters.
std::string ReportFilePathOf(const std::string& projectFilePath);
// The part of a path after its last "/" or "\" (the whole path when it has neither).
std::string FileNameOf(const std::string& path);

}  // namespace rainmere::report
