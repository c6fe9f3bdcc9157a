#pragma once

#include <filesystem>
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

/// Runs a Google Benchmark function and gives the processor time of one iteration.
double timeIterations(void (*function)(benchmark::State&));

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
