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
        // After the event: a mouse press that gave the focus would otherwise place the
        // cursor over the selection.
        if (watched == &box_ && event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, &box_, [this] { box_.setSelection(0, FocusSelectionLength); });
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

}  // namespace rainmere::widgets
