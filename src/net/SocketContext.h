#pragma once

#include "net/FileDescriptor.h"

#include <cstddef>
#include <string>

/// A client's TCP socket with its output buffer and the error that ended it. The socket itself never blocks; the
/// operations that wait do so explicitly.
struct SocketContext {
    enum Error : int { kNoError = 0, kIoError = 1, kOtherError = 2, kEndOfStream = 3, kOutOfMemory = 5 };
    static constexpr int kDoNotWait = 0;
    static constexpr int kWaitForever = -1;

    /// Starts to connect, and waits that many milliseconds for the outcome. A failure is held as the error.
    void connect(const char* host, int port, int waitMs);
    /// Sets `connected` once the handshake is done, or holds the error that ended it.
    void checkConnected();
    /// Holds the error and returns -1.
    int fail(Error code, std::string text);
    int failWithErrno(int number);

    FileDescriptor fd;
    bool connected = false;
    Error error = kNoError;
    std::string errorText;
    std::string output;
};

/// One write of the output buffer. Returns -1 on an error; `done` tells whether the buffer is empty now.
int netLinkBufferWrite(SocketContext* socket, bool* done);
/// Writes until the output buffer is empty. Gives up with an error after waiting a quarter of a second in all.
int netLinkFlush(SocketContext* socket);
/// One read. The count is 0 when nothing has arrived; the end of the stream is an error.
int netLinkBufferReadOnly(SocketContext* socket, char* buffer, std::size_t size, std::size_t* count);
/// Takes one whole frame, with its two-byte length, off the front of `input`. The reply is empty while the frame is
/// incomplete; a length of zero is an error.
int netLinkReaderGetReply(std::string* input, std::string* reply);
