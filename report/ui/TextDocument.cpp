#include "report/ui/TextDocument.h"

#include <QColor>
#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <cmath>

namespace rainmere::report::ui {

namespace {

// Layout units of a QTextDocument are pixels at 96 per inch.
constexpr double PixelsPerTwip = 96.0 / TwipsPerInch;
constexpr double PixelsPerPoint = 96.0 / 72.0;

QTextBlockFormat BlockFormat(const Paragraph& p)
{
    QTextBlockFormat format;
    format.setAlignment(p.Alignment == AlignCentre ? Qt::AlignHCenter : Qt::AlignLeft);
    format.setLeftMargin(p.IndentPoints * PixelsPerPoint);
    QList<QTextOption::Tab> tabs;
    for (int stop : p.TabStopsTwips)
        tabs.append(QTextOption::Tab(stop * PixelsPerTwip, QTextOption::LeftTab));
    format.setTabPositions(tabs);
    return format;
}

QTextCharFormat CharFormat(const report::Run& run)
{
    QTextCharFormat format;
    format.setFontFamilies({QString::fromStdString(run.FontName)});
    format.setFontPointSize(run.FontSize);
    format.setFontWeight(run.Bold ? QFont::Bold : QFont::Normal);
    format.setForeground(QColor(RedOf(run.Color), GreenOf(run.Color), BlueOf(run.Color)));
    return format;
}

}  // namespace

void FillTextDocument(const ReportDocument& document, QTextDocument& target)
{
    target.clear();
    QTextCursor cursor(&target);
    cursor.beginEditBlock();
    bool first = true;
    for (const Paragraph& p : document.Paragraphs) {
        const QTextCharFormat blockChars = p.Runs.empty() ? QTextCharFormat() : CharFormat(p.Runs.front());
        if (first) {
            cursor.setBlockFormat(BlockFormat(p));
            cursor.setBlockCharFormat(blockChars);
            first = false;
        } else {
            cursor.insertBlock(BlockFormat(p), blockChars);
        }
        for (const report::Run& run : p.Runs)
            if (!run.Text.empty())
                cursor.insertText(QString::fromStdString(run.Text), CharFormat(run));
    }
    cursor.endEditBlock();
    target.setModified(false);
}

ReportDocument FromTextDocument(const QTextDocument& source)
{
    ReportDocument document;
    for (QTextBlock block = source.begin(); block.isValid(); block = block.next()) {
        Paragraph p;
        const QTextBlockFormat format = block.blockFormat();
        p.Alignment = (format.alignment() & Qt::AlignHCenter) ? AlignCentre : AlignLeft;
        p.IndentPoints = static_cast<std::int16_t>(std::lround(format.leftMargin() / PixelsPerPoint));
        for (const QTextOption::Tab& tab : format.tabPositions())
            p.TabStopsTwips.push_back(static_cast<int>(std::lround(tab.position / PixelsPerTwip)));
        auto runOf = [](const QTextCharFormat& f, const QString& text) {
            report::Run run;
            run.Text = text.toStdString();
            const QStringList families = f.fontFamilies().toStringList();
            if (!families.isEmpty())
                run.FontName = families.front().toStdString();
            if (f.fontPointSize() > 0)
                run.FontSize = static_cast<std::int16_t>(std::lround(f.fontPointSize()));
            run.Bold = f.fontWeight() >= QFont::Bold;
            const QColor c = f.foreground().color();
            run.Color = static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8) |
                        (static_cast<std::uint32_t>(c.blue()) << 16);
            return run;
        };
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid())
                p.Runs.push_back(runOf(fragment.charFormat(), fragment.text()));
        }
        if (p.Runs.empty())
            p.Runs.push_back(runOf(block.charFormat(), QString()));
        document.Paragraphs.push_back(std::move(p));
    }
    return document;
}

}  // namespace rainmere::report::ui
