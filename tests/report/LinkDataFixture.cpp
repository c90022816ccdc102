#include "LinkDataFixture.h"

#include "ReportFixture.h"

#include <array>
#include <string>
#include <vector>

namespace rainmere::report::testing {

namespace {

std::shared_ptr<Link> AddLink(RainmereClass& scenario, const std::string& id, const std::string& name, int16_t type,
                              const std::string& downstream)
{
    auto link = scenario.Links().Add(id);
    link->LinkName = name;
    link->LinkType = type;
    link->NoDownstreamLinks = 1;
    link->SetDownstreamConnections({downstream, "", "", ""});
    return link;
}

void SetTable(Link& link, const std::vector<std::array<float, 4>>& rows)
{
    SSDColumn stage{}, area{}, storage{}, discharge{}, infilt{};
    for (std::size_t k = 0; k < rows.size(); ++k) {
        stage[k] = rows[k][0];
        storage[k] = rows[k][1];
        discharge[k] = rows[k][2];
        infilt[k] = rows[k][3];
    }
    link.SetSSDTable(static_cast<int32_t>(rows.size()), stage, area, storage, discharge, infilt);
}

void AddPondA(RainmereClass& post)
{
    // Lnk1 of the report project: the example geometry of a new structure (L 100,
    // ratio 2, Z 3, floor 100, riser 103, max 104), its stored width not 50.
    Link& link = *post.Links().Item("Lnk1");
    link.NoDownstreamLinks = 1;
    link.SetDownstreamConnections({"Lnk4", "", "", ""});
    Structure& pond = *post.Structures().Item("Lnk1");
    SideSlopeArray z{};
    z.fill(3.0f);
    pond.SetPondGeometry(100.0f, 40.0f, 2.0f, 4.0f, z, 100.0f, 104.0f);
    // Sand filter, a rectangular riser placed second, an orifice with tailwater, a
    // circular and a rectangular orifice, and the circular riser last.
    DeviceTypeArray type{1, 10, 2, 3, 4, 9, 0, 0};
    DeviceParameterArray p{};
    p[2] = {100.5f, 0.5f, 0.0f, 0.0f, 0.0f};
    p[3] = {101.0f, 2.0f / 12.0f, 1.0f, 0.0f, 0.0f};
    p[4] = {101.5f, 0.25f, 0.5f, 0.0f, 1.0f};
    const SandFilterArray sand{100.0f, 5000.0f, 3.0f, 1.5f};
    const RiserParameterArray riser{103.0f, 2.0f, 0.0f, 0.0f, 0.5f, 1.0f};
    pond.SetDeviceParameters(6, type, sand, p, riser, 103.0f, 1);
    pond.FlagSandFilt = 1;
    TailwaterArray stage{}, q{};
    stage[0] = 100.0f;
    stage[1] = 101.5f;
    q[0] = 0.0f;
    q[1] = 2.25f;
    pond.SetTailWaterParameters(2, stage, q);
    pond.SetInfiltrationParameters(1.5f, 20.0f, 0, 0, 0.0f, 0, 0, 0.0f, 0);
    SetTable(link, {{100.0f, 0.0f, 0.0f, 0.0f}, {101.0f, 0.05f, 0.0123f, 0.1f}, {103.5f, 0.45f, 2.5f, 0.21f}});
}

void AddVaultB(RainmereClass& post)
{
    AddLink(post, "Lnk2", "Vault B", LinkTypeStructure, "Lnk1");
    Structure& vault = *post.Structures().Add("Lnk2");
    DeviceTypeArray type{5, 6, 7, 8, 10, 0, 0, 0};
    DeviceParameterArray p{};
    p[0] = {102.0f, 90.0f, 0.0f, 0.0f, 0.0f};
    p[1] = {102.5f, 1.5f, 0.0f, 0.0f, 0.0f};
    p[2] = {102.25f, 1.0f, 0.75f, 0.0f, 0.0f};
    p[3] = {103.5f, 10.0f, 3.0f, 0.0f, 0.0f};
    const RiserParameterArray riser{104.0f, 0.0f, 4.0f, 2.0f, 0.25f, 1.0f};
    vault.SetDeviceParameters(5, type, {}, p, riser, 104.0f, 0);
    UserVolumeArray stage{}, volume{}, area{};
    stage[0] = 100.0f;
    stage[1] = 102.0f;
    stage[2] = 104.0f;
    volume[1] = 1250.0f;
    volume[2] = 2600.4f;
    vault.SetUserRating(3, stage, volume, area);
    vault.SetInfiltrationParameters(1.5f, 20.0f, 0, 1, 0.35f, 1, 0, 0.0f, 0);
}

void AddChannelsAndTrenches(RainmereClass& post)
{
    AddLink(post, "Lnk3", "Copy 1", LinkTypeCopy, "Lnk1");
    post.Copys().Add("Lnk3");

    auto channel = AddLink(post, "Lnk4", "Channel", LinkTypeOpenChannel, "");
    post.OpenChannels().Add("Lnk4");  // a new channel's values, Mounding gradient
    SetTable(*channel, {{100.0f, 0.0f, 0.0f, 0.0f}, {100.5f, 0.0312f, 1.75f, 0.0f}});

    AddLink(post, "Lnk5", "Trench 31", LinkTypeInfiltTrench, "Lnk4");
    InfiltTrench& t31 = *post.InfiltTrenches().Add("Lnk5");
    t31.SetDeviceParameters(31, 100.0f, 300.0f, 4.0f, 3.0f, 30.0f, 6.0f, 100.0f, 3.0f, 3.0f, 0.02f, 0.024f, 1, 1, 2.0f,
                            0, 1, 0.5f, 1);

    AddLink(post, "Lnk6", "Trench 41", LinkTypeInfiltTrench, "Lnk4");
    InfiltTrench& t41 = *post.InfiltTrenches().Add("Lnk6");
    t41.SetDeviceParameters(41, 98.5f, 120.0f, 2.5f, 2.0f, 35.0f, 1.25f, 15.0f, 2.0f, 4.0f, 0.015f, 0.03f, 1, 0, 2.0f,
                            0, 0, 0.0f, 1);

    AddLink(post, "Lnk7", "Strip", LinkTypeFilterStrip, "");
    FilterStrip& strip = *post.FilterStrips().Add("Lnk7");
    strip.SetDeviceParameters(100.0f, 30.0f, 0.35f, 4.0f, 1, 0.0f, 100.0f, 0, 1, 2.0f, 1, 0, 1.0f, 1, 30.0f, 29.9f,
                              540);
}

void AddTables(RainmereClass& post)
{
    AddLink(post, "Lnk8", "Rating 0", LinkTypeUserRatingTable, "Lnk4");
    post.UserRatingTables().Add("Lnk8");

    AddLink(post, "Lnk9", "Rating 3", LinkTypeUserRatingTable, "");
    UserRatingTable& rating = *post.UserRatingTables().Add("Lnk9");
    const std::array<float, 3> depth{0.0f, 0.5f, 2.0f}, area{0.1f, 0.1f, 0.125f}, volume{0.0f, 0.0f, 0.3f},
        q{0.0f, 12.25f, 123.4f}, infilt{0.0f, 0.25f, 0.5f};
    rating.SetRatingTable(3, 0.0f, depth, area, volume, q, infilt);

    AddLink(post, "Lnk10", "Splitter", LinkTypeFlowfork, "Lnk1");
    Flowfork& fork = *post.Flowforks().Add("Lnk10");
    const std::array<float, 2> inflow{0.0f, 10.0f}, out1{0.0f, 2.5f}, out2{0.0f, 7.5f};
    fork.SetDeviceParameters(2, inflow, out1, out2);
}

void AddAreaFacilities(RainmereClass& post)
{
    auto compost = AddLink(post, "Lnk11", "Compost", LinkTypeCompstrip, "");
    Compstrip& strip = *post.CompstripS().Add("Lnk11");
    strip.SetDeviceParameters(1.0f, 10.0f, 1.0f, 100.0f, 30.0f, 0.1f, 4.0f, 2.0f, 2.0f, 30.0f, 0);
    SetTable(*compost, {{0.0f, 0.0f, 0.0f, 0.0f}});

    AddLink(post, "Lnk12", "Pavement", LinkTypePermapave, "");
    Permapave& pave = *post.Permapaves().Add("Lnk12");
    pave.SetDeviceParameters(100.0f, 10.0f, 0.005f, 20.0f, 4, 50.0f, 10.0f, 3.0f, 30.0f, 0.005f, 0.5f, false);
}

void AddBioretention(RainmereClass& post)
{
    auto old = AddLink(post, "Lnk13", "Bio Old", LinkTypeBioRetention, "Lnk1");
    BioRetention& bio = *post.Bioretentions().Add("Lnk13");
    SideSlopeArray z{};
    z.fill(3.0f);
    bio.SetGeometry(10.0f, 7.0f, 2.0f, 1.0f, z, 100.0f, 103.0f, true, 100.0f);
    bio.SetSoilParameters(2.0f, 20.0f, 0.5f, 0.0f);
    bio.SetUnderdrain(true, 99.5f, 0.0625f, 100.0f);
    DeviceTypeArray type{3, 5, 9, 0, 0, 0, 0, 0};
    DeviceParameterArray p{};
    p[0] = {100.0f, 1.0f / 12.0f, 0.0f, 1.0f, 0.0f};
    p[1] = {100.75f, 60.0f, 0.0f, 0.0f, 0.0f};
    const RiserParameterArray riser{101.0f, 0.5f, 0.0f, 0.0f, 0.0f, 1.0f};
    bio.SetDeviceParameters(3, type, p, riser, 101.0f);
    BioretControlArray control{};
    control[0] = "Biosoil";
    control[1] = "Underdrain Orifice";
    bio.SetBioretControl(control);
    SetTable(*old, {{100.0f, 0.0f, 0.0f, 0.0f}, {100.5f, 0.0011f, 0.0f, 0.0425f}});

    AddLink(post, "Lnk14", "Bio Layered", LinkTypeBioRetentionVAD, "");
    BioRetentionVAD& vad = *post.BioretentionVADs().Add("Lnk14");
    vad.SetGeometry(20.0f, 10.0f, 2.0f, 0.5f, z, 100.0f, 102.5f, false, 100.0f, 0.01f);
    std::vector<float> thickness{0.5f, 1.5f, 2.0f};
    std::vector<int16_t> material{1, 2, 3};
    vad.SetLayers(thickness, material);
    const std::vector<float> zeros(3, 0.0f);
    vad.SetSoilParms({false, false, false}, {24, 1, 3},
                     {"Amended Sand Mix", "Sandy Loam 60", "Gravel Underdrain Blanket Layer"}, zeros, zeros, zeros,
                     zeros, zeros, zeros, zeros, zeros);
    vad.KSatSafety = 2;
    vad.NativeInfiltRate = 0.75f;
    vad.SetUnderdrain(true, 6.0f, 4.0f, 0.75f);
    const DeviceTypeArray vadType{10, 0, 0, 0, 0, 0, 0, 0};
    const RiserParameterArray vadRiser{100.5f, 0.0f, 3.0f, 2.0f, 0.0f, 1.0f};
    vad.SetDeviceParameters(1, vadType, {}, vadRiser, 100.5f);
    const std::array<float, 3> sDepth{100.0f, 102.0f, 102.5f}, sArea{0.01f, 0.03f, 0.035f},
        sVolume{0.0f, 0.04f, 0.056f}, sQ1{0.0f, 0.0f, 1.2f}, sQ2{0.0f, 0.002f, 0.003f}, sQ3{0.0f, 0.001f, 0.001f};
    vad.SetRatingTableSurface(3, sDepth, sArea, sVolume, sQ1, sQ2, sQ3);
    const std::array<float, 2> bDepth{96.0f, 100.0f}, bArea{0.01f, 0.01f}, bVolume{0.0f, 0.012f}, bQ1{0.0f, 0.0009f},
        bQ2{0.0f, 0.15f}, bQ3{0.0f, 0.0f};
    vad.SetRatingTableSubSurface(2, bDepth, bArea, bVolume, bQ1, bQ2, bQ3);

    AddLink(post, "Lnk15", "Odd Link", 11, "");
}

}  // namespace

std::unique_ptr<Project> MakeEveryLinkProject()
{
    auto project = MakeReportProject();
    project->Settings.KSatFlag = 1;
    project->Settings.ReportOutputLevel = 3;
    RainmereClass& post = project->ProjectScenarios(2);
    post.ScenarioName = "Post Developed";
    AddPondA(post);
    AddVaultB(post);
    AddChannelsAndTrenches(post);
    AddTables(post);
    AddAreaFacilities(post);
    AddBioretention(post);
    return project;
}

std::unique_ptr<Project> MakeLandSegmentProject()
{
    auto project = MakeReportProject();
    SetLandSegments(*project);
    return project;
}

void SetLandSegments(Project& project)
{
    ProjectSettings& s = project.Settings;
    s.FlagHSPFDefault = VbFalse;
    project.Context().NoPerlnds = 5;
    project.Context().NoImplnds = 2;
    const std::array<std::string, 5> perlnds{"Forest", "Pasture", "C, Lawn, Steep", "A/B, Lawn, Flat",
                                             "Saturated Outwash Pasture"};
    for (int j = 0; j < 5; ++j) {
        s.PerlndParms.PerlndName[j] = perlnds[j];
        PerlndValues& d = s.PerlndDefaults;
        d.LZSN[j] = 4.0f;
        d.INFILT[j] = 0.08f;
        d.LSUR[j] = 400.0f;
        d.SLSUR[j] = 0.1f;
        d.KVARY[j] = 0.5f;
        d.AGWRC[j] = 0.996f;
        d.INFEXP[j] = 2.0f;
        d.INFILD[j] = 2.0f;
        d.BASETP[j] = 0.0f;
        d.DEEPFR[j] = 0.0f;
        d.AGWETP[j] = 0.0f;
        d.CEPSC[j] = 0.2f;
        d.UZSN[j] = 0.5f;
        d.NSUR[j] = 0.35f;
        d.INTFW[j] = 6.0f;
        d.IRC[j] = 0.5f;
        d.LZETP[j] = 0.7f;
        static_cast<PerlndValues&>(s.PerlndParms) = d;
        for (int c = 0; c < PerlndComponentCount; ++c)
            s.DefaultROComponents.Perlnd[j][c] = 1.0f;
    }
    // Forest: LZSN 4.5 against 4.0; pasture: LSUR 250 and INTFW 0.75; the lawn: KVARY
    // 1.005 (a tie in its seven-digit text) and DEEPFR 0.1.
    s.PerlndParms.LZSN[0] = 4.5f;
    s.PerlndParms.LSUR[1] = 250.0f;
    s.PerlndParms.INTFW[1] = 0.75f;
    s.PerlndParms.KVARY[2] = 1.005f;
    s.PerlndParms.DEEPFR[2] = 0.1f;

    const std::array<std::string, 2> implnds{"Impervious Flat", "Roof"};
    for (int j = 0; j < 2; ++j) {
        s.ImplndParms.ImplndName[j] = implnds[j];
        s.ImplndDefaults.LSURi[j] = 300.0f;
        s.ImplndDefaults.SLSURi[j] = 0.01f;
        s.ImplndDefaults.NSURi[j] = 0.1f;
        s.ImplndDefaults.RETSC[j] = 0.1f;
        static_cast<ImplndValues&>(s.ImplndParms) = s.ImplndDefaults;
        s.DefaultROComponents.Implnd[j] = 1.0f;
    }
    s.ImplndParms.LSURi[0] = 400.0f;
    s.ImplndParms.SLSURi[1] = 0.05f;
    s.ImplndParms.RETSC[1] = 0.25f;

    project.PrePostAreas[1] = {12.5f, 0.0f, 12.5f};
    project.PrePostAreas[2] = {10.25f, 0.5f, 10.75f};

    std::array<PerlndComponentRow, MaxPerlnds> on{};
    for (auto& row : on)
        row = {1.0f, 1.0f, 1.0f};
    const std::array<float, MaxImplnds> impOn = [] {
        std::array<float, MaxImplnds> a{};
        a.fill(1.0f);
        return a;
    }();

    Subbasin& forest = *project.ProjectScenarios(1).Subbasins().Item("Sub1");
    const std::array<float, 5> forestArea{12.5f, 0, 0, 0, 0};
    const std::array<float, 2> noImp{0, 0};
    forest.SetArea(forestArea, noImp);
    forest.SetPerlndComponents(on);
    forest.SetImplndComponents(impOn);

    Subbasin& lots = *project.ProjectScenarios(2).Subbasins().Item("Sub1");
    const std::array<float, 5> lotsArea{0.25f, 1.5f, 2.0f, 3.0f, 12345.678f};
    const std::array<float, 2> lotsImp{3.5f, 0.0f};
    lots.SetArea(lotsArea, lotsImp);
    auto switches = on;
    switches[0][1] = 0.0f;  // Forest without interflow
    switches[4][2] = 0.0f;  // the long-named type without groundwater
    lots.SetPerlndComponents(switches);
    auto impSwitches = impOn;
    impSwitches[1] = 0.0f;  // the roof's runoff left out
    lots.SetImplndComponents(impSwitches);

    RainmereClass& post = project.ProjectScenarios(2);
    auto empty = post.Subbasins().Add("Sub2");
    empty->SubbasinName = "Open Space";
    empty->SetPerlndComponents(on);
    empty->SetImplndComponents(impOn);
}

}  // namespace rainmere::report::testing
