#include "shell/ProgramOptions.h"

#include "shell/ParameterLimits.h"
#include "shell/ReferenceDatabase.h"

#include "model/Project.h"

#include "platform/settings/SettingsStore.h"

#include <unistd.h>

#include <optional>
#include <system_error>

namespace rainmere::shell {

namespace {

void RequireRow(const db::Recordset& rs, const db::Database& database)
{
    if (rs.Eof())
        throw ReferenceDataError("The table \"" + rs.TableName() + "\" of \"" + database.Path().string() +
                                 "\" has no rows.");
}

struct UserOptions {
    StructureMinimums minimums;
    std::int16_t kSatFlag = 0;
};

// The per-user copy's values; nothing when there is no copy or it cannot be read.
std::optional<UserOptions> ReadUserOptions()
{
    const std::filesystem::path path = UserOptionsPath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return std::nullopt;
    try {
        db::Database database = db::Database::Open(path, db::Mode::ReadOnly);
        db::Recordset sizes = OpenCheckedTable(database, "StructureMinimumSizes",
                                               {"StrSizeCheck", "StrOrificeCircMinDia", "StrOrificeSlotMinL"});
        db::Recordset options = OpenCheckedTable(database, "Options", {"KSatFlag"});
        if (sizes.Eof() || options.Eof())
            return std::nullopt;
        UserOptions u;
        u.minimums.StrSizeCheck = sizes.Field("StrSizeCheck").AsInteger();
        u.minimums.StrOrificeCircMinDia = sizes.Field("StrOrificeCircMinDia").AsSingle();
        u.minimums.StrOrificeSlotMinL = sizes.Field("StrOrificeSlotMinL").AsSingle();
        u.kSatFlag = options.Field("KSatFlag").AsInteger();
        return u;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Writes a fresh per-user copy under a temporary name and puts it in place whole.
void WriteUserOptions(const StructureMinimums& m, std::int16_t kSatFlag)
{
    const std::filesystem::path path = UserOptionsPath();
    const std::filesystem::path temp = path.string() + ".tmp";
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::remove(temp, ec);
    {
        db::Database database = db::Database::Create(temp);
        db::TableDef sizes;
        sizes.name = "StructureMinimumSizes";
        sizes.Add(db::Field{"StrSizeCheck", db::Type::Integer})
            .Add(db::Field{"StrOrificeCircMinDia", db::Type::Single})
            .Add(db::Field{"StrOrificeSlotMinL", db::Type::Single});
        db::TableDef options;
        options.name = "Options";
        options.Add(db::Field{"KSatFlag", db::Type::Integer});
        db::Transaction tx(database);
        database.CreateTable(sizes);
        database.CreateTable(options);
        db::Recordset rs = database.OpenRecordset("StructureMinimumSizes");
        rs.AddNew();
        rs.Set("StrSizeCheck", m.StrSizeCheck);
        rs.Set("StrOrificeCircMinDia", m.StrOrificeCircMinDia);
        rs.Set("StrOrificeSlotMinL", m.StrOrificeSlotMinL);
        rs.Update();
        db::Recordset op = database.OpenRecordset("Options");
        op.AddNew();
        op.Set("KSatFlag", kSatFlag);
        op.Update();
        tx.Commit();
        database.Close();
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        throw ReferenceDataError("The options could not be stored in \"" + path.string() + "\".");
    }
}

}  // namespace

std::filesystem::path UserOptionsPath()
{
    return settings::SettingsStore::UserConfigFolder() / "ZunUserOptions.mdb";
}

bool RegionDatabaseWritable(const Project& project)
{
    const std::filesystem::path path = ReferencePath(project.Settings, ReferenceDb::Regions);
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    return ::access(path.c_str(), W_OK) == 0 && ::access(folder.c_str(), W_OK) == 0;
}

OptionsStore ApplyProgramOptions(Project& project, const StructureMinimums& m, std::int16_t kSatFlag,
                                 bool regionWritable)
{
    if (regionWritable) {
        try {
            SaveProgramOptions(project, m, kSatFlag);
            std::error_code ec;
            std::filesystem::remove(UserOptionsPath(), ec);
            return OptionsStore::RegionDatabase;
        } catch (const std::exception&) {
            // Locked or refused: the values are kept for this user instead.
        }
    }
    project.Settings.StrSizeCheck = m.StrSizeCheck;
    project.Settings.StrOrificeCircMinDia = m.StrOrificeCircMinDia;
    project.Settings.StrOrificeSlotMinL = m.StrOrificeSlotMinL;
    project.Settings.KSatFlag = kSatFlag;
    WriteUserOptions(m, kSatFlag);
    return OptionsStore::UserCopy;
}

void LoadProgramOptions(Project& project)
{
    db::Database database = OpenReference(project.Settings, ReferenceDb::Regions);

    db::Recordset sizes = OpenCheckedTable(database, "StructureMinimumSizes",
                                           {"StrSizeCheck", "StrOrificeCircMinDia", "StrOrificeSlotMinL"});
    RequireRow(sizes, database);
    const std::int16_t strSizeCheck = sizes.Field("StrSizeCheck").AsInteger();
    // Minimum sizes are sizes: not below 0.
    constexpr ValueRange size{0.0, Unbounded};
    const float circ = CheckedSingle(database, sizes, "StrOrificeCircMinDia", size);
    const float slot = CheckedSingle(database, sizes, "StrOrificeSlotMinL", size);

    db::Recordset options = OpenCheckedTable(database, "Options", {"KSatFlag", "DualClimateEnable"});
    RequireRow(options, database);
    const std::int16_t kSat = options.Field("KSatFlag").AsInteger();
    const bool dual = options.Field("DualClimateEnable").AsBoolean();

    db::Recordset soilRs =
        OpenCheckedTable(database, "BioretentionVADDefaultSoils",
                         {"BioVADSoilIdxDef", "BioVADSoilNameDef", "BioVADsoilMoistureDef", "BioVADsoilWiltPointDef",
                          "BioVADsoilPorosityDef", "BioVADsoilVGnDef", "BioVADsoilKsatDef", "BioVADsoilAlphaDef",
                          "BioVADsoilLambdaDef", "BioVADsoilBPHDef"});
    SoilLibrary soils;
    for (soilRs.MoveFirst(); !soilRs.Eof(); soilRs.MoveNext()) {
        BioSoil s;
        s.BioSoilIdx = soilRs.Field("BioVADSoilIdxDef").AsInteger();
        s.BioSoilName = soilRs.Field("BioVADSoilNameDef").AsText();
        s.BiosoilMoisture = soilRs.Field("BioVADsoilMoistureDef").AsSingle();
        s.BiosoilWiltPoint = soilRs.Field("BioVADsoilWiltPointDef").AsSingle();
        s.BioSoilPorosity = soilRs.Field("BioVADsoilPorosityDef").AsSingle();
        s.BiosoilVGn = soilRs.Field("BioVADsoilVGnDef").AsSingle();
        s.BiosoilKsat = soilRs.Field("BioVADsoilKsatDef").AsSingle();
        s.BiosoilAlpha = soilRs.Field("BioVADsoilAlphaDef").AsSingle();
        s.BiosoilLambda = soilRs.Field("BioVADsoilLambdaDef").AsSingle();
        s.BiosoilBPH = soilRs.Field("BioVADsoilBPHDef").AsSingle();
        soils.push_back(std::move(s));
    }
    database.Close();

    const std::optional<UserOptions> user = ReadUserOptions();
    ProjectSettings& st = project.Settings;
    st.StrSizeCheck = user ? user->minimums.StrSizeCheck : strSizeCheck;
    st.StrOrificeCircMinDia = user ? user->minimums.StrOrificeCircMinDia : circ;
    st.StrOrificeSlotMinL = user ? user->minimums.StrOrificeSlotMinL : slot;
    st.KSatFlag = user ? user->kSatFlag : kSat;
    st.DualClimateEnable = dual ? VbTrue : VbFalse;
    project.Context().DefaultSoils = std::move(soils);
}

void SaveProgramOptions(Project& project, const StructureMinimums& m, std::int16_t kSatFlag)
{
    // The values apply to this session even when the file cannot be written.
    project.Settings.StrSizeCheck = m.StrSizeCheck;
    project.Settings.StrOrificeCircMinDia = m.StrOrificeCircMinDia;
    project.Settings.StrOrificeSlotMinL = m.StrOrificeSlotMinL;
    project.Settings.KSatFlag = kSatFlag;
    db::Database database = OpenReference(project.Settings, ReferenceDb::Regions, db::Mode::ReadWrite);
    db::Recordset sizes = OpenCheckedTable(database, "StructureMinimumSizes",
                                           {"StrSizeCheck", "StrOrificeCircMinDia", "StrOrificeSlotMinL"});
    RequireRow(sizes, database);
    db::Recordset options = OpenCheckedTable(database, "Options", {"KSatFlag"});
    RequireRow(options, database);
    {
        db::Transaction tx(database);
        sizes.Edit();
        sizes.Set("StrSizeCheck", m.StrSizeCheck);
        sizes.Set("StrOrificeCircMinDia", m.StrOrificeCircMinDia);
        sizes.Set("StrOrificeSlotMinL", m.StrOrificeSlotMinL);
        sizes.Update();
        options.Edit();
        options.Set("KSatFlag", kSatFlag);
        options.Update();
        tx.Commit();
    }
    database.Close();
}

}  // namespace rainmere::shell
