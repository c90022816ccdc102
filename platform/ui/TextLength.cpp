#include "platform/ui/TextLength.h"

#include <QPlainTextEdit>
#include <QTextCursor>

#include <algorithm>

namespace rainmere::widgets {

void LimitLength(QPlainTextEdit& box, int maxLength)
{
    QObject::connect(&box, &QPlainTextEdit::textChanged, &box, [&box, maxLength] {
        QTextDocument* document = box.document();
        // The document counts a paragraph separator after its last block as well.
        const int length = document->characterCount() - 1;
        if (length <= maxLength)
            return;
        const int position = box.textCursor().position();
        QTextCursor cut(document);
        cut.setPosition(maxLength);
        cut.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cut.removeSelectedText();
        QTextCursor at = box.textCursor();
        at.setPosition(std::min(position, maxLength));
        box.setTextCursor(at);
    });
}

}  // namespace rainmere::widgets
