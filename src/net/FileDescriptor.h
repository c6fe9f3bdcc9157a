#pragma once

#include <unistd.h>

#include <cerrno>
#include <utility>

/// Owns a socket or file and closes it. Closing keeps errno, so the error that led to it can still be reported.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : m_fd(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : m_fd(other.release()) {}
    FileDescriptor& operator=(FileDescriptor other) noexcept
    {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    ~FileDescriptor()
    {
        const int error = errno;
        if (m_fd >= 0)
            close(m_fd);
        errno = error;
    }

    explicit operator bool() const { return m_fd >= 0; }
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};
