#include "editors/BoxValue.h"

#include "editors/EditorText.h"

namespace rainmere::editors {

void BoxValue::Set(float value, std::string_view format)
{
    value_ = value;
    shown_ = FormatPattern(value, format);
    set_ = true;
}

float BoxValue::Read(std::string_view text) const
{
    if (set_ && text == shown_)
        return value_;
    return static_cast<float>(NumericValue(text));
}

}  // namespace rainmere::editors
