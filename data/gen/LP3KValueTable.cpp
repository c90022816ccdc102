// Writes "LP3KValueTable.csv", the frequency-factor tables of the log-Pearson type III
// fit, in the layout its reader expects (outside/skewfit/SkewfitTable.h):
//   lines 1 to 5    title and column headings (not read)
//   lines 6 to 36   G, K(G, P) at the 13 probabilities, for G = -3.0 to 3.0 by 0.2
//   line 37         end of the grid (read, not used)
//   lines 38 to 40  headings of the list (not read)
//   lines 41 to 191 n, K_N for n = 10 to 160
// Lines end in CR LF.
//
// K(G, P) is the exact Pearson type III frequency factor: for G > 0 the standardised
// gamma quantile K = (x - a) / sqrt(a), x exceeded with probability P under a gamma
// distribution of shape a = 4 / G^2; for G < 0, K(G, P) = -K(-G, 1 - P); for G = 0 the
// normal deviate. K_N is the 10 percent one-sided critical value of the Grubbs-Beck
// statistic (mean - smallest) / s for a normal sample of n, by the equation that
// reproduces the Grubbs and Beck (1972) table of Bulletin 17B to its printed digits:
// K_N = -0.9043 + 3.345 sqrt(log10 n) - 0.4046 log10 n. (The closed form through the
// Student t quantile is only a bound here: it is exact for small samples and already
// 0.007 too large at n = 100.)
//
// Usage: rainmere_lp3table <output file>. Deterministic: the same bytes at every build.
#include "SkewfitTable.h"

#include <boost/math/distributions/gamma.hpp>
#include <boost/math/distributions/normal.hpp>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

using namespace rainmere::skewfit;

namespace {

double FrequencyFactor(double skew, double p)
{
    if (skew == 0.0)
        return boost::math::quantile(boost::math::complement(boost::math::normal(), p));
    if (skew < 0.0)
        return -FrequencyFactor(-skew, 1.0 - p);
    const double shape = 4.0 / (skew * skew);
    const double x = boost::math::quantile(boost::math::complement(boost::math::gamma_distribution<>(shape, 1.0), p));
    return (x - shape) / std::sqrt(shape);
}

double GrubbsBeck10(int n)
{
    const double logN = std::log10(static_cast<double>(n));
    return -0.9043 + 3.345 * std::sqrt(logN) - 0.4046 * logN;
}

std::string Number(const char* format, double value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: rainmere_lp3table <output file>\n";
        return 2;
    }
    const std::filesystem::path target(argv[1]);
    const std::filesystem::path partial = target.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        const char* eol = "\r\n";
        out << "Log-Pearson Type III frequency factors K(G P) and Grubbs-Beck low-outlier factors K(N)" << eol;
        out << "K(G P): Pearson type III quantile (gamma distribution); G = 0: normal deviate" << eol;
        out << "K(N): one-sided 10 percent Grubbs-Beck critical value for a sample of N" << eol;
        out << "Annual exceedance probability P by column" << eol;
        out << "G";
        for (double p : ExceedanceProbabilities)
            out << ',' << Number("%.3f", p);
        out << eol;
        for (int32_t r = 1; r <= SkewRows; ++r) {
            // The skew of a row from whole tenths, so that 0 is exactly 0.
            const double g = (static_cast<double>(r) - 16.0) / 5.0;
            out << Number("%.1f", g);
            for (double p : ExceedanceProbabilities)
                out << ',' << Number("%.6f", FrequencyFactor(g, p));
            out << eol;
        }
        out << "End of K(G P)" << eol;
        out << eol;
        out << "Grubbs-Beck 10 percent low-outlier factors" << eol;
        out << "N,K(N)" << eol;
        for (int32_t n = FirstListSize; n <= LastListSize; ++n)
            out << n << ',' << Number("%.4f", GrubbsBeck10(n)) << eol;
        if (!out.flush()) {
            std::cerr << "rainmere_lp3table: cannot write " << partial << "\n";
            return 1;
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, target, error);
    if (error) {
        std::cerr << "rainmere_lp3table: cannot write " << target << ": " << error.message() << "\n";
        return 1;
    }
    return 0;
}
