#pragma once

// What the network engine does to the process that it runs in.

/// Ignores SIGHUP and SIGPIPE, and notes SIGINT and SIGTERM for finishShutdownSignal. A process that no longer pumps
/// the engine ends two seconds after the signal all the same.
void setupSignalHandlers();
/// When a shutdown signal has arrived, runs `shutDown` and ends the process: with 1 after SIGINT, with 0 after SIGTERM.
void finishShutdownSignal(void (*shutDown)());

/// Raises the limit of open files to what the maximum of clients needs, or else lowers that maximum. Ends the process
/// when no client would fit.
void adjustOpenFilesLimit();

/// Carries on in a detached child process, without a terminal.
void daemonize();
