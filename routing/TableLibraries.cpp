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

namespace {

// What a status of the table libraries means, for the message.
const char* StatusMeaning(int32_t status)
{
    switch (status) {
    case 1:
        return "A V-notch weir angle must lie above 0 and at most 150 degrees.";
    case 2:
        return "The number of outlet devices or tailwater rows is out of range.";
    case 181:
        return "The discharges of the rating do not rise from row to row.";
    case 182:
        return "The stages of the rating do not rise from row to row.";
    case 281:
        return "A side slope of the channel lies below 0.2 or above 1000.";
    case 282:
        return "A width of the channel cross-section is not above 0.";
    case 283:
    case 521:
        return "The depth to the water table must be above 0.";
    case 285:
    case 522:
        return "The bio-fouling and maintenance settings must each be 0 or 1.";
    case 511:
        return "The pond length must be above 0.";
    case 512:
        return "The pond length/width ratio must be above 0.";
    case 513:
        return "The dam crest must lie above the pond floor.";
    case 514:
        return "The side slopes must not be negative.";
    case 515:
        return "A pond dimension is not a number.";
    case 523:
        return "The hydraulic conductivity and the infiltration rate must not be negative.";
    case 524:
        return "The pond length and width must be above 0 and its side slopes not negative.";
    case 525:
        return "The table stages do not rise from row to row.";
    case 526:
        return "The Elevation-Volume Table must have 1 to 100 rows of rising stages and areas not below 0.";
    case 531:
        return "The trench length, width and depth must be above 0.";
    case 532:
        return "The rock-fill porosity must lie above 0 and at most 100 percent.";
    case 533:
        return "The ditch side slopes must not be negative and its bed slope and roughness must be above 0.";
    case 541:
        return "The strip length, width, depth and slope must be above 0.";
    case 542:
        return "The porosity must lie above 0 and at most 100 percent.";
    case 543:
        return "The conductivity and the soil infiltration rate must not be negative.";
    default:
        return nullptr;
    }
}

}  // namespace

std::optional<SSDTableFailure> LibraryFailure(const char* routine, int32_t status)
{
    if (status == 0)
        return std::nullopt;
    std::string text = std::string("Error in ") + routine + " Routine\r\nError Number: " + std::to_string(status);
    if (const char* meaning = StatusMeaning(status))
        text += std::string("\r\n") + meaning;
    return SSDTableFailure{status, std::move(text)};
}

SSDTableFailure InputFailure(std::string text)
{
    return SSDTableFailure{0, std::move(text)};
}

std::optional<SSDTableFailure> KeepOneDryRow(const LevelPoolTable& lib, LevelPoolTable& t)
{
    int32_t firstWet = 0;  // 0-based
    while (firstWet < lib.rows && !(lib.storage[static_cast<std::size_t>(firstWet)] > 0.00001f))
        ++firstWet;
    if (firstWet == 0)
        return InputFailure("The trench table holds water in its first row; it must start dry.");
    if (firstWet == lib.rows)
        return InputFailure("No row of the trench table holds water.");
    t = LevelPoolTable{};
    t.stage[0] = lib.stage[static_cast<std::size_t>(firstWet - 1)];
    t.rows = 1;
    for (int32_t r = firstWet; r < lib.rows; ++r, ++t.rows) {
        const auto from = static_cast<std::size_t>(r), to = static_cast<std::size_t>(t.rows);
        t.stage[to] = lib.stage[from];
        t.storage[to] = lib.storage[from];
        t.discharge[to] = lib.discharge[from];
        t.infiltration[to] = lib.infiltration[from];
    }
    return std::nullopt;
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
            parameters[static_cast<std::size_t>(k) * MaxDevices + static_cast<std::size_t>(entry)] =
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
