// The search for the least pond that passes: a scan of the length, COBYLA over length
// and outlet, and a bisection of the length with the best outlet held.
#include "Optimize.h"

#include "Basinvol.h"

#include <nlopt.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace rainmere::optimize {

namespace {

constexpr double Gravity2 = 2.0 * 32.2;      // 2 g (ft/s2)
constexpr double OrificeCoefficient = 0.61;  // sharp-edged orifice
constexpr double MinDiameter = 0.5 / 12.0;   // ft
constexpr double MaxDiameter = 4.0;          // ft
constexpr double MaxLength = 3000.0;         // ft
constexpr int ScanPoints = 8;
constexpr int FinalTrials = 7;      // the last narrowing of the length: 4 points, then 3
constexpr double FinalSpan = 0.05;  // of the scaled length below the best design it searches

double DiameterFor(double flow, double head)
{
    if (!(flow > 0.0) || !(head > 0.0))
        return MinDiameter;
    const double area = flow / (OrificeCoefficient * std::sqrt(Gravity2 * head));
    return std::sqrt(4.0 * area / 3.141592653589793);
}

// The least length searched: the pond holds below its riser crest a five-hundredth of the
// mean annual inflow volume. Smaller ponds overflow in the first storms after routing
// them at one-second sub-steps, which costs more than all other trials together, and no
// standard is met with less.
double LeastUsefulLength(const PondSettings& pond, const Record& record)
{
    double sum = 0.0;
    for (const float v : record.inflow)
        sum += std::max(0.0f, v);
    const double years = static_cast<double>(record.inflow.size()) * record.stepMinutes / (365.25 * 1440.0);
    if (!(years > 0.0) || !(pond.depth > 0.0f) || !(pond.lengthWidthRatio > 0.0f))
        return 0.0;
    const double target = 0.002 * sum * record.stepMinutes * 60.0 / years;  // cubic feet
    const double a = static_cast<double>(pond.sideSlope[1]) + pond.sideSlope[2];
    const double b = static_cast<double>(pond.sideSlope[3]) + pond.sideSlope[4];
    // What lies below the lowest orifice drains only into the soil; without orifices all of
    // the depth counts.
    const double bottom = pond.orifices > 0 ? std::max(pond.invertElevation, pond.floorElevation) : pond.floorElevation;
    const double depth = pond.floorElevation + pond.depth - bottom;
    auto volume = [&](double length) {
        return basinvol::PrismoidalVolume(length, length / pond.lengthWidthRatio, a, b, depth);
    };
    double low = 0.0, high = MaxLength;
    if (volume(high) < target)
        return 0.0;
    for (int k = 0; k < 40; ++k) {
        const double mid = 0.5 * (low + high);
        (volume(mid) < target ? low : high) = mid;
    }
    return low;
}

// Evaluates `count` independent jobs on up to `threads` threads (the calling one among
// them); job i is run by exactly one thread, so the results do not depend on how many. The
// jobs of a worker the system refused to start run on the calling thread; a job that throws
// stops nothing else, and the first exception comes back on the calling thread once every
// worker has ended.
template <typename Job>
void RunJobs(int count, int threads, Job&& job)
{
    const int workers = std::clamp(threads, 1, std::max(count, 1));
    if (workers == 1) {
        for (int i = 0; i < count; ++i)
            job(i, 0);
        return;
    }
    std::mutex failureMutex;
    std::exception_ptr failure;
    auto run = [&](int worker) {
        try {
            for (int i = worker; i < count; i += workers)
                job(i, worker);
        } catch (...) {
            const std::lock_guard lock(failureMutex);
            if (!failure)
                failure = std::current_exception();
        }
    };
    std::vector<std::thread> pool;
    pool.reserve(static_cast<std::size_t>(workers - 1));
    int started = 1;
    try {
        for (; started < workers; ++started)
            pool.emplace_back(run, started);
    } catch (const std::system_error&) {
        // Fewer threads: the calling thread does the rest.
    }
    run(0);
    for (int w = started; w < workers; ++w)
        run(w);
    for (std::thread& t : pool)
        t.join();
    if (failure)
        std::rethrow_exception(failure);
}

// The design variables scaled to [0, 1]: the length and the diameters on logarithmic
// scales, the inverts of the upper orifices as shares of the depth above the lowest one.
class Evaluator {
public:
    Evaluator(const PondSettings& pond, const Record& record, const Standard& standard, int32_t maxTrials,
              int32_t threads)
        : pond_(pond), record_(record), standard_(standard), maxTrials_(maxTrials)
    {
        orifices_ = std::clamp(pond.orifices, 0, MaxOrifices);
        minLength_ = std::max({5.0, static_cast<double>(pond.lengthWidthRatio), LeastUsefulLength(pond, record)});
        maxLength_ = std::max(MaxLength, 10.0 * minLength_);
        float inflowMax = 0.0f;
        for (const float v : record.inflow)
            inflowMax = std::max(inflowMax, v);
        riserDiameter_ = RiserDiameterFor(inflowMax);
        threads_ = threads > 0 ? threads : static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency()));
        threads_ = std::min(threads_, BatchSize);
        scratch_.resize(static_cast<std::size_t>(threads_));
    }

    // Points evaluated together: the search never asks for more at once, and their count
    // does not depend on the threads, so neither do the trials made.
    static constexpr int BatchSize = 4;

    // The length, the diameters and the inverts of the orifices above the lowest one.
    int Dimension() const { return orifices_ == 0 ? 1 : 2 * orifices_; }
    int Orifices() const { return orifices_; }
    int32_t Trials() const { return trials_; }
    bool Exhausted() const { return trials_ >= maxTrials_; }

    PondDesign Decode(const double* u) const
    {
        PondDesign d;
        d.orifices = orifices_;
        d.length = static_cast<float>(minLength_ * std::pow(maxLength_ / minLength_, std::clamp(u[0], 0.0, 1.0)));
        const double crest = pond_.floorElevation + pond_.depth;
        for (int i = 0; i < orifices_; ++i) {
            d.diameter[static_cast<std::size_t>(i)] =
                static_cast<float>(MinDiameter * std::pow(MaxDiameter / MinDiameter, std::clamp(u[1 + i], 0.0, 1.0)));
            if (i == 0) {
                d.invert[0] = pond_.invertElevation;
            } else {
                const double share = 0.1 + 0.8 * std::clamp(u[orifices_ + i], 0.0, 1.0);
                d.invert[static_cast<std::size_t>(i)] =
                    static_cast<float>(pond_.invertElevation + share * (crest - pond_.invertElevation));
            }
        }
        d.riserDiameter = riserDiameter_;
        return d;
    }

    // A start: the lowest orifice lets out about the low threshold at the riser crest, the
    // upper ones at mid-depth share what lies up to the 2-year flow.
    std::vector<double> Start() const
    {
        std::vector<double> u(static_cast<std::size_t>(Dimension()), 0.5);
        const double crest = pond_.floorElevation + pond_.depth;
        const double head = crest - pond_.invertElevation;
        auto scaled = [](double d) {
            return std::clamp(std::log(std::max(d, MinDiameter) / MinDiameter) / std::log(MaxDiameter / MinDiameter),
                              0.0, 1.0);
        };
        if (orifices_ > 0)
            u[1] = scaled(DiameterFor(0.9 * standard_.qlow, head));
        for (int i = 1; i < orifices_; ++i) {
            const double share = 0.1 + 0.8 * 0.5;
            const double flow = 0.5 * (standard_.qmid - standard_.qlow) / (orifices_ - 1);
            u[1 + static_cast<std::size_t>(i)] = scaled(DiameterFor(flow, (1.0 - share) * head));
        }
        u[0] = 0.0;
        return u;
    }

    // The trials at the points, in their order (at most BatchSize, cut to what is left of
    // the budget: the answer holds the trials made); the best passing (least length) and
    // the nearest to passing are kept in the points' order.
    std::vector<Trial> Batch(const std::vector<std::vector<double>>& points)
    {
        const int count = std::min<int>({static_cast<int>(points.size()), BatchSize, maxTrials_ - trials_});
        std::vector<Trial> trials(static_cast<std::size_t>(std::max(count, 0)));
        RunJobs(count, threads_, [&](int i, int worker) {
            const PondDesign d = Decode(points[static_cast<std::size_t>(i)].data());
            trials[static_cast<std::size_t>(i)] =
                EvaluatePond(pond_, d, record_, standard_, scratch_[static_cast<std::size_t>(worker)]);
        });
        for (int i = 0; i < count; ++i)
            Keep(points[static_cast<std::size_t>(i)], trials[static_cast<std::size_t>(i)]);
        return trials;
    }

    // The trial at u, evaluated once (COBYLA asks for one point at a time).
    const Trial& At(const double* u)
    {
        const int m = Dimension();
        if (!last_.empty() && std::equal(last_.begin(), last_.end(), u))
            return lastTrial_;
        last_.assign(u, u + m);
        std::vector<Trial> one = Batch({last_});
        lastTrial_ = one.empty() ? Trial{} : std::move(one.front());
        return lastTrial_;
    }

    bool HasPassing() const { return hasPassing_; }
    const std::vector<double>& BestPassingU() const { return bestPassingU_; }
    const std::vector<double>& NearestU() const { return nearestU_; }
    PondResult Result() const
    {
        PondResult r = hasPassing_ ? bestPassing_ : nearest_;
        r.trials = trials_;
        return r;
    }

