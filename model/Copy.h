#pragma once
// The copy-link record (link type 0): a link that passes the flow it receives on to
// its downstream element unchanged.

#include "ElementId.h"

#include <cstdint>
#include <string>

namespace rainmere {

class Copy {
public:
    static constexpr const char* NamePrefix = "New Copy ";

    std::string LinkName;
    int16_t NoDownstreamLinks = 1;

    const std::string& ID() const { return id_.Get(); }
    void ID(const std::string& strNew) { id_.Set(strNew); }

    // A copy link has no parameter groups; a copy keeps its creation values.
    void CopyParametersFrom(const Copy&) {}

private:
    ElementId id_;
};

}  // namespace rainmere
