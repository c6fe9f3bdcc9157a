/*
 * Reads clocks and memory totals from the system, reduces samples to a percentile, and gets one
 * figure out of a Google Benchmark function. For that figure the function is registered, run and
 * cleared within one call, while a silent reporter gathers the times for the median. A process
 * that has ended and an empty set of samples are both answered with an exception.
 */
#include "bench/Measure.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <fstream>

#include <unistd.h>

namespace bench {
namespace {

double read(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Keeps each repetition's time and prints nothing.
struct SilentReporter final : benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // With repetitions the library also reports aggregates such as their mean, which must
            // not count as samples.
            if (run.run_type == Run::RT_Iteration)
                times.push_back(run.GetAdjustedCPUTime());
        }
    }

    std::vector<double> times;
};

/// One of the process's totals, in megabytes. This file counts the pages, where /proc/PID/status only estimates them.
double memoryTotal(pid_t process, std::string_view name)
{
    std::ifstream totals(fmt::format("/proc/{}/smaps_rollup", process));
    double kilobytes = 0;
    for (std::string word; totals >> word;) {
        if (word == name && totals >> kilobytes)
            return kilobytes / 1024;
    }
    // A file that cannot be opened yields no words, so it ends here too.
    throw std::runtime_error("a measured process has ended");
}

} // namespace

double wallTime()
{
    return read(CLOCK_MONOTONIC);
}

double threadTime()
{
    return read(CLOCK_THREAD_CPUTIME_ID);
}

double processTime(pid_t process)
{
    clockid_t clock{};
    if (clock_getcpuclockid(process, &clock) != 0)
        throw std::runtime_error("a measured process has ended");
    return read(clock);
}

double residentMemory(pid_t process)
{
    return memoryTotal(process, "Rss:");
}

double anonymousMemory(pid_t process)
{
    return memoryTotal(process, "Anonymous:");
}

double percentile(std::vector<double> samples, double share)
{
    if (samples.empty())
        throw std::runtime_error("nothing was measured");
    std::ranges::sort(samples);
    // The nearest sample is taken, without interpolation: of seven, a share of 0.5 takes index 3,
    // the middle one. A share of 1 would give index 7, past the end, and is held to 6.
    return samples[std::min(static_cast<std::size_t>(share * static_cast<double>(samples.size())), samples.size() - 1)];
}

double median(std::vector<double> samples)
{
    return percentile(std::move(samples), 0.5);
}

double timeIterations(void (*function)(benchmark::State&))
{
    SilentReporter reporter;
    // The reporter's times come in the unit set here, so it must stay milliseconds.
    benchmark::RegisterBenchmark("figure", function)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Otherwise the next call would run this function again and mix its times into another figure.
    benchmark::ClearRegisteredBenchmarks();
    return median(std::move(reporter.times));
}

std::string loopNote()
{
    return fmt::format("each figure the median of {} runs of its loop, in processor time", kRepetitions);
}

TemporaryFolder::TemporaryFolder()
{
    // mkdtemp writes the folder's real name over the six X's, in this same string.
    std::string name = std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make the folder " + name);
    m_path = name;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace bench