private:
    void Keep(const std::vector<double>& u, const Trial& trial)
    {
        ++trials_;
        const PondDesign d = Decode(u.data());
        if (trial.passes) {
            if (!hasPassing_ || d.length < bestPassing_.design.length) {
                hasPassing_ = true;
                bestPassing_ = {Complete, d, trial, 0};
                bestPassingU_ = u;
            }
        } else if (!hasNearest_ || NearerToPassing(trial, d.length, nearest_.trial, nearest_.design.length)) {
            hasNearest_ = true;
            nearest_ = {NoPassingDesign, d, trial, 0};
            nearestU_ = u;
        }
    }

    const PondSettings& pond_;
    const Record& record_;
    const Standard& standard_;
    int32_t maxTrials_;
    int32_t threads_ = 1;
    int orifices_ = 1;
    double minLength_ = 5.0, maxLength_ = MaxLength;
    float riserDiameter_ = 1.0f;
    std::vector<std::vector<float>> scratch_;  // the routed series, one per worker
    std::vector<double> last_;
    Trial lastTrial_;
    int32_t trials_ = 0;
    bool hasPassing_ = false, hasNearest_ = false;
    PondResult bestPassing_, nearest_;
    std::vector<double> bestPassingU_, nearestU_;
};

struct Search {
    Evaluator* evaluator;
    nlopt_opt opt;
};

