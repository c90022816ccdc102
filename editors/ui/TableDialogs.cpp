#include "editors/ui/TableDialogs.h"

#include "editors/EditorText.h"
#include "editors/ui/EditorWindow.h"

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace rainmere::editors::ui {

void AddEditMenu(QDialog& dialog, QVBoxLayout& layout, EditableTable& table, bool withCopy)
{
    auto* bar = new QMenuBar(&dialog);
    QMenu* menu = bar->addMenu("Edit");
    menu->setObjectName("mnuEdit");
    if (withCopy) {
        QAction* copy = menu->addAction("&Copy");
        copy->setObjectName("mnuEditCopy");
        copy->setShortcut(QKeySequence("Ctrl+C"));
        QObject::connect(copy, &QAction::triggered, &dialog, [&table] {
            QClipboard* clipboard = QGuiApplication::clipboard();
            clipboard->clear();
            std::string text;
            table.CopyData(text);
            clipboard->setText(QString::fromStdString(text));
        });
    }
    QAction* paste = menu->addAction("&Paste");
    paste->setObjectName("mnuEditPaste");
    paste->setShortcut(QKeySequence("Ctrl+V"));
    QObject::connect(paste, &QAction::triggered, &dialog,
                     [&table] { table.PasteData(QGuiApplication::clipboard()->text().toStdString()); });
    layout.setMenuBar(bar);
}

QLineEdit* AddNameBox(QDialog& dialog, QVBoxLayout& layout)
{
    auto* label = new QLabel("Structure Name", &dialog);
    label->setObjectName("Label3");
    auto* name = new QLineEdit(&dialog);
    name->setObjectName("TxtStrName");
    name->setMaxLength(NameLength);
    layout.addWidget(label);
    layout.addWidget(name);
    return name;
}

void AddOkCancel(QDialog& dialog, QVBoxLayout& layout)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* ok = new QPushButton("Ok", &dialog);
    ok->setObjectName("CmdOk");
    ok->setAutoDefault(false);
    auto* cancel = new QPushButton("Cancel", &dialog);
    cancel->setObjectName("CmdCancel");
    cancel->setAutoDefault(false);
    row->addWidget(ok);
    row->addWidget(cancel);
    // An element editor keeps them below its scrolling body, always in view.
    auto* editor = qobject_cast<EditorWindow*>(&dialog);
    QVBoxLayout* foot = editor ? editor->Foot() : nullptr;
    (foot ? *foot : layout).addLayout(row);
}

}  // namespace rainmere::editors::ui
