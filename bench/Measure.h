#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace benchmark {
class State;
}

/// The instruments. Times are milliseconds, and amounts of memory are megabytes of 2^20 bytes.
namespace bench {

/// Real time, which a virtual clock does not replace.
double wallTime();
/// The processor time of the calling thread.
double threadTime();
/// The processor time of all of a process's threads.
double processTime(pid_t process);
double residentMemory(pid_t process);
/// The part of the resident set that no file backs: the heap with the allocator's slack, stacks, compiled shaders.
double anonymousMemory(pid_t process);

/// `share` is from 0 to 1. Throws when there are no samples.
double percentile(std::vector<double> samples, double share);
double median(std::vector<double> samples);

/// How often `timeIterations` runs a function. One run of a loop gave figures that differed by half from run to run.
constexpr int kRepetitions = 7;

/// Runs a Google Benchmark function `kRepetitions` times and gives the median of their processor times of one
/// iteration.
double timeIterations(void (*function)(benchmark::State&));
/// Says so in the report.
std::string loopNote();

/// An empty folder that goes away with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace bench
