#include "TableLibraries.h"

namespace rainmere::routing {

namespace lib {

libbind::BoundFunction<DischargeRatingCurveFunction>& DischargeRatingCurve()
{
    static libbind::BoundFunction<DischargeRatingCurveFunction> f{"Outworks", "DischargeRatingCurve"};
    return f;
}

libbind::BoundFunction<PondtableFunction>& Pondtable()
{
    static libbind::BoundFunction<PondtableFunction> f{"Pondtable", "Pondtable"};
    return f;
}

libbind::BoundFunction<EvenrunSSDFunction>& EvenrunSSD()
{
    static libbind::BoundFunction<EvenrunSSDFunction> f{"Evenrun", "EvenrunSSD"};
    return f;
}

libbind::BoundFunction<basinvol::BasinvolumeFunction>& Basinvolume()
{
    static libbind::BoundFunction<basinvol::BasinvolumeFunction> f{"Basinvol", "Basinvolume"};
    return f;
}

libbind::BoundFunction<soakpond::SoakpondFunction>& Soakpond()
{
    static libbind::BoundFunction<soakpond::SoakpondFunction> f{"Soakpond", "Soakpond"};
    return f;
}

libbind::BoundFunction<soakpond::SoakpondIrregularFunction>& SoakpondIrregular()
{
    static libbind::BoundFunction<soakpond::SoakpondIrregularFunction> f{"SoakpondIrregular", "SoakpondIrregular"};
    return f;
}

libbind::BoundFunction<soakditch::SoakditchFunction>& Soakditch()
{
    static libbind::BoundFunction<soakditch::SoakditchFunction> f{"Soakditch", "Soakditch"};
    return f;
}

libbind::BoundFunction<compstrip::CompstripFunction>& Compstrip()
{
    static libbind::BoundFunction<compstrip::CompstripFunction> f{"Compstrip", "Compstrip"};
    return f;
}

}  // namespace lib

std::optional<SSDTableFailure> LibraryFailure(const char* routine, int32_t status)
{
    if (status == 0)
        return std::nullopt;
    return SSDTableFailure{status,
                           std::string("Error in ") + routine + " Routine\r\nError Number: " + std::to_string(status)};
}

SSDTableFailure InputFailure(std::string text)
{
    return SSDTableFailure{0, std::move(text)};
}

std::optional<SSDTableFailure> RateOutlet(const OutletDevices& devices, float floorElevation, float topElevation,
                                          float length, float width, const SideSlopeArray& sideSlopes,
                                          const std::array<float, 5>& bioretention, int32_t tailwaterRows,
                                          const TailwaterArray& tailwaterStage,
                                          const TailwaterArray& tailwaterDischarge, OutletRating& rating)
{
    if (devices.count < 0 || devices.count > MaxDevices)
        return InputFailure("The number of outlet devices (" + std::to_string(devices.count) + ") is outside 0 to " +
                            std::to_string(MaxDevices) + ".");
    // The rating routine reads the device parameters parameter-major.
    std::array<float, MaxDevices * DeviceParameterCount> parameters{};
    for (int entry = 0; entry < MaxDevices; ++entry) {
        for (int k = 0; k < DeviceParameterCount; ++k)
            parameters[static_cast<std::size_t>(k * MaxDevices + entry)] =
                devices.parameter[static_cast<std::size_t>(entry)][static_cast<std::size_t>(k)];
    }
    rating = OutletRating{};
    int32_t status = 0;
    lib::DischargeRatingCurve()(&devices.count, &floorElevation, &topElevation, devices.type.data(),
                                devices.sandFilter.data(), &length, &width, sideSlopes.data(), parameters.data(),
                                devices.riser.data(), bioretention.data(), &tailwaterRows, tailwaterStage.data(),
                                tailwaterDischarge.data(), &rating.rows, rating.stage.data(), rating.discharge.data(),
                                rating.filtration.data(), rating.orificeCapacity.data(), &status);
    if (auto failure = LibraryFailure("Outlet Rating", status))
        return failure;
    if (rating.rows < 2 || rating.rows > SSDTableRows)
        return InputFailure("The outlet rating returned " + std::to_string(rating.rows) +
                            " rows; a table needs 2 to 100.");
    return std::nullopt;
}

}  // namespace rainmere::routing
