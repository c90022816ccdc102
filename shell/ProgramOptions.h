#pragma once
// The program options kept in the region database: structure minimum sizes, the
// conductivity unit, the separate-climate switch and the bioretention soil library.

#include <cstdint>
#include <filesystem>

namespace rainmere {
class Project;
}

namespace rainmere::shell {

// Reads StructureMinimumSizes (first row), Options (first row) and
// BioretentionVADDefaultSoils (every row, in table order) into the project settings
// and the model's soil library; the per-user copy of the two option tables, where there
// is one, takes precedence over the region database's (a damaged copy is passed over).
// Throws ReferenceDataError or db::DbError; on a failure nothing has been changed.
void LoadProgramOptions(Project& project);

// The options dialog's Apply: rewrites the first rows of StructureMinimumSizes and
// Options in the region database (the only writes to a reference database).
struct StructureMinimums {
    std::int16_t StrSizeCheck = 1;
    float StrOrificeCircMinDia = 0.5f;
    float StrOrificeSlotMinL = 0.25f;
};
void SaveProgramOptions(Project& project, const StructureMinimums& minimums, std::int16_t kSatFlag);

// An installed program's folder may be read-only: then the two option tables go into a
// per-user copy, "ZunUserOptions.mdb" in the user's config folder, which the program
// reads first from then on.
std::filesystem::path UserOptionsPath();
// Whether the region database and its folder (for SQLite's journal) can be written.
bool RegionDatabaseWritable(const Project& project);

enum class OptionsStore { RegionDatabase, UserCopy };
// Apply's write: into the region database when `regionWritable` and the write succeeds
// (a per-user copy is then removed, so that it no longer shadows the file), otherwise
// into the per-user copy. The values apply to this session in any case. Throws
// ReferenceDataError or db::DbError when neither can be written.
OptionsStore ApplyProgramOptions(Project& project, const StructureMinimums& minimums, std::int16_t kSatFlag,
                                 bool regionWritable);

}  // namespace rainmere::shell
