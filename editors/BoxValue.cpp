#include "editors/BoxValue.h"

#include "editors/EditorText.h"

namespace rainmere::editors {

void BoxValue::Set(float value, std::string_view format)
{
    value_ = value;
    shown_ = FormatPattern(value, format);
    set_ = true;
    typed_ = false;
}

float BoxValue::Typed(std::string_view text)
{
    return SingleValue(text);
}

float BoxValue::Read(std::string_view text, std::string_view format) const
{
    if (Untouched(text))
        return value_;
    return keepTyped_ ? Typed(text) : AsShown(Typed(text), format);
}

}  // namespace rainmere::editors
