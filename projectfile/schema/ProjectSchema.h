// The layout of a project file: every table, its fields in order, their types and
// text sizes, and the one index of each table. The creator, the writer and the
// reader all take table and field names from here and nowhere else.
#pragma once

#include <span>
#include <string_view>

namespace rainmere::projectfile {

// Field types of the layout; the values are the database engine's type codes.
enum class FieldType : int {
    Boolean = 1,
    Integer = 3,  // 16-bit signed
    Long = 4,     // 32-bit signed
    Single = 6,   // 32-bit float
    Date = 8,
    Text = 10,
};

// Length of a Text field created without a length of its own.
inline constexpr int DefaultTextSize = 50;
// Length of the name and description fields: the editors accept names of 60
// characters and a pasted copy puts "Copy of " in front, the wetland descriptions
// add ", Outflow"; the engine's largest Text length keeps every one of them whole.
inline constexpr int NameTextSize = 255;

// Length of the project name: the 200 characters its box takes (files made before
// hold 80 and still open; the writer widens the field at the next save).
inline constexpr int ProjectNameTextSize = 200;

// Name of the one index that every indexed table has.
inline constexpr std::string_view SequentialIndexName = "Sequential";

struct FieldDef {
    std::string_view Name;
    FieldType Type;
    int Size = 0;  // Text only; 0 means DefaultTextSize

    constexpr int TextSize() const { return Type != FieldType::Text ? 0 : (Size > 0 ? Size : DefaultTextSize); }
};

struct TableDef {
    std::string_view Name;
    int CreatePass;               // 1: CreateProjFile1, 2: CreateProjFile2
    std::string_view IndexField;  // empty: the table has no index
    std::span<const FieldDef> Fields;

    bool HasIndex() const { return !IndexField.empty(); }
    // Position of a field in Fields, or -1.
    int FieldIndex(std::string_view fieldName) const;
};

// The 79 tables in creation order.
std::span<const TableDef> ProjectTables();

// A table by name, or nullptr.
const TableDef* FindProjectTable(std::string_view name);

// The length of a Text field of the layout (0 when there is no such Text field), for
// the boxes that edit what it keeps.
int ProjectTextSize(std::string_view tableName, std::string_view fieldName);

// Number of tables made by each creation pass.
inline constexpr int TablesOfPass1 = 46;
inline constexpr int TablesOfPass2 = 33;

}  // namespace rainmere::projectfile
