#pragma once
// One catchment of a scenario: land-use areas and runoff-component switches per
// land-segment type, the link that receives its runoff, its column in the runoff work
// file, groundwater recharge, diagram position, point-of-compliance flag and the flow
// statistics of its runoff (stored under series 2).

#include "ElementId.h"
#include "FlowStatistics.h"
#include "ModelContext.h"
#include "ModelTypes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace rainmere {

class Subbasin : public FlowStatistics {
public:
    // The context supplies NoPerlnds and NoImplnds; without one the new-project
    // counts (11 and 1) apply.
    explicit Subbasin(std::shared_ptr<const ModelContext> context = nullptr);

    std::string SubbasinName;
    float IconSubbasinX = 0.0f;
    float IconSubbasinY = 0.0f;
    int32_t IconID = 0;
    int16_t NoDownstreamLinks = 1;
    std::string SubbasintoLink;  // receiving link, empty when it drains nowhere
    int16_t DAFileFieldNo = 0;   // column in the scenario's runoff work file
    bool StatsComputedOutflow1 = false;
    bool StatsSeasonComputedOutflow1 = false;
    bool StatsLP3Computed = false;
    bool StatsLP3SeasonComputed = false;
    bool TSExpanded = false;
    std::string ImportID;
    float GWITotal = 0.0f;  // total groundwater recharge
    int32_t POCStatus = 0;  // 2 when the subbasin is the point of compliance

    const std::string& ID() const { return id_.Get(); }
    void ID(const std::string& strNew) { id_.Set(strNew); }

    // Total area in acres, recomputed by SetArea only.
    float AreaTot() const { return areaTot_; }

    // Areas of pervious types 1..NoPerlnds and impervious types 1..NoImplnds (element
    // [k - 1] is type k); entries above the counts are left untouched.
    void SetArea(std::span<const float> PervAreain, std::span<const float> ImpAreain);
    void GetArea(std::span<float> PervAreain, std::span<float> ImpAreain) const;

    // Groundwater recharge of pervious types 1..NoPerlnds.
    void SetGWI(std::span<const float> GWI);
    void GetGWI(std::span<float> GWI) const;

    // Runoff-component switches (1 on, 0 off) of pervious types 1..NoPerlnds:
    // surface, interflow, groundwater.
    void SetPerlndComponents(std::span<const PerlndComponentRow> PerlndComponentsin);
    void GetPerlndComponents(std::span<PerlndComponentRow> PerlndComponentsin) const;

    // Runoff switch of impervious types 1..NoImplnds.
    void SetImplndComponents(std::span<const float> ImplndComponentsin);
    void GetImplndComponents(std::span<float> ImplndComponentsin) const;

    // Clears the computed flags of the runoff statistics and zeroes every flow
    // statistics store except the log-Pearson type III results.
    void ClearFRQDurStats();

    int16_t NoPerlnds() const;
    int16_t NoImplnds() const;

private:
    std::shared_ptr<const ModelContext> context_;
    ElementId id_;
    float areaTot_ = 0.0f;
    std::array<float, MaxPerlnds> pervArea_{};
    std::array<float, MaxImplnds> impArea_{};
    std::array<float, MaxPerlnds> gwi_{};
    std::array<PerlndComponentRow, MaxPerlnds> perlndComponents_{};
    std::array<float, MaxImplnds> implndComponents_{};
};

}  // namespace rainmere
