// A program folder of its own with a small region database holding the option tables,
// for the options dialog's tests.
#pragma once

#include "shell/StartUp.h"

#include "model/Project.h"
#include "platform/db/Database.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace rainmere::testing_ui {

inline std::filesystem::path OptionsProgramFolder(Project& project, const std::string& name)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(testing::TempDir()) / ("options_" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    db::Database d = db::Database::Create(folder / "ZunRegions.mdb");
    db::TableDef sizes;
    sizes.name = "StructureMinimumSizes";
    sizes.Add(db::Field{"StrSizeCheck", db::Type::Integer})
        .Add(db::Field{"StrOrificeCircMinDia", db::Type::Single})
        .Add(db::Field{"StrOrificeSlotMinL", db::Type::Single});
    d.CreateTable(sizes);
    db::TableDef options;
    options.name = "Options";
    options.Add(db::Field{"KSatFlag", db::Type::Integer}).Add(db::Field{"DualClimateEnable", db::Type::Boolean});
    d.CreateTable(options);
    db::TableDef soils;
    soils.name = "BioretentionVADDefaultSoils";
    soils.Add(db::Field{"BioVADSoilIdxDef", db::Type::Integer}).Add(db::Field{"BioVADSoilNameDef", db::Type::Text});
    for (const char* f :
         {"BioVADsoilMoistureDef", "BioVADsoilWiltPointDef", "BioVADsoilPorosityDef", "BioVADsoilVGnDef",
          "BioVADsoilKsatDef", "BioVADsoilAlphaDef", "BioVADsoilLambdaDef", "BioVADsoilBPHDef"})
        soils.Add(db::Field{f, db::Type::Single});
    d.CreateTable(soils);
    db::Recordset rs = d.OpenRecordset("StructureMinimumSizes");
    rs.AddNew();
    rs.Set("StrSizeCheck", std::int16_t{1});
    rs.Set("StrOrificeCircMinDia", 0.5f);
    rs.Set("StrOrificeSlotMinL", 0.25f);
    rs.Update();
    db::Recordset op = d.OpenRecordset("Options");
    op.AddNew();
    op.Set("KSatFlag", std::int16_t{0});
    op.Set("DualClimateEnable", true);
    op.Update();
    d.Close();
    project.Settings.ProgramFolder = shell::WithTrailingSeparator(folder);
    project.Settings.DataDir = project.Settings.ProgramFolder;
    return folder;
}

// The first row's values of the two option tables of a database file.
struct StoredOptions {
    int strSizeCheck = 0;
    float circ = 0, slot = 0;
    int kSat = 0;
};
inline StoredOptions ReadStoredOptions(const std::filesystem::path& file)
{
    db::Database d = db::Database::Open(file, db::Mode::ReadOnly);
    db::Recordset rs = d.OpenRecordset("StructureMinimumSizes");
    db::Recordset op = d.OpenRecordset("Options");
    return {rs.Field("StrSizeCheck").AsInteger(), rs.Field("StrOrificeCircMinDia").AsSingle(),
            rs.Field("StrOrificeSlotMinL").AsSingle(), op.Field("KSatFlag").AsInteger()};
}

}  // namespace rainmere::testing_ui