// The objective is the scaled length itself.
double Objective(unsigned, const double* u, double*, void*)
{
    return u[0];
}

// The four scaled excursions of the trial at u; a trial that failed counts as far outside.
void ConstraintValues(unsigned count, double* result, unsigned, const double* u, double*, void* data)
{
    auto* search = static_cast<Search*>(data);
    if (search->evaluator->Exhausted()) {
        nlopt_force_stop(search->opt);
        std::fill(result, result + count, 0.0);
        return;
    }
    const Trial& trial = search->evaluator->At(u);
    const auto g = Constraints(trial.excursions);
    // A facility the record overflows is the farther outside the sooner it overflowed, so
    // that the search is led toward the larger ones.
    for (unsigned i = 0; i < count; ++i)
        result[i] = trial.built ? g[i] : 11.0 - trial.held;
}

void RunCobyla(Evaluator& evaluator, std::vector<double> start, int32_t budget)
{
    if (budget <= 0)
        return;
    const auto m = static_cast<unsigned>(evaluator.Dimension());
    nlopt_opt opt = nlopt_create(NLOPT_LN_COBYLA, m);
    if (!opt)
        return;
    Search search{&evaluator, opt};
    const std::vector<double> lower(m, 0.0), upper(m, 1.0), tolerance(4, 0.0);
    nlopt_set_lower_bounds(opt, lower.data());
    nlopt_set_upper_bounds(opt, upper.data());
    nlopt_set_min_objective(opt, Objective, nullptr);
    nlopt_add_inequality_mconstraint(opt, 4, ConstraintValues, &search, tolerance.data());
    nlopt_set_maxeval(opt, budget);
    nlopt_set_xtol_abs1(opt, 2e-3);
    nlopt_set_initial_step1(opt, 0.05);
    double value = 0.0;
    nlopt_optimize(opt, start.data(), &value);
    nlopt_destroy(opt);
}

