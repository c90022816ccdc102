#include "report/ReportDocument.h"

namespace rainmere::report {

std::string Paragraph::Text() const
{
    std::string text;
    for (const Run& run : Runs)
        text += run.Text;
    return text;
}

std::string ReportDocument::PlainText() const
{
    std::string text;
    for (const Paragraph& paragraph : Paragraphs) {
        text += paragraph.Text();
        text += '\n';
    }
    return text;
}

}  // namespace rainmere::report
