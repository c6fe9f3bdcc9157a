#pragma once

#include "net/FileDescriptor.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace bench {

/// Another process, whose standard output is read here. It ends with this object at the latest. Only a process that
/// has no threads yet may start one.
class Process {
public:
    /// Runs a function in a copy of this process, which gives the game's singletons and the heap a fresh start.
    explicit Process(const std::function<void()>& work);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t id() const { return m_id; }
    /// Milliseconds since it was started.
    double age() const;

    /// False at the end of the output. Throws when the process has failed.
    bool readLine(std::string& line);
    /// Reads on to a line that contains the text, and gives what follows the text. Throws when none comes.
    std::string awaitLine(std::string_view text);

private:
    FileDescriptor m_output;
    double m_startTime = 0;
    pid_t m_id = 0;
};

/// Turns this process into a program that lies beside this one.
[[noreturn]] void execute(std::vector<std::string> command);
/// Turns this process into a program of the system, found on the PATH.
[[noreturn]] void executeInstalled(std::vector<std::string> command);

} // namespace bench
