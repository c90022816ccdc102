#pragma once
// The write-once ID every element carries, and the numbering of new subbasin and
// link IDs ("Sub"/"Lnk" followed by the smallest positive number not in use).

#include <cstdint>
#include <span>
#include <string>

namespace rainmere {

// An element's ID: the first write stores the text (also an empty text) and every
// later write is ignored without a message. The mark belongs to the element.
class ElementId {
public:
    const std::string& Get() const { return value_; }
    // Returns true when this write was the first and was stored.
    bool Set(const std::string& strNew)
    {
        if (set_)
            return false;
        value_ = strNew;
        set_ = true;
        return true;
    }
    bool IsSet() const { return set_; }

private:
    std::string value_;
    bool set_ = false;
};

// The number an existing ID carries after its first three characters ("Lnk12" -> 12),
// as a 16-bit integer. Throws ConversionError when that text is not a whole number
// in the 16-bit range.
int16_t IdNumber(const std::string& id);

// The smallest positive number that none of the IDs carries (Count + 1 when 1..Count
// are all taken; 1 for none). Throws ConversionError as IdNumber.
int32_t SmallestFreeIdNumber(std::span<const std::string> ids);

}  // namespace rainmere
