#include "shell/ReferenceDatabase.h"

#include "shell/ParameterLimits.h"

#include <cmath>
#include <sstream>

#include "platform/db/TableDef.h"
#include "platform/prompt/Prompter.h"

#include <system_error>

namespace rainmere::shell {

std::filesystem::path ReferencePath(const ProjectSettings& settings, ReferenceDb which)
{
    return std::filesystem::path(settings.ProgramFolder) /
           (which == ReferenceDb::Regions ? settings.RegionsDBName : settings.UserDBName);
}

db::Database OpenReference(const ProjectSettings& settings, ReferenceDb which, db::Mode mode)
{
    const std::filesystem::path path = ReferencePath(settings, which);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        throw ReferenceDataError("The reference database \"" + path.string() + "\" was not found.");
    try {
        return db::Database::Open(path, mode);
    } catch (const db::DbError& e) {
        throw ReferenceDataError("The reference database \"" + path.string() +
                                 "\" cannot be opened (it may be damaged or in use by another program).\r\n" +
                                 e.what());
    }
}

std::string CheckedTableName(const db::Database& database, const std::string& name, const std::string& purpose)
{
    if (db::IsValidName(name)) {
        for (const std::string& t : database.TableNames())
            if (t == name)
                return name;
    }
    throw ReferenceDataError("The " + purpose + " \"" + name + "\" is not a table of \"" + database.Path().string() +
                             "\".");
}

db::Recordset OpenCheckedTable(db::Database& database, const std::string& table,
                               std::initializer_list<const char*> requiredFields)
{
    CheckTableFields(database, table, requiredFields);
    return database.OpenRecordset(table);
}

void CheckTableFields(db::Database& database, const std::string& table,
                      std::initializer_list<const char*> requiredFields)
{
    if (!database.HasTable(table))
        throw ReferenceDataError("The table \"" + table + "\" is missing from \"" + database.Path().string() + "\".");
    const db::TableDef def = database.Definition(table);
    for (const char* f : requiredFields)
        if (def.FindField(f) == nullptr)
            throw ReferenceDataError("The field \"" + std::string(f) + "\" is missing from table \"" + table +
                                     "\" of \"" + database.Path().string() + "\".");
}

float CheckedSingle(const db::Database& database, const db::Recordset& rs, const char* field, const ValueRange& range)
{
    const float v = rs.Field(field).AsSingle();
    if (std::isfinite(v) && range.Holds(v))
        return v;
    const auto bound = [](double b) {
        std::ostringstream text;
        text << b;
        return text.str();
    };
    std::ostringstream value;
    value << v;
    throw ReferenceDataError("The value " + value.str() + " of field \"" + field + "\" in table \"" + rs.TableName() +
                             "\" of \"" + database.Path().string() + "\" is outside its range " + bound(range.Min) +
                             " to " + bound(range.Max) + ".");
}

void ShowReferenceError(prompt::Prompter& prompter, const std::exception& error)
{
    prompter.Show(std::string(error.what()) + "\r\nThe program goes on without this data.", ReferenceErrorTitle,
                  prompt::Icon::Critical);
}

}  // namespace rainmere::shell
