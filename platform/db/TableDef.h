#pragma once

#include "platform/db/Value.h"

#include <string>
#include <vector>

namespace rainmere::db {

// One field of a table definition. `size` is the character count of a Text field
// (1..255; 0 means 255) and ignored for the other kinds.
struct Field {
    std::string name;
    Type type = Type::Text;
    int size = 0;
    // A required field refuses Null on Update.
    bool required = false;
    // A Text or Memo field that refuses the empty text ('' stays apart from Null either way).
    bool allowZeroLength = true;
};

// An index over one or more fields. Index names are the program's own and may repeat
// across tables ("PrimaryKey", "Sequential"); the layer keeps them apart.
struct Index {
    std::string name;
    std::vector<std::string> fields;
    bool primary = false;  // implies unique
    bool unique = false;
};

// A table definition: fields in their order, and indexes. Every name consists of
// letters, digits and underscores and starts with a letter; others are refused.
struct TableDef {
    std::string name;
    std::vector<Field> fields;
    std::vector<Index> indexes;

    TableDef& Add(Field field)
    {
        fields.push_back(std::move(field));
        return *this;
    }
    TableDef& Add(Index index)
    {
        indexes.push_back(std::move(index));
        return *this;
    }
    // Field by name, case-insensitive; nullptr when absent.
    const Field* FindField(std::string_view fieldName) const;
};

// Names of tables, fields and indexes: letters, digits, underscore, starting with a
// letter, at most 64 characters.
bool IsValidName(std::string_view name);

}  // namespace rainmere::db
