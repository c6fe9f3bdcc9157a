#pragma once

#include "net/FileDescriptor.h"

#include <sys/types.h>

#include <string>

/// The desktop's dialog for choosing a picture, shown by zenity or kdialog while the game keeps running. No shell is
/// involved. A dialog that is still open closes with this object.
class FileDialog {
public:
    FileDialog() = default;
    FileDialog(const FileDialog&) = delete;
    FileDialog& operator=(const FileDialog&) = delete;
    ~FileDialog();

    /// Does nothing while a dialog is open.
    void open();
    /// The chosen path, once, when the dialog has closed; otherwise an empty text. It does not wait.
    std::string poll();

private:
    pid_t m_process = 0;
    FileDescriptor m_output;
};
