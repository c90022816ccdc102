// The reader's tables: the common way of reading one table of the project file (rows in
// the order of its index, fields converted to their targets, a step that fails skipped
// and the read going on), and one procedure per table block.
#pragma once

#include "platform/db/Database.h"
#include "platform/prompt/Prompter.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rainmere {
class Project;
class RainmereClass;
}  // namespace rainmere

namespace rainmere::projectfile {

// Thresholds of the fix-ups of older files, taken as the single-precision values.
inline constexpr float FixImplndComponentsBelow = 4.4f;
inline constexpr float RunoffCheckBelow = 4.45f;
inline constexpr float FixRegionHSPFBelow = 4.56f;

struct ReadContext {
    ReadContext(db::Database& db, Project& p, prompt::Prompter& prompter) : Db(db), P(p), Prompter(prompter) {}

    db::Database& Db;
    Project& P;
    prompt::Prompter& Prompter;
    float FileVersion = 0.0f;
    bool OlderFile = false;  // the user agreed to read and update an older 4.x file
    int16_t ScenarioCount = 2;
    // Per scenario (element [s]), the counts of the Scenarios table.
    std::array<int16_t, 3> NoLinks{};
    std::array<int16_t, 3> NoSubbasins{};
    // Per scenario, the link ID of every row of Links in its order ("" where a row made
    // no link): tables without keys hold one row per such row.
    std::array<std::vector<std::string>, 3> LinkRows;
    // Set when the database itself fails (not a missing field or a value that does not
    // convert): the read is then not taken and the file not rewritten.
    bool Damaged = false;
    std::string DamageText;
    // A field that held a value the read did not take (no number, or outside what the
    // field's type stores), with the value its target kept in its place (the first such
    // value where several rows held one).
    struct RejectedField {
        std::string Field;
        std::string Kept;
    };
    // Per table (in name order), the rejected fields in the order found: the user is told
    // of them once the read is done.
    std::map<std::string, std::vector<RejectedField>> Rejected;

    RainmereClass& Scenario(int16_t s) const;
    void MarkDamaged(const std::string& what);
    void Reject(const std::string& table, std::string_view field, const std::string& kept);
    // The message that names the rejected fields and the values kept; empty when there
    // are none.
    std::string RejectedText() const;
};

// One table block. Rows come in the order of the index "Sequential" where the table has
// it. Every getter returns false, and leaves its target as it was, when the table lacks
// the field, there is no current row, the value is Null or it does not convert to the
// target's type (text that is no number, a whole number out of range, ...). A value that
// converts is taken as stored, whatever it means: rules on values belong where they are
// entered. Only a value the writer could not store again is refused (outside the range
// of the field's type in the layout, a text longer than its field, a date outside the
// date range); a value that is there but is not taken is noted in the context with the
// value its target keeps. A boolean that is there but cannot be read is off.
class ReaderTable {
public:
    ReaderTable(ReadContext& c, std::string_view tableName);

    bool Ok() const { return open_; }
    bool AtRow() const { return open_ && !eof_; }
    // Moves to the next row (nothing at the end or when the table is not open).
    void Next();
    // Ends the block: no further row is read.
    void End() { eof_ = true; }
    std::int64_t RecordCount() const;

    bool Get(std::string_view field, float& out);
    bool Get(std::string_view field, std::int16_t& out);
    bool Get(std::string_view field, std::int32_t& out);
    bool Get(std::string_view field, bool& out);
    bool Get(std::string_view field, std::string& out);
    // A date (days since 30 December 1899).
    bool GetDate(std::string_view field, double& out);
    // A boolean setting kept as -1 / 0.
    bool GetVb(std::string_view field, std::int16_t& out);

    // Whether the current row may belong to that element: false only when the row says
    // otherwise (its ScenarioNo or its ID column holds another value). Rows that carry
    // no key are taken for their position.
    bool RowBelongs(std::int16_t scenario, std::string_view idField, const std::string& id);
    // Whether the current row names that element itself (its ID column holds the ID).
    bool RowIsOf(std::int16_t scenario, std::string_view idField, const std::string& id);
    // Passes over rows that name that element, with the rows without keys that follow
    // them: rows a count too small left behind.
    void SkipRowsOf(std::int16_t scenario, std::string_view idField, const std::string& id);
    // Passes over rows of a scenario before `scenario`, with the rows without keys that
    // follow them.
    void SkipEarlierScenarios(std::int16_t scenario);

private:
    // Whether the row carries its scenario (rows of an array inside a group may not).
    bool HasKeys();
    bool Read(std::string_view field, db::Value& value);
    bool Read(std::string_view field, db::Value& value, int& column);
    int Column(std::string_view field);
    // Whether the number read from `column` may be taken; notes it when not.
    template <class Int>
    bool GetWhole(std::string_view field, Int& out);
    // Whether the layout's type of the column stores the number.
    bool Accept(int column, double value) const;
    // Notes the column's value as not taken; `kept` is what its target holds instead.
    void Reject(int column, const std::string& kept);

