#pragma once
// The length limit of a text box of several lines: QPlainTextEdit has no maximum length of
// its own, as QLineEdit has.

class QPlainTextEdit;

namespace rainmere::widgets {

// Makes `box` hold at most `maxLength` characters, typed or pasted: whatever goes beyond
// is cut off at once, so that the box never shows more than its field keeps.
void LimitLength(QPlainTextEdit& box, int maxLength);

}  // namespace rainmere::widgets
