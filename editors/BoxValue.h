#pragma once
// The value behind a number box: the full-precision value next to the rounded text that
// shows it. As long as the text is the one written for the value, reading gives the
// value itself, so a window opened and accepted without edits stores every value bit
// for bit as loaded. Once the user changes the text, the value is the one the box shows
// for it: the numeric value of the text rounded to the box's format (1.2345 typed in a
// "0.00" box is 1.23), so that what the user sees is what the program computes with.

#include "editors/EditorText.h"

#include <string>
#include <string_view>

namespace rainmere::editors {

class BoxValue {
public:
    // Where the editor keeps the number typed (its working value is what the user typed,
    // the box only shows it rounded): a typed value is kept in full; left once more, the
    // box is read as it shows it. Off by default: the value is the one the box shows.
    void KeepTypedNumber(bool on) { keepTyped_ = on; }
    // The box shows `value` in `format` (a value of the record, kept with its bits).
    void Set(float value, std::string_view format);
    // The value of the box when it shows `text` and is left in `format`.
    float Read(std::string_view text, std::string_view format) const;
    // The box is left showing `text`: the value is read, given to `clamp` (which may
    // bound it) and shown again in `format`; returns the new text. An untouched value
    // that the clamp keeps keeps its bits, unless the user typed it: a typed value shown
    // in a new format is kept as that format shows it.
    template <class Clamp>
    const std::string& Leave(std::string_view text, std::string_view format, Clamp clamp)
    {
        const bool untouched = Untouched(text);
        const float read = untouched ? value_ : Typed(text);
        const float bounded = clamp(read);
        const bool kept = untouched && bounded == read && !typed_;
        const bool typed = typed_ || !untouched || bounded != read;
        Set(kept ? value_ : (keepTyped_ && !untouched ? bounded : AsShown(bounded, format)), format);
        typed_ = typed;
        return shown_;
    }
    const std::string& Leave(std::string_view text, std::string_view format)
    {
        return Leave(text, format, [](float v) { return v; });
    }

    const std::string& Shown() const { return shown_; }
    float Value() const { return value_; }
    // The box still shows the text written for its value (nothing typed since).
    bool Untouched(std::string_view text) const { return set_ && text == shown_; }

private:
    static float Typed(std::string_view text);

    float value_ = 0.0f;
    std::string shown_;
    bool set_ = false;
    bool typed_ = false;  // the value came from the user's text, not from Set
    bool keepTyped_ = false;
};

}  // namespace rainmere::editors
