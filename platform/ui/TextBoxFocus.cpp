#include "platform/ui/TextBoxFocus.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace rainmere::widgets {

namespace {

class FocusSelect : public QObject {
public:
    explicit FocusSelect(QLineEdit& box) : QObject(&box), box_(box) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &box_ && event->type() == QEvent::FocusIn)
            SelectFocusText(box_);
        return false;
    }

private:
    QLineEdit& box_;
};

}  // namespace

void SelectAllOnFocus(QLineEdit& box)
{
    box.installEventFilter(new FocusSelect(box));
}

void SelectFocusText(QLineEdit& box)
{
    // After the event: a mouse press that gave the focus would otherwise place the
    // cursor over the selection.
    QTimer::singleShot(0, &box, [&box] { box.setSelection(0, FocusSelectionLength); });
}

}  // namespace rainmere::widgets
