/*
 * Runs a file chooser as a child process and reads the path that it prints from a pipe. open()
 * starts the child and keeps the pipe's reading end; poll(), called again and again, collects the
 * answer once the child has exited; the destructor ends a child that still runs. They share
 * m_process, which is 0 when no dialog is open.
 */
#include "desktop/FileDialog.h"

#include "support/Log.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <climits>
#include <csignal>
#include <vector>

namespace {

/// Returns the process, or 0 when the program is not installed.
pid_t spawn(std::vector<const char*> command, int output)
{
    // posix_spawnp finds the end of the arguments by a null pointer.
    command.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both pipe ends close on exec, but the copy made here does not, so the program keeps just its
    // standard output.
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    pid_t process = 0;
    const int error =
        posix_spawnp(&process, command[0], &actions, nullptr, const_cast<char**>(command.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? process : 0;
}

} // namespace

FileDialog::~FileDialog()
{
    if (m_process == 0)
        return;
    kill(m_process, SIGKILL);
    // Without this wait the killed child would stay behind as a zombie.
    waitpid(m_process, nullptr, 0);
}

void FileDialog::open()
{
    int ends[2];
    if (m_process != 0 || pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_output = FileDescriptor(ends[0]);
    const FileDescriptor input(ends[1]);
    m_process =
        spawn({"zenity", "--file-selection", "--file-filter=*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG"}, input.get());
    if (m_process == 0)
        m_process = spawn({"kdialog", "--getopenfilename", ".", "image/png image/jpeg"}, input.get());
    if (m_process == 0)
        support::log::warning("install zenity or kdialog to choose a picture");
}

std::string FileDialog::poll()
{
    int status = 0;
    if (m_process == 0 || waitpid(m_process, &status, WNOHANG) == 0)
        return {};
    // The child has been reaped and its number may be used again, so it must not be waited for or
    // killed later.
    m_process = 0;
    const FileDescriptor output = std::move(m_output);
    char line[PATH_MAX];
    const ssize_t size = read(output.get(), line, sizeof line);
    // A cancelled dialog exits with a status other than 0.
    if (status != 0 || size <= 0)
        return {};
    return std::string(line, line[size - 1] == '\n' ? size - 1 : size);
}
