#include "projectfile/schema/ProjectFileCreate.h"

#include "platform/db/Database.h"

#include <system_error>

namespace rainmere::projectfile {
namespace {

db::Type DbType(FieldType type)
{
    switch (type) {
    case FieldType::Boolean:
        return db::Type::Boolean;
    case FieldType::Integer:
        return db::Type::Integer;
    case FieldType::Long:
        return db::Type::Long;
    case FieldType::Single:
        return db::Type::Single;
    case FieldType::Date:
        return db::Type::Date;
    case FieldType::Text:
        return db::Type::Text;
    }
    return db::Type::Text;
}

void CreateTables(db::Database& database, int pass)
{
    db::Transaction transaction(database);
    for (const TableDef& table : ProjectTables()) {
        if (table.CreatePass == pass)
            database.CreateTable(MakeDbTableDef(table));
    }
    transaction.Commit();
}

void RemoveQuietly(const std::filesystem::path& path)
{
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

}  // namespace

db::TableDef MakeDbTableDef(const TableDef& table)
{
    db::TableDef def;
    def.name = std::string(table.Name);
    def.fields.reserve(table.Fields.size());
    for (const FieldDef& field : table.Fields) {
        db::Field f;
        f.name = std::string(field.Name);
        f.type = DbType(field.Type);
        f.size = field.TextSize();
        f.allowZeroLength = true;
        def.fields.push_back(std::move(f));
    }
    if (table.HasIndex()) {
        db::Index index;
        index.name = std::string(SequentialIndexName);
        index.fields.push_back(std::string(table.IndexField));
        def.indexes.push_back(std::move(index));
    }
    return def;
}

void CreateProjFile1(const std::filesystem::path& projectFilePath)
{
    db::Database database = db::Database::Create(projectFilePath);  // refuses an existing file
    try {
        CreateTables(database, 1);
        database.Close();
    } catch (...) {
        database.Close();
        RemoveQuietly(projectFilePath);
        throw;
    }
}

void CreateProjFile2(const std::filesystem::path& projectFilePath)
{
    db::Database database = db::Database::Open(projectFilePath, db::Mode::ReadWrite);
    CreateTables(database, 2);
    database.Close();
}

void CreateProjectFile(const std::filesystem::path& projectFilePath)
{
    CreateProjFile1(projectFilePath);
    try {
        CreateProjFile2(projectFilePath);
    } catch (...) {
        RemoveQuietly(projectFilePath);
        throw;
    }
}

}  // namespace rainmere::projectfile