    // What the layout allows in one column of the file.
    struct ColumnRule {
        int LayoutType = 0;  // the layout's FieldType, 0 for a field the layout lacks
        int TextSize = 0;
    };

    ReadContext& c_;
    std::string name_;
    std::optional<db::Recordset> rs_;
    std::vector<std::string> fields_;
    std::vector<ColumnRule> rules_;
    int nextGuess_ = 0;
    bool open_ = false;
    bool eof_ = true;
};

// Settings and network (ReadFile, tables 2 to 12).
void ReadProjInfo(ReadContext& c);
void ReadScenarios(ReadContext& c);
void ReadLinks(ReadContext& c);
void ReadLinkSSDTable(ReadContext& c);
void ReadSubbasins(ReadContext& c);
void ReadParmsPerlnd(ReadContext& c);
void ReadParmsImplnd(ReadContext& c);
void ReadAreas(ReadContext& c);
void ReadImplndComponents(ReadContext& c);
void ReadPerlndComponents(ReadContext& c);
void ReadRegions(ReadContext& c);
// Region defaults of the runoff components, and the check of older files.
void LoadDefaultROComponents(ReadContext& c);
void CheckRunoffComponents(ReadContext& c);
// Facilities.
void ReadStructure1(ReadContext& c);
void ReadStructure2(ReadContext& c);
void ReadStructure3(ReadContext& c);
void ReadStructure4(ReadContext& c);
void ReadStructure5(ReadContext& c);
void ReadStructure6(ReadContext& c);
void ReadOpenChannel(ReadContext& c);
void ReadInfiltTrench(ReadContext& c);
void ReadInfiltTrenchOpt(ReadContext& c);
void ReadUserRatingTable(ReadContext& c);
void ReadFlowfork(ReadContext& c);
void ReadFlowforkVol(ReadContext& c);
void ReadCompstrip(ReadContext& c);
void ReadFilterStrip(ReadContext& c);
void ReadBioretention1(ReadContext& c);
void ReadBioretention2(ReadContext& c);
void ReadBioretention3(ReadContext& c);
void ReadBioretention4(ReadContext& c);
void ReadPermapave(ReadContext& c);
void ReadBioretentionVAD1(ReadContext& c);
void ReadBioretentionVAD2(ReadContext& c);
void ReadBioretentionVAD3(ReadContext& c);
void ReadBioretentionVAD4(ReadContext& c);
void ReadBioretentionVAD5(ReadContext& c);
void ReadBioretentionVAD6(ReadContext& c);
// Subbasin statistics, seasons and graphs.
void ReadSubbasinStatFrqAMS(ReadContext& c);
void ReadSubbasinStatSeasonFrqAMS(ReadContext& c);
void ReadSubbasinStatFrqLP3(ReadContext& c);
void ReadSubbasinStatSeasonFrqLP3(ReadContext& c);
void ReadSubbasinStatFrqPDS(ReadContext& c);
void ReadSubbasinFloodPeakValues(ReadContext& c);
void ReadSubbasinFloodPeakSeasonValues(ReadContext& c);
void ReadSubbasinStatDur(ReadContext& c);
void ReadSubbasinStatSeasonDur(ReadContext& c);
void ReadSeasonStatsDefs(ReadContext& c);
void ReadGraphsDat(ReadContext& c);
// Compliance, water-quality and wetland results.
void ReadDurationCompare1(ReadContext& c);
void ReadDurationCompare2(ReadContext& c);
void ReadLIDDurationCompare1(ReadContext& c);
void ReadLIDDurationCompare2(ReadContext& c);
void ReadInfiltVolume(ReadContext& c);
void ReadWQData(ReadContext& c);
void ReadWLHydroAnal1(ReadContext& c);
void ReadWLHydroAnal2(ReadContext& c);
void ReadWLHydroAnal3(ReadContext& c);
// Link statistics.
void ReadLinkIOStatFrqAMS(ReadContext& c);
void ReadLinkIOStatSeasonFrqAMS(ReadContext& c);
void ReadLinkIOStatFrqPDS(ReadContext& c);
void ReadLinkIOStatQPeak(ReadContext& c);
void ReadLinkIOStatSeasonQPeak(ReadContext& c);
void ReadLinkWaterLevelAMSStats(ReadContext& c);
void ReadLinkWaterLevelQuantileStats(ReadContext& c);
void ReadLinkIOStatFrqLP3(ReadContext& c);
void ReadLinkIOStatSeasonFrqLP3(ReadContext& c);
void ReadLinkIOStatDur(ReadContext& c);
void ReadLinkIOStatSeasonDur(ReadContext& c);

}  // namespace rainmere::projectfile
