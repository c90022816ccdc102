#pragma once
// The value behind a number box or a table cell: the full-precision value next to the
// rounded text that shows it. As long as the text is the one written for the value,
// reading gives the value itself, so a window opened and accepted without edits stores
// every value bit for bit as loaded; once the user changes the text, reading gives the
// numeric value of the new text.

#include <string>
#include <string_view>

namespace rainmere::editors {

class BoxValue {
public:
    // The box shows `value` in `format`.
    void Set(float value, std::string_view format);
    // The value of the box when it shows `text`.
    float Read(std::string_view text) const;
    // The box is left showing `text`: the value is read, given to `clamp` (which may
    // bound it) and shown again in `format`; returns the new text.
    template <class Clamp>
    const std::string& Leave(std::string_view text, std::string_view format, Clamp clamp)
    {
        Set(clamp(Read(text)), format);
        return shown_;
    }
    const std::string& Leave(std::string_view text, std::string_view format)
    {
        return Leave(text, format, [](float v) { return v; });
    }

    const std::string& Shown() const { return shown_; }
    float Value() const { return value_; }

private:
    float value_ = 0.0f;
    std::string shown_;
    bool set_ = false;
};

}  // namespace rainmere::editors
