#pragma once
// Opening the two reference databases and reading them safely.
//
// The region database "ZunRegions.mdb" and the user precipitation database
// "ZunUserData.mdb" sit in the program folder. Every reader opens the file itself,
// reads and closes it before returning. Both are opened read-only, except by the
// options dialog, which rewrites the first rows of StructureMinimumSizes and Options.
//
// Table names that come from the data (series tables, parameter and state sets) are
// accepted only when they name a table of that same file; the database layer quotes
// every name it is given.

#include "model/ProjectSettings.h"
#include "shell/ParameterLimits.h"

#include "platform/db/Database.h"

#include <filesystem>
#include <stdexcept>
#include <string>

namespace rainmere::prompt {
class Prompter;
}

namespace rainmere::shell {

enum class ReferenceDb { Regions, User };

// A reference database, table, field or row that is missing, locked or damaged. The
// message names the file and what is missing.
class ReferenceDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::filesystem::path ReferencePath(const ProjectSettings& settings, ReferenceDb which);

// Opens the database; a missing, locked or damaged file becomes ReferenceDataError.
db::Database OpenReference(const ProjectSettings& settings, ReferenceDb which, db::Mode mode = db::Mode::ReadOnly);

// `name` when it is a table of the open file, else ReferenceDataError naming the file
// and the name (what `purpose` says the name was for).
std::string CheckedTableName(const db::Database& database, const std::string& name, const std::string& purpose);

// A recordset over a table that must exist, with the fields that must be there.
db::Recordset OpenCheckedTable(db::Database& database, const std::string& table,
                               std::initializer_list<const char*> requiredFields);
// The same checks and messages, for a reader that does not need a recordset.
void CheckTableFields(db::Database& database, const std::string& table,
                      std::initializer_list<const char*> requiredFields);

// The value of a Single field of the current row when it lies within `range`, else
// ReferenceDataError naming the file, table, field and value (a value that is no
// number fails as the database layer fails it).
float CheckedSingle(const db::Database& database, const db::Recordset& rs, const char* field, const ValueRange& range);

// Title of the message that reports a reference-data failure.
inline constexpr const char* ReferenceErrorTitle = "Reference Database Error";
// Shows the failure (critical box); the program stays usable.
void ShowReferenceError(prompt::Prompter& prompter, const std::exception& error);

}  // namespace rainmere::shell
