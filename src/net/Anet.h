#pragma once

#include <cstddef>

// Wrappers of the socket calls. Each returns 0 or a socket, or else -1 after closing what it opened and leaving one
// line in `err`, which is null or holds kAnetErrorSize bytes.

inline constexpr std::size_t kAnetErrorSize = 256;
/// Room for any address as text.
inline constexpr std::size_t kAnetAddressSize = 46;

int anetSetBlock(char* err, int fd, bool nonBlock);
int anetNonBlock(char* err, int fd);
int anetBlock(char* err, int fd);
/// Probes after that many idle seconds, three times.
int anetKeepAlive(char* err, int fd, int interval);
/// Probes with the system's timing.
int anetTcpKeepAlive(char* err, int fd);
int anetEnableTcpNoDelay(char* err, int fd);
int anetDisableTcpNoDelay(char* err, int fd);
int anetSetSendBuffer(char* err, int fd, int bytes);
int anetSendTimeout(char* err, int fd, long long milliseconds);

/// The host's first address as text. The IP form takes numeric addresses only.
int anetResolve(char* err, const char* host, char* ip, std::size_t size);
int anetResolveIP(char* err, const char* host, char* ip, std::size_t size);

int anetTcpConnect(char* err, const char* host, int port);
int anetTcpNonBlockConnect(char* err, const char* host, int port);
int anetTcpNonBlockBindConnect(char* err, const char* host, int port, const char* source);
/// Tries once more without the source address when it fails with it.
int anetTcpNonBlockBestEffortBindConnect(char* err, const char* host, int port, const char* source);
int anetUnixConnect(char* err, const char* path);
int anetUnixNonBlockConnect(char* err, const char* path);

/// A null address means all addresses.
int anetTcpServer(char* err, int port, const char* bindAddress, int backlog);
int anetTcp6Server(char* err, int port, const char* bindAddress, int backlog);
/// Permissions of zero leave the file's mode alone.
int anetUnixServer(char* err, const char* path, unsigned permissions, int backlog);
int anetTcpAccept(char* err, int listener, char* ip, std::size_t size, int* port);
int anetUnixAccept(char* err, int listener);

/// The peer's or the own address. A Unix socket gives "/unixsocket" and a failure "?", both with port 0.
int anetPeerToString(int fd, char* ip, std::size_t size, int* port);
int anetSockName(int fd, char* ip, std::size_t size, int* port);

/// These repeat until all bytes are done or the stream ends, and return the count.
int anetRead(int fd, char* buffer, int count);
int anetWrite(int fd, const char* data, int count);
/// These make one call.
int anetRead_S(int fd, char* buffer, int count);
int anetWrite_S(int fd, const char* data, int count);
