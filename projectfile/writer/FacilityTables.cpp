// The facility tables: for each scenario, each record of the table's kind in
// collection order (the order of their links), the record's rows.
#include "projectfile/writer/FacilityRows.h"
#include "projectfile/writer/WriterTables.h"

#include "model/Project.h"

namespace rainmere::projectfile {
namespace {

template <class Collection, class Record>
void WriteFacility(const WriteContext& c, const char* table, Collection& (RainmereClass::*collection)() const,
                   void (*rows)(TableRows&, int16_t, const Record&))
{
    TableRows t(c.Db, table);
    for (int16_t s = 1; s <= ScenarioCount; ++s) {
        for (const Record& record : (c.Scenario(s).*collection)())
            rows(t, s, record);
    }
}

}  // namespace

void WriteStructure1(const WriteContext& c)
{
    WriteFacility(c, "Structure1", &RainmereClass::Structures, AddStructure1Rows);
}
void WriteStructure2(const WriteContext& c)
{
    WriteFacility(c, "Structure2", &RainmereClass::Structures, AddStructure2Rows);
}
void WriteStructure3(const WriteContext& c)
{
    WriteFacility(c, "Structure3", &RainmereClass::Structures, AddStructure3Rows);
}
void WriteStructure4(const WriteContext& c)
{
    WriteFacility(c, "Structure4", &RainmereClass::Structures, AddStructure4Rows);
}
void WriteStructure5(const WriteContext& c)
{
    WriteFacility(c, "Structure5", &RainmereClass::Structures, AddStructure5Rows);
}
void WriteStructure6(const WriteContext& c)
{
    WriteFacility(c, "Structure6", &RainmereClass::Structures, AddStructure6Rows);
}
void WriteOpenChannel(const WriteContext& c)
{
    WriteFacility(c, "OpenChannel", &RainmereClass::OpenChannels, AddOpenChannelRows);
}
void WriteInfiltTrench(const WriteContext& c)
{
    WriteFacility(c, "InfiltTrench", &RainmereClass::InfiltTrenches, AddInfiltTrenchRows);
}
void WriteInfiltTrenchOpt(const WriteContext& c)
{
    WriteFacility(c, "InfiltTrenchOpt", &RainmereClass::InfiltTrenches, AddInfiltTrenchOptRows);
}
void WriteUserRatingTable(const WriteContext& c)
{
    WriteFacility(c, "UserRatingTable", &RainmereClass::UserRatingTables, AddUserRatingTableRows);
}
void WriteFlowfork(const WriteContext& c)
{
    WriteFacility(c, "Flowfork", &RainmereClass::Flowforks, AddFlowforkRows);
}
void WriteFlowforkVol(const WriteContext& c)
{
    WriteFacility(c, "FlowforkVol", &RainmereClass::Flowforks, AddFlowforkVolRows);
}
void WriteCompstrip(const WriteContext& c)
{
    WriteFacility(c, "Compstrip", &RainmereClass::CompstripS, AddCompstripRows);
}
void WriteFilterStrip(const WriteContext& c)
{
    WriteFacility(c, "FilterStrip", &RainmereClass::FilterStrips, AddFilterStripRows);
}
void WriteBioretention1(const WriteContext& c)
{
    WriteFacility(c, "Bioretention1", &RainmereClass::Bioretentions, AddBioretention1Rows);
}
void WriteBioretention2(const WriteContext& c)
{
    WriteFacility(c, "Bioretention2", &RainmereClass::Bioretentions, AddBioretention2Rows);
}
void WriteBioretention3(const WriteContext& c)
{
    WriteFacility(c, "Bioretention3", &RainmereClass::Bioretentions, AddBioretention3Rows);
}
void WriteBioretention4(const WriteContext& c)
{
    WriteFacility(c, "Bioretention4", &RainmereClass::Bioretentions, AddBioretention4Rows);
}
void WritePermapave(const WriteContext& c)
{
    WriteFacility(c, "Permapave", &RainmereClass::Permapaves, AddPermapaveRows);
}
void WriteBioretentionVAD1(const WriteContext& c)
{
    WriteFacility(c, "BioretentionVAD1", &RainmereClass::BioretentionVADs, AddBioretentionVAD1Rows);
}
void WriteBioretentionVAD2(const WriteContext& c)
{
    WriteFacility(c, "BioretentionVAD2", &RainmereClass::BioretentionVADs, AddBioretentionVAD2Rows);
}
void WriteBioretentionVAD3(const WriteContext& c)
{
    WriteFacility(c, "BioretentionVAD3", &RainmereClass::BioretentionVADs, AddBioretentionVAD3Rows);
}
void WriteBioretentionVAD4(const WriteContext& c)
{
    WriteFacility(c, "BioretentionVAD4", &RainmereClass::BioretentionVADs, AddBioretentionVAD4Rows);
}
void WriteBioretentionVAD5(const WriteContext& c)
{
    WriteFacility(c, "BioretentionVAD5", &RainmereClass::BioretentionVADs, AddBioretentionVAD5Rows);
}
void WriteBioretentionVAD6(const WriteContext& c)
{
    WriteFacility(c, "BioretentionVAD6", &RainmereClass::BioretentionVADs, AddBioretentionVAD6Rows);
}

}  // namespace rainmere::projectfile
