#pragma once
// Element names keep at most 60 characters, however the element is named (an editor's box,
// an import); a longer text is cut, never in the middle of a UTF-8 character.

#include <cstddef>
#include <string>

namespace rainmere {

inline constexpr std::size_t ElementNameLength = 60;

// The first `count` characters of UTF-8 text (the whole text when it is not longer).
inline std::string FirstCharacters(const std::string& s, std::size_t count)
{
    std::size_t seen = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A character starts at every byte that is not a UTF-8 continuation byte.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && seen++ == count)
            return s.substr(0, i);
    }
    return s;
}

// The characters of UTF-8 text (its bytes but the continuation bytes).
inline std::size_t CharacterCount(const std::string& s)
{
    std::size_t n = 0;
    for (const char c : s)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// The name of a pasted or copied element: "Copy of " followed by the source's name, cut to
// ElementNameLength characters, so that a copy of a copy never outgrows the name's field.
inline std::string CopyName(const std::string& sourceName)
{
    return FirstCharacters("Copy of " + sourceName, ElementNameLength);
}

}  // namespace rainmere
