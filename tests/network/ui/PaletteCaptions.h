#pragma once
// Whether a network editor's palette shows every caption whole: the twelve captions
// (LblLegend(0) to LblLegend(11)) inside the "Objects" frame, a one-line caption on its
// line, a wrapped one ("Vuriraz Bioretention", "Porous Pavement") with each word whole
// and as many lines as its words need.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

namespace rainmere::testing_ui {

inline void ExpectPaletteCaptionsWhole(QWidget& window)
{
    auto* frame = window.findChild<QGroupBox*>("Frame1");
    ASSERT_NE(frame, nullptr);
    for (int k = 0; k <= 11; ++k) {
        auto* caption = window.findChild<QLabel*>(QString("LblLegend(%1)").arg(k));
        ASSERT_NE(caption, nullptr) << k;
        const QString text = caption->text();
        SCOPED_TRACE(text.toStdString());
        const QFontMetrics metrics(caption->font());
        const QRect room = caption->contentsRect();
        const bool wrapped = text == "Vuriraz Bioretention" || text == "Porous Pavement";
        EXPECT_EQ(caption->wordWrap(), wrapped);
        if (wrapped) {
            for (const QString& word : text.split(' '))
                EXPECT_LE(metrics.horizontalAdvance(word), room.width()) << word.toStdString();
            EXPECT_GE(room.height(), caption->heightForWidth(room.width()) - 1);
        } else {
            EXPECT_LE(metrics.horizontalAdvance(text), room.width());
            EXPECT_GE(room.height(), metrics.height());
        }
        // Inside the frame's white area, not under its right edge.
        const QRect inFrame(caption->mapTo(frame, QPoint(0, 0)), caption->size());
        EXPECT_TRUE(frame->contentsRect().contains(inFrame))
            << inFrame.x() << "," << inFrame.y() << " " << inFrame.width() << "x" << inFrame.height() << " in "
            << frame->width();
    }
}

}  // namespace rainmere::testing_ui
