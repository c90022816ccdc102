#include "Subbasin.h"

#include "StoreChecks.h"

namespace rainmere {

using detail::RequireIndex;
using detail::RequireRows;

namespace {
const std::shared_ptr<const ModelContext>& NewProjectContext()
{
    static const std::shared_ptr<const ModelContext> context = std::make_shared<const ModelContext>();
    return context;
}
}  // namespace

Subbasin::Subbasin(std::shared_ptr<const ModelContext> context) : context_(std::move(context))
{
    if (!context_)
        context_ = NewProjectContext();
}

int16_t Subbasin::NoPerlnds() const
{
    RequireIndex(context_->NoPerlnds, 0, MaxPerlnds, "NoPerlnds");
    return context_->NoPerlnds;
}

int16_t Subbasin::NoImplnds() const
{
    RequireIndex(context_->NoImplnds, 0, MaxImplnds, "NoImplnds");
    return context_->NoImplnds;
}

void Subbasin::SetArea(std::span<const float> PervAreain, std::span<const float> ImpAreain)
{
    const int16_t perv = NoPerlnds();
    const int16_t imp = NoImplnds();
    RequireRows(perv, MaxPerlnds, "Pervious land types", PervAreain);
    RequireRows(imp, MaxImplnds, "Impervious land types", ImpAreain);
    // The sum is held in single precision after every addition.
    float total = 0.0f;
    for (int k = 0; k < perv; ++k) {
        pervArea_[k] = PervAreain[k];
        total = total + pervArea_[k];
    }
    for (int k = 0; k < imp; ++k) {
        impArea_[k] = ImpAreain[k];
        total = total + impArea_[k];
    }
    areaTot_ = total;
}

void Subbasin::GetArea(std::span<float> PervAreain, std::span<float> ImpAreain) const
{
    const int16_t perv = NoPerlnds();
    const int16_t imp = NoImplnds();
    RequireRows(perv, MaxPerlnds, "Pervious land types", PervAreain);
    RequireRows(imp, MaxImplnds, "Impervious land types", ImpAreain);
    for (int k = 0; k < perv; ++k)
        PervAreain[k] = pervArea_[k];
    for (int k = 0; k < imp; ++k)
        ImpAreain[k] = impArea_[k];
}

void Subbasin::SetGWI(std::span<const float> GWI)
{
    const int16_t perv = NoPerlnds();
    RequireRows(perv, MaxPerlnds, "Pervious land types", GWI);
    for (int k = 0; k < perv; ++k)
        gwi_[k] = GWI[k];
}

void Subbasin::GetGWI(std::span<float> GWI) const
{
    const int16_t perv = NoPerlnds();
    RequireRows(perv, MaxPerlnds, "Pervious land types", GWI);
    for (int k = 0; k < perv; ++k)
        GWI[k] = gwi_[k];
}

void Subbasin::SetPerlndComponents(std::span<const PerlndComponentRow> PerlndComponentsin)
{
    const int16_t perv = NoPerlnds();
    RequireRows(perv, MaxPerlnds, "Pervious land types", PerlndComponentsin);
    for (int k = 0; k < perv; ++k)
        perlndComponents_[k] = PerlndComponentsin[k];
}

void Subbasin::GetPerlndComponents(std::span<PerlndComponentRow> PerlndComponentsin) const
{
    const int16_t perv = NoPerlnds();
    RequireRows(perv, MaxPerlnds, "Pervious land types", PerlndComponentsin);
    for (int k = 0; k < perv; ++k)
        PerlndComponentsin[k] = perlndComponents_[k];
}

void Subbasin::SetImplndComponents(std::span<const float> ImplndComponentsin)
{
    const int16_t imp = NoImplnds();
    RequireRows(imp, MaxImplnds, "Impervious land types", ImplndComponentsin);
    for (int k = 0; k < imp; ++k)
        implndComponents_[k] = ImplndComponentsin[k];
}

void Subbasin::GetImplndComponents(std::span<float> ImplndComponentsin) const
{
    const int16_t imp = NoImplnds();
    RequireRows(imp, MaxImplnds, "Impervious land types", ImplndComponentsin);
    for (int k = 0; k < imp; ++k)
        ImplndComponentsin[k] = implndComponents_[k];
}

void Subbasin::ClearFRQDurStats()
{
    StatsComputedOutflow1 = false;
    StatsSeasonComputedOutflow1 = false;
    ClearFlowStores();
}

}  // namespace rainmere
