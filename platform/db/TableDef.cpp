#include "platform/db/TableDef.h"

#include "platform/db/DbInternal.h"

#include <cctype>

namespace rainmere::db {

bool IsValidName(std::string_view name)
{
    if (name.empty() || name.size() > 64)
        return false;
    if (!std::isalpha(static_cast<unsigned char>(name.front())))
        return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_'))
            return false;
    return true;
}

const Field* TableDef::FindField(std::string_view fieldName) const
{
    for (const Field& f : fields)
        if (detail::NoCaseEqual{}(f.name, fieldName))
            return &f;
    return nullptr;
}

}  // namespace rainmere::db
