// C face of ExceedMatch: every argument by address, the six curves as 201 values
// (positions 0 to 200), the outcome as a 16-bit value and again as the status.
#include "ExceedMatch.h"

#include <algorithm>
#include <cstdint>

using namespace rainmere;

extern "C" __attribute__((visibility("default"))) void
CompareDurationCurves(float* p, float* ep, float* a, float* ea, float* b, float* eb, float* qlow, float* qmid,
                      float* qsub, float* qtop, float* qtopPost, float* preMax, float* postMax, float* lambdaLow,
                      float* lambdaSub, float* lambdaTop, float* greatest, float* smallest, float* sharePositive,
                      float* meanExcursion, float* meanToSub, float* atLow, float* probabilityAtLow, float* lowerRange,
                      float* upperRange, float* upperShare, int16_t* outcome, int32_t* status)
{
    exceedmatch::CompareInput in;
    std::copy_n(p, exceedmatch::Levels, in.p.begin());
    std::copy_n(ep, exceedmatch::Levels, in.ep.begin());
    std::copy_n(a, exceedmatch::Levels, in.a.begin());
    std::copy_n(ea, exceedmatch::Levels, in.ea.begin());
    std::copy_n(b, exceedmatch::Levels, in.b.begin());
    std::copy_n(eb, exceedmatch::Levels, in.eb.begin());
    in.qlow = *qlow;
    in.qmid = *qmid;
    in.qsub = *qsub;
    in.qtop = *qtop;
    in.qtopPost = *qtopPost;
    in.preMax = *preMax;
    in.postMax = *postMax;
    exceedmatch::CompareResult r;
    exceedmatch::CompareDurationCurves(in, r);
    if (r.outcome == exceedmatch::Compared) {
        *lambdaLow = r.lambdaLow;
        *lambdaSub = r.lambdaSub;
        *lambdaTop = r.lambdaTop;
    }
    greatest[0] = r.greatest[0];
    greatest[1] = r.greatest[1];
    smallest[0] = r.smallest[0];
    smallest[1] = r.smallest[1];
    *sharePositive = r.sharePositive;
    *meanExcursion = r.meanExcursion;
    *meanToSub = r.meanToSub;
    atLow[0] = r.atLow[0];
    atLow[1] = r.atLow[1];
    *probabilityAtLow = r.probabilityAtLow;
    *lowerRange = r.lowerRange;
    *upperRange = r.upperRange;
    *upperShare = r.upperShare;
    *outcome = r.outcome;
    *status = r.outcome;
}
