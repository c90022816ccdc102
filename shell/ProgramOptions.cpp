#include "shell/ProgramOptions.h"

#include "shell/ParameterLimits.h"
#include "shell/ReferenceDatabase.h"

#include "model/Project.h"

namespace rainmere::shell {

namespace {

void RequireRow(const db::Recordset& rs, const db::Database& database)
{
    if (rs.Eof())
        throw ReferenceDataError("The table \"" + rs.TableName() + "\" of \"" + database.Path().string() +
                                 "\" has no rows.");
}

}  // namespace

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

    ProjectSettings& st = project.Settings;
    st.StrSizeCheck = strSizeCheck;
    st.StrOrificeCircMinDia = circ;
    st.StrOrificeSlotMinL = slot;
    st.KSatFlag = kSat;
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