// Narrows the step from failing to passing in the length, the rest of `u` held, in rounds
// that quarter [low, passing]. When `low` is not known to fail, the first round tries it as
// well; if it passes, nothing below it is searched.
void NarrowLength(Evaluator& evaluator, std::vector<double> u, double low, double passing, bool lowFails, int rounds)
{
    for (int round = 0; round < rounds && !evaluator.Exhausted(); ++round) {
        std::vector<double> at;
        if (!lowFails)
            at.push_back(low);
        for (int k = 1; k <= 3; ++k)
            at.push_back(low + (passing - low) * k / 4.0);
        std::vector<std::vector<double>> points;
        for (const double a : at) {
            u[0] = a;
            points.push_back(u);
        }
        const std::vector<Trial> trials = evaluator.Batch(points);
        if (!lowFails && !trials.empty() && trials.front().passes)
            return;
        double newPassing = passing;
        for (std::size_t i = 0; i < trials.size(); ++i)
            if (trials[i].passes)
                newPassing = std::min(newPassing, at[i]);
        double newLow = low;
        for (std::size_t i = 0; i < trials.size(); ++i)
            if (!trials[i].passes && at[i] < newPassing)
                newLow = std::max(newLow, at[i]);
        low = newLow;
        passing = newPassing;
        lowFails = true;
    }
}

// COBYLA's share of the trials: its first simplex takes one more than the variables, the
// rest moves it.
int32_t CobylaTrials(const Evaluator& evaluator)
{
    return 3 * (evaluator.Dimension() + 2);
}

}  // namespace

PondResult OptimizePond(const PondSettings& pond, const Record& record, const Standard& standard, int32_t maxTrials,
                        int32_t threads, bool quick)
{
    Evaluator evaluator(pond, record, standard, maxTrials, threads);
    std::vector<double> u = evaluator.Start();

    // 1. Scan of the length with the start outlet, from the least pond up, a batch at a
    // time; the first batch with a passing pond ends it.
    double failing = -1.0, passing = -1.0;
    for (int k = 0; k < ScanPoints && passing < 0.0 && !evaluator.Exhausted(); k += Evaluator::BatchSize) {
        std::vector<std::vector<double>> points;
        for (int j = k; j < std::min(k + Evaluator::BatchSize, ScanPoints); ++j) {
            u[0] = static_cast<double>(j) / (ScanPoints - 1);
            points.push_back(u);
        }
        const std::vector<Trial> trials = evaluator.Batch(points);
        for (std::size_t i = 0; i < trials.size(); ++i) {
            if (trials[i].passes) {
                passing = points[i][0];
                break;
            }
            failing = points[i][0];
        }
    }

    // 2. The boundary bracketed by the scan, narrowed with the start outlet.
    if (passing >= 0.0 && failing >= 0.0)
        NarrowLength(evaluator, u, failing, passing, true, 2);

    // The quick search ends at its first passing candidate.
    auto quickCandidate = [&] {
        PondResult r = evaluator.Result();
        r.status = QuickCandidate;
        return r;
    };
    if (quick && evaluator.HasPassing())
        return quickCandidate();

    // 3. COBYLA over length and outlet from the best design so far, within what the last
    // narrowing leaves of the budget; the length alone needs none.
    const std::vector<double> start = evaluator.HasPassing() ? evaluator.BestPassingU() : evaluator.NearestU();
    if (!start.empty() && evaluator.Orifices() > 0) {
        const int32_t cobyla = std::min(maxTrials - evaluator.Trials() - FinalTrials, CobylaTrials(evaluator));
        RunCobyla(evaluator, start, cobyla);
    }

    if (quick && evaluator.HasPassing())
        return quickCandidate();

    // 4. The length alone, with the outlet of the best passing design, down from it.
    if (evaluator.HasPassing()) {
        const std::vector<double> best = evaluator.BestPassingU();
        NarrowLength(evaluator, best, std::max(0.0, best[0] - FinalSpan), best[0], false, 2);
    }
    return evaluator.Result();
}

int32_t TrenchDimensionOf(int32_t optionCode)
{
    switch (optionCode) {
    case 31:
    case 41:
        return 1;
    case 32:
    case 42:
        return 2;
    case 33:
    case 43:
        return 3;
    default:
        return 0;
    }
}

DimensionRange TrenchDimensionRange(int32_t dimension)
{
    switch (dimension) {
    case 1:
        return {1.0, 3000.0};
    case 2:
        return {0.5, 300.0};
    default:
        return {0.25, 20.0};
    }
}

