#include "statistics/DesignLibraries.h"

namespace rainmere::statistics {

libbind::BoundFunction<SoakvolFunction>& SoakvolExport()
{
    static libbind::BoundFunction<SoakvolFunction> f{"Soakvol", "Soakvol"};
    return f;
}

libbind::BoundFunction<CompstripVolumeFunction>& CompstripVolumeExport()
{
    static libbind::BoundFunction<CompstripVolumeFunction> f{"CompstripVolume", "CompstripVolume"};
    return f;
}

libbind::BoundFunction<PondgaugeFunction>& PondgaugeExport()
{
    static libbind::BoundFunction<PondgaugeFunction> f{"Pondgauge", "Pondgauge"};
    return f;
}

libbind::BoundFunction<DailyDischargeFunction>& DailyDischargeExport()
{
    static libbind::BoundFunction<DailyDischargeFunction> f{"Purisplit", "DailyDischarge"};
    return f;
}

libbind::BoundFunction<HourlyDischargeFunction>& HourlyDischargeExport()
{
    static libbind::BoundFunction<HourlyDischargeFunction> f{"Purisplit", "HourlyDischarge"};
    return f;
}

libbind::BoundFunction<SplitterCalcFunction>& SplitterCalcExport()
{
    static libbind::BoundFunction<SplitterCalcFunction> f{"Purisplit", "SplitterCalc"};
    return f;
}

libbind::BoundFunction<WetlandHydFunction>& WetlandHydExport()
{
    static libbind::BoundFunction<WetlandHydFunction> f{"Marshswing", "WetlandHyd"};
    return f;
}

}  // namespace rainmere::statistics
