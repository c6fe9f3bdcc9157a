/*
 * Runs work in a forked child and gives the parent its standard output line by line through a
 * pipe. Reading to the end also collects the child and throws if it failed; a child not yet
 * collected is terminated by the destructor. The two execute functions turn the calling process
 * into another program.
 */
#include "bench/Process.h"

#include "bench/Measure.h"

#include <fmt/format.h>

#include <csignal>
#include <utility>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {
namespace {

[[noreturn]] void runAndExit(const std::function<void()>& work)
{
    int status = EXIT_SUCCESS;
    try {
        work();
    } catch (const std::exception& error) {
        fmt::print(stderr, "velmora-bench: {}\n", error.what());
        status = EXIT_FAILURE;
    }
    // _exit skips the exit handlers inherited from the parent, and the flushing of streams with
    // them, so that is done by hand.
    std::fflush(nullptr);
    _exit(status);
}

} // namespace

void execute(std::vector<std::string> command)
{
    // The program is looked for beside the running one, whatever the current folder is.
    command.front() = std::filesystem::read_symlink("/proc/self/exe").replace_filename(command.front());
    executeInstalled(std::move(command));
}

void executeInstalled(std::vector<std::string> command)
{
    std::vector<char*> words;
    for (std::string& word : command)
        words.push_back(word.data());
    words.push_back(nullptr);
    // A path with a slash is taken as it stands.
    execvp(words.front(), words.data());
    throw std::runtime_error("cannot start " + command.front());
}

Process::Process(const std::function<void()>& work)
{
    int ends[2];
    // A program that the child turns into does not inherit these two descriptors, but it keeps the
    // copy that dup2 puts on standard output, which loses the flag.
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    m_output = FileDescriptor(ends[0]);
    // The parent's copy closes when the constructor returns. While it was open, reading would
    // never come to an end.
    const FileDescriptor input(ends[1]);

    // Text still buffered would be duplicated by the fork and could be printed twice.
    std::fflush(nullptr);
    m_startTime = wallTime();
    m_id = fork();
    if (m_id < 0)
        throw std::runtime_error("cannot start a process");
    if (m_id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(input.get(), STDOUT_FILENO);
        runAndExit(work);
    }
}

Process::~Process()
{
    if (m_id > 0 && kill(m_id, SIGTERM) == 0)
        waitpid(m_id, nullptr, 0);
}

double Process::age() const
{
    return wallTime() - m_startTime;
}

bool Process::readLine(std::string& line)
{
    line.clear();
    for (char letter = 0; read(m_output.get(), &letter, 1) == 1; line += letter) {
        if (letter == '\n')
            return true;
    }
    // The id is cleared as the child is collected, so that neither a later call nor the destructor
    // uses a number that the system may have given to another process.
    if (int status = 0; m_id > 0 && waitpid(std::exchange(m_id, 0), &status, 0) > 0 && status != 0)
        throw std::runtime_error("a measured process has failed");
    return false;
}

std::string Process::awaitLine(std::string_view text)
{
    for (std::string line; readLine(line);) {
        if (const std::size_t found = line.find(text); found != line.npos)
            return line.substr(found + text.size());
    }
    throw std::runtime_error(fmt::format("a measured process ended before \"{}\"", text));
}

} // namespace bench