float& TrenchDimension(soakditch::TrenchInput& trench, int32_t dimension)
{
    return dimension == 1 ? trench.length : (dimension == 2 ? trench.width : trench.depth);
}

TrenchResult OptimizeTrench(const soakditch::TrenchInput& start, const Record& record, const Standard& standard,
                            int32_t threads)
{
    constexpr int TrenchScan = 8;
    constexpr int TrenchBatch = 4;
    constexpr int TrenchRounds = 4;  // each quarters the bracket: 256 times narrower in all
    TrenchResult result;
    result.trench = start;
    const int32_t which = TrenchDimensionOf(start.optionTrench);
    auto set = [&](soakditch::TrenchInput& t, float v) { TrenchDimension(t, which) = v; };
    if (which == 0) {
        std::vector<float> scratch;
        result.trial = EvaluateTrench(start, record, standard, scratch);
        result.trials = 1;
        result.status = result.trial.passes ? Complete : NoPassingDesign;
        return result;
    }
    int32_t workers = threads > 0 ? threads : static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency()));
    workers = std::min(workers, TrenchBatch);
    std::vector<std::vector<float>> scratch(static_cast<std::size_t>(workers));
    const DimensionRange range = TrenchDimensionRange(which);
    const double low = range.least, high = range.largest;
    auto value = [&](double u) { return static_cast<float>(low * std::pow(high / low, u)); };
    struct Point {
        soakditch::TrenchInput trench;
        Trial trial;
    };
    // The points are fixed before they are evaluated, so the threads change no result.
    auto evaluate = [&](const std::vector<double>& at) {
        std::vector<Point> points(at.size());
        RunJobs(static_cast<int>(at.size()), workers, [&](int i, int worker) {
            Point& p = points[static_cast<std::size_t>(i)];
            p.trench = start;
            set(p.trench, value(at[static_cast<std::size_t>(i)]));
            p.trial = EvaluateTrench(p.trench, record, standard, scratch[static_cast<std::size_t>(worker)]);
        });
        result.trials += static_cast<int32_t>(at.size());
        return points;
    };

    // A scan from the least dimension up, a batch at a time; the first passing one ends it.
    double failing = -1.0, passing = -1.0;
    for (int k = 0; k < TrenchScan && passing < 0.0; k += TrenchBatch) {
        std::vector<double> at;
        for (int j = k; j < std::min(k + TrenchBatch, TrenchScan); ++j)
            at.push_back(static_cast<double>(j) / (TrenchScan - 1));
        const std::vector<Point> points = evaluate(at);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Point& p = points[i];
            if (p.trial.passes) {
                passing = at[i];
                result = {Complete, p.trench, value(at[i]), p.trial, result.trials};
                break;
            }
            failing = at[i];
            if ((k == 0 && i == 0) || NearerToPassing(p.trial, value(at[i]), result.trial, result.dimension))
                result = {NoPassingDesign, p.trench, value(at[i]), p.trial, result.trials};
        }
    }
    // The step from failing to passing, quartered round by round.
    if (passing >= 0.0 && failing >= 0.0) {
        for (int round = 0; round < TrenchRounds; ++round) {
            std::vector<double> at;
            for (int j = 1; j <= 3; ++j)
                at.push_back(failing + (passing - failing) * j / 4.0);
            const std::vector<Point> points = evaluate(at);
            double newFailing = failing;
            for (std::size_t i = 0; i < points.size(); ++i) {
                if (points[i].trial.passes) {
                    passing = at[i];
                    result = {Complete, points[i].trench, value(at[i]), points[i].trial, result.trials};
                    break;
                }
                newFailing = at[i];
            }
            failing = newFailing;
        }
    }
    // Without a passing trench the start design stands unless a trial improves on it.
    if (!result.trial.passes) {
        soakditch::TrenchInput at = start;
        std::vector<float>& routed = scratch.front();
        Trial startTrial = EvaluateTrench(at, record, standard, routed);
        ++result.trials;
        if (startTrial.built && !Improves(result.trial, startTrial))
            result = {NoPassingDesign, at, TrenchDimension(at, which), std::move(startTrial), result.trials};
    }
    result.trials = std::max(result.trials, 1);
    return result;
}

}  // namespace rainmere::optimize
