#pragma once
// The small two-scenario project of the report tests, with results set on the model
// directly: a predeveloped subbasin at the point of compliance; a post-developed
// subbasin and a pond with the point of compliance at its outflow; one season active;
// wetland results; a stored duration comparison.

#include "model/Project.h"
#include "report/ReportDocument.h"

#include <memory>
#include <string>
#include <vector>

namespace rainmere::report::testing {

// The generation date the tests give the report: 27 December 2026 21:05.
OleDate ReportNow();

std::unique_ptr<Project> MakeReportProject();

// Three annual maxima, quantiles (the 10-year one missing), a duration curve and, with
// lp3, log-Pearson estimates (the 25-year one missing), scaled by `scale`.
void SetSeriesResults(FlowStatistics& element, int16_t series, float scale, bool lp3);

// The lines of the document's plain text.
std::vector<std::string> Lines(const ReportDocument& document);
// The paragraphs whose text equals `text`.
std::vector<const Paragraph*> Find(const ReportDocument& document, const std::string& text);

// The text of a golden file of tests/report/golden/.
std::string ReadGolden(const std::string& name);
// With RAINMERE_UPDATE_GOLDEN set, writes the golden file from `text` (to review it by
// hand before it is committed) and returns true.
bool UpdateGolden(const std::string& name, const std::string& text);

}  // namespace rainmere::report::testing
