#pragma once
// The report's document model in a QTextDocument and back: one text block per
// paragraph with its alignment, left indent and tab stops, one fragment per run with
// its face, size, bold and colour. The window shows the report through the first and
// saves text the user changed through the second and the RTF writer.

#include "report/ReportDocument.h"

class QTextDocument;

namespace rainmere::report::ui {

// Replaces the contents of `target` with the document.
void FillTextDocument(const ReportDocument& document, QTextDocument& target);

// The paragraphs and runs of a QTextDocument (as the user may have changed it).
ReportDocument FromTextDocument(const QTextDocument& source);

}  // namespace rainmere::report::ui
