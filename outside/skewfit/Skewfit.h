// Log-Pearson type III fit of annual peak flows by Bulletin 17B (IACWD 1982), with the
// station skew and the frequency factors of the tables the caller passes.
//
// The method, in order:
//  1. Zero flows (peaks at or below 0) are set aside; x = log10 of the other peaks.
//  2. Mean m, standard deviation S (n - 1) and station skew
//     G = n sum (x - m)^3 / ((n - 1)(n - 2) S^3) of x.
//  3. Low outliers, by the single Grubbs-Beck test at the 10 percent level: peaks with
//     x below X_L = m - K_N S, K_N from the list for the n of step 2, are set aside
//     and m, S and G are worked out again from the rest. No high-outlier test: that
//     needs historic information, which the fit does not receive.
//  4. Without anything set aside, the curve is log Q_P = m + K(G, P) S. With zero
//     flows or low outliers set aside, the conditional-probability adjustment
//     (Bulletin 17B, Appendix 5): the curve of the remaining N' peaks is worked out at
//     the table's probabilities p, its points moved to P = (N' / N) p, and the flows
//     of the adjusted curve at P = 0.01, 0.10 and 0.50 (interpolated in log Q against
//     the normal deviate of P) give the synthetic statistics
//        G_s = -2.50 + 3.12 log(Q.01 / Q.10) / log(Q.10 / Q.50)
//        S_s = log(Q.01 / Q.50) / (K(G_s, .01) - K(G_s, .50))
//        m_s = log Q.50 - K(G_s, .50) S_s,
//     from which the final curve is drawn as in the unadjusted case.
//  5. Confidence limits (Bulletin 17B, Appendix 9) at each probability:
//     K_U,L = (K +- sqrt(K^2 - a b)) / a, a = 1 - z^2 / (2 (n - 1)), b = K^2 - z^2 / n,
//     z = 1.645 (the 5 and 95 percent limits), n the peaks of the fit (N'), applied to
//     the final mean and standard deviation.
// K(G, P) is read from the grid: a cubic in G through the four skew rows around it (the
// last four at either end of the grid); G beyond the grid is held at its end.
//
// Station skew only: no generalized (regional) skew reaches the fit, so none is
// weighted in. A caller may give the skew to use in place of the station skew (the
// Bulletin's examples use a weighted skew); the statistics of step 2 still report the
// station skew.
#pragma once

#include "SkewfitTable.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace rainmere::skewfit {

// Status codes of the fit; any status but Fitted leaves finite outputs (flows 0).
inline constexpr int32_t Fitted = 0;
inline constexpr int32_t TooFewPeaks = 1;     // fewer than 10 maxima, or fewer than 3 left to fit
inline constexpr int32_t UnknownOption = 2;   // an option other than 3 (station skew)
inline constexpr int32_t InvalidTables = 3;   // the grid or the list is not as SkewfitTable.h lays it out
inline constexpr int32_t TooManyLeftOut = 4;  // more than half of the maxima zero or low outliers

inline constexpr int32_t StationSkewOption = 3;
inline constexpr int32_t MinimumPeaks = 10;

// The two tables as the fit reads them; valid only when both are laid out as
// SkewfitTable.h says (ascending skew column at the grid's step, K_N at 10 to 160).
class FrequencyFactors {
public:
    static std::optional<FrequencyFactors> From(std::span<const float> grid, std::span<const float> list);

    // K(G, P_i) for probability i (0 to 12) of ExceedanceProbabilities.
    double K(double skew, int32_t probability) const;
    // K_N of a sample of n (10 to 160; larger samples take the factor of 160).
    double LowOutlierK(int32_t n) const;

private:
    FrequencyFactors() = default;
    std::array<std::array<double, ProbabilityCount>, SkewRows> k_{};
    std::array<double, ListSize> kn_{};
};

struct MomentsOfLogs {
    int32_t count = 0;
    double mean = 0.0;
    double standardDeviation = 0.0;
    double skew = 0.0;
};

// Mean, standard deviation and station skew of log10 of the values (which must be
// positive); the skew needs three values and the deviation two (else 0).
MomentsOfLogs LogMoments(std::span<const double> values);

struct FitResult {
    int32_t status = Fitted;
    MomentsOfLogs station;             // step 2, of the peaks above zero
    MomentsOfLogs fitted;              // of the peaks left after step 3
    int32_t zeroCount = 0;             // peaks at or below 0
    int32_t lowOutlierCount = 0;       // peaks below the threshold
    double lowOutlierThreshold = 0.0;  // 10^X_L (cfs)
    double fractionLeftOut = 0.0;      // (zeros + low outliers) / N
    double mean = 0.0;                 // final statistics of the curve (logs)
    double standardDeviation = 0.0;
    double skew = 0.0;
    std::array<double, ProbabilityCount> exceedanceProbability = ExceedanceProbabilities;
    std::array<double, ProbabilityCount> bestEstimate{};  // cfs
    std::array<double, ProbabilityCount> upperLimit{};    // 5 percent limit (cfs)
    std::array<double, ProbabilityCount> lowerLimit{};    // 95 percent limit (cfs)
};

// Fits the annual maxima. skew: when given, the skew of the final curve in place of the
// station (or synthetic) skew.
FitResult FitB17(std::span<const double> peaks, const FrequencyFactors& factors,
                 std::optional<double> skew = std::nullopt);

}  // namespace rainmere::skewfit
