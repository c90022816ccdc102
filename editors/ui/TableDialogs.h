#pragma once
// What the table dialogs share: the Edit menu with "&Copy" (Ctrl+C, where the dialog
// has one) and "&Paste" (Ctrl+V) between the clipboard and the dialog's table control.

#include "editors/ui/EditableTable.h"

class QDialog;
class QLineEdit;
class QVBoxLayout;

namespace rainmere::editors::ui {

// Adds the Edit menu over `layout` of `dialog`, serving `table`.
void AddEditMenu(QDialog& dialog, QVBoxLayout& layout, EditableTable& table, bool withCopy);
// The label "Structure Name" (Label3) and the name box TxtStrName of at most 60
// characters, added to `layout`.
QLineEdit* AddNameBox(QDialog& dialog, QVBoxLayout& layout);
// The "Ok" and "Cancel" buttons at the bottom right, objectNames CmdOk and CmdCancel:
// under `layout`, or in an element editor below its scrolling body (EditorWindow::Foot).
void AddOkCancel(QDialog& dialog, QVBoxLayout& layout);

}  // namespace rainmere::editors::ui
