#include "net/Process.h"

#include "net/NetLog.h"
#include "net/ServerState.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using FileCount = unsigned long long;

constexpr unsigned kShutdownGraceSeconds = 2;
/// Open files that are not clients.
constexpr FileCount kReservedFiles = 32;
constexpr FileCount kAssumedLimit = 1024;
constexpr FileCount kLimitStep = 16;

std::atomic<int> g_shutdownSignal = 0;

[[noreturn]] void exitAfterSignal()
{
    std::_Exit(g_shutdownSignal == SIGINT ? 1 : 0);
}

void onShutdownSignal(int signal)
{
    if (g_shutdownSignal.exchange(signal) != 0)
        return;
    std::signal(SIGALRM, [](int) { exitAfterSignal(); });
    alarm(kShutdownGraceSeconds);
}

/// Returns the highest limit up to `wanted` that the system grants; errno tells why it is no higher.
FileCount raiseLimit(FileCount present, FileCount wanted)
{
    for (FileCount count = wanted; count > present; count -= std::min(count, kLimitStep)) {
        const rlimit limit{count, count};
        if (setrlimit(RLIMIT_NOFILE, &limit) == 0)
            return count;
    }
    return present;
}

} // namespace

void setupSignalHandlers()
{
    std::signal(SIGHUP, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    struct sigaction action {};
    action.sa_handler = onShutdownSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

void finishShutdownSignal(void (*shutDown)())
{
    if (g_shutdownSignal == 0)
        return;
    shutDown();
    netLog(kNetDebug, "Received %s scheduling shutdown...", g_shutdownSignal == SIGINT ? "SIGINT" : "SIGTERM");
    // Other threads are still at work, so static objects must not be destroyed under them.
    std::fflush(nullptr);
    exitAfterSignal();
}

void adjustOpenFilesLimit()
{
    int& maxClients = serverState().config.maxClients;
    const FileCount needed = maxClients + kReservedFiles;
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) {
        netLog(kNetWarning,
               "Unable to obtain the current NOFILE limit (%s), assuming 1024 and setting the max clients "
               "configuration accordingly.",
               std::strerror(errno));
        maxClients = kAssumedLimit - kReservedFiles;
        return;
    }
    const FileCount original = limit.rlim_cur;
    if (original >= needed)
        return;

    const FileCount granted = raiseLimit(original, needed);
    const int error = errno;
    if (granted == needed) {
        netLog(kNetNotice, "Increased maximum number of open files to %llu (it was originally set to %llu).", needed,
               original);
        return;
    }
    if (granted <= kReservedFiles) {
        netLog(kNetWarning,
               "Your current 'ulimit -n' of %llu is not enough for the engine to start. Please increase your open "
               "file limit to at least %llu. Exiting.",
               original, needed);
        std::_Exit(1);
    }
    netLog(kNetWarning, "You requested maxclients of %d requiring at least %llu max file descriptors.", maxClients,
           needed);
    netLog(kNetWarning, "The engine can't set maximum open files to %llu because of OS error: %s.", needed,
           std::strerror(error));
    maxClients = static_cast<int>(granted - kReservedFiles);
    netLog(kNetWarning,
           "Current maximum open files is %llu. maxclients has been reduced to %d to compensate for low ulimit. If "
           "you need higher maxclients increase 'ulimit -n'.",
           granted, maxClients);
}

void daemonize()
{
    if (const pid_t child = fork(); child != 0)
        std::_Exit(child > 0 ? 0 : 1);
    setsid();
    const int null = open("/dev/null", O_RDWR);
    if (null < 0)
        return;
    for (const int standard : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        dup2(null, standard);
    if (null > STDERR_FILENO)
        close(null);
}
