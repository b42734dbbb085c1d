/*
 * Times a piece of work with Google Benchmark, running seven batches of at least 0.1 s and keeping
 * the fastest average per call.
 */
#include "support/Bench.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>

namespace {

constexpr int kBatches = 7;
constexpr double kBatchSeconds = 0.1;

class BestBatch : public benchmark::BenchmarkReporter {
public:
    double seconds = std::numeric_limits<double>::infinity();

    bool ReportContext(const Context&) override { return true; }

    // Repetitions also yield summary runs such as the mean and median, which the type check leaves
    // out. A batch of 50 calls in 0.1 s counts as 0.002 s.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                seconds = std::min(seconds, run.real_accumulated_time / static_cast<double>(run.iterations));
    }
};

} // namespace

double SecondsPerCall(const std::function<void()>& work) {
    const auto batch = [&work](benchmark::State& state) {
        while (state.KeepRunning())
            work();
    };
    benchmark::RegisterBenchmark("work", batch)->UseRealTime()->MinTime(kBatchSeconds)->Repetitions(kBatches);
    BestBatch best;
    benchmark::RunSpecifiedBenchmarks(&best, "work");
    // Otherwise the next measurement would run this one again, with a reference to work that may
    // be gone.
    benchmark::ClearRegisteredBenchmarks();
    return best.seconds;
}
