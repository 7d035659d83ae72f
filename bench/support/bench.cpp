/*
 * Holds the main function of a benchmark program and the measuring it shares with others. main
 * prepares the sandbox, the application and the drive, then calls the program's RunComparisons.
 * That times its work through Milliseconds, which runs Google Benchmark and takes the median, and
 * passes the figures to Report. Report prints the ratio and notes a limit exceeded in a flag, from
 * which main takes the exit code.
 */
#include "bench/support/bench.h"

#include "tests/sandbox/sandbox.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace korva::bench {
namespace {

bool allWithinLimits = true;

struct TimeCollector : benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // Repetitions also yield summary runs such as the mean, which must not be mixed with
            // the samples.
            if (run.run_type == Run::RT_Iteration)
                times.push_back(run.GetAdjustedRealTime());
        }
    }

    std::vector<double> times;
};

} // namespace

double Milliseconds(const std::function<void()>& work)
{
    const auto loop = [&](benchmark::State& state) {
        for ([[maybe_unused]] auto iteration : state)
            work();
    };
    // Real time is used because the work may wait for other processes or for events, which
    // processor time would not show.
    benchmark::RegisterBenchmark("work", loop)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(0.1)
        ->Repetitions(7);
    TimeCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    // Otherwise the next call would run this work again, through references to locals that no
    // longer exist.
    benchmark::ClearRegisteredBenchmarks();
    return Median(collector.times);
}

double Median(std::vector<double> samples)
{
    std::ranges::sort(samples);
    // Of 7 samples this is the fourth; of an even number, the upper of the middle two. With no
    // samples, at throws.
    return samples.at(samples.size() / 2);
}

void Report(const Comparison& comparison)
{
    const double ratio = comparison.ours / comparison.theirs;
    const bool within = ratio <= comparison.limit;
    // Can only clear the flag, so a later good ratio does not hide an earlier bad one.
    allWithinLimits &= within;
    std::printf("%-44s %9.3f %-3s | %-32s %9.3f %-3s | ratio %6.3f, limit %5.2f%s\n",
                qPrintable(comparison.subject), comparison.ours, qPrintable(comparison.unit),
                qPrintable(comparison.peer), comparison.theirs, qPrintable(comparison.unit), ratio,
                comparison.limit, within ? "" : "  OVER");
    std::fflush(stdout);
}

} // namespace korva::bench

int main(int argc, char** argv)
{
    const korva::test::Sandbox sandbox;
    const QApplication application(argc, argv);
    // Benchmarks close windows while they run, and closing the last one would otherwise ask the
    // application to quit.
    QApplication::setQuitOnLastWindowClosed(false);
    korva::test::InstallDrive();
    korva::bench::RunComparisons();
    return korva::bench::allWithinLimits ? EXIT_SUCCESS : EXIT_FAILURE;
}
