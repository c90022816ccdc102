#include "ElementId.h"

#include "ModelErrors.h"

#include <vector>

namespace rainmere {

int16_t IdNumber(const std::string& id)
{
    if (id.size() <= 3) {
        throw ConversionError("ID \"" + id + "\" has no number after its first three characters");
    }
    int32_t value = 0;
    for (size_t i = 3; i < id.size(); ++i) {
        const char c = id[i];
        if (c < '0' || c > '9') {
            throw ConversionError("ID \"" + id + "\" does not end in a whole number");
        }
        value = value * 10 + (c - '0');
        if (value > INT16_MAX) {
            throw ConversionError("ID \"" + id + "\" carries a number above 32767");
        }
    }
    return static_cast<int16_t>(value);
}

int32_t SmallestFreeIdNumber(std::span<const std::string> ids)
{
    const size_t n = ids.size();
    // taken[i] tells whether i (1..n) is used; numbers above n cannot be the answer.
    std::vector<bool> taken(n + 1, false);
    for (const std::string& id : ids) {
        const int32_t number = IdNumber(id);
        if (number >= 1 && static_cast<size_t>(number) <= n)
            taken[static_cast<size_t>(number)] = true;
    }
    for (size_t i = 1; i <= n; ++i) {
        if (!taken[i])
            return static_cast<int32_t>(i);
    }
    return static_cast<int32_t>(n) + 1;
}

}  // namespace rainmere
