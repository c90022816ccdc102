#include "statistics/StatsLibraries.h"

namespace rainmere::statistics {

libbind::BoundFunction<CrestrateFunction>& CrestrateExport()
{
    static libbind::BoundFunction<CrestrateFunction> f{"Crestrate", "Crestrate"};
    return f;
}

libbind::BoundFunction<FlowDurationCurvePreFunction>& FlowDurationCurvePreExport()
{
    static libbind::BoundFunction<FlowDurationCurvePreFunction> f{"ExceedBefore", "FlowDurationCurvePre"};
    return f;
}

libbind::BoundFunction<FlowDurationCurvePostFunction>& FlowDurationCurvePostExport()
{
    static libbind::BoundFunction<FlowDurationCurvePostFunction> f{"ExceedAfter", "FlowDurationCurvePost"};
    return f;
}

libbind::BoundFunction<CompareDurationCurvesFunction>& CompareDurationCurvesExport()
{
    static libbind::BoundFunction<CompareDurationCurvesFunction> f{"ExceedMatch", "CompareDurationCurves"};
    return f;
}

libbind::BoundFunction<InterpolatePeakFlowFunction>& InterpolatePeakFlowExport()
{
    static libbind::BoundFunction<InterpolatePeakFlowFunction> f{"Peakfill", "InterpolatePeakFlow"};
    return f;
}

libbind::BoundFunction<B17Function>& B17Export()
{
    static libbind::BoundFunction<B17Function> f{"Skewfit", "B17"};
    return f;
}

}  // namespace rainmere::statistics
