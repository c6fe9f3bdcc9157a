#include "net/Anet.h"

#include "net/AddressList.h"
#include "net/FileDescriptor.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/tcp.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr int kKeepAliveProbes = 3;

void copyText(std::string_view text, char* buffer, std::size_t size)
{
    if (buffer && size > 0)
        buffer[text.copy(buffer, size - 1)] = '\0';
}

int anetSetErrorMessage(char* err, std::string_view text)
{
    copyText(text, err, kAnetErrorSize);
    return -1;
}

int failWithErrno(char* err, std::string_view step)
{
    return anetSetErrorMessage(err, fmt::format("{}: {}", step, std::strerror(errno)));
}

template <typename Value>
int setOption(char* err, int fd, int level, int option, const Value& value, std::string_view step)
{
    return setsockopt(fd, level, option, &value, sizeof value) == 0 ? 0 : failWithErrno(err, step);
}

FileDescriptor anetNewSocket(char* err, int family, bool nonBlock = false)
{
    FileDescriptor fd(socket(family, SOCK_STREAM | SOCK_CLOEXEC | (nonBlock ? SOCK_NONBLOCK : 0), 0));
    if (!fd)
        failWithErrno(err, "creating socket");
    else if (setOption(err, fd.get(), SOL_SOCKET, SO_REUSEADDR, 1, "setsockopt SO_REUSEADDR") != 0)
        return FileDescriptor();
    return fd;
}

int describe(const sockaddr* address, char* ip, std::size_t size, int* port)
{
    char text[kAnetAddressSize] = "?";
    int number = 0;
    if (address->sa_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
        inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
        number = ntohs(v4->sin_port);
    } else if (address->sa_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
        inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
        number = ntohs(v6->sin6_port);
    }
    copyText(address->sa_family == AF_UNIX ? "/unixsocket" : text, ip, size);
    if (port)
        *port = number;
    return address->sa_family == AF_UNSPEC ? -1 : 0;
}

int describeEnd(decltype(&getpeername) query, int fd, char* ip, std::size_t size, int* port)
{
    sockaddr_storage storage{};
    socklen_t length = sizeof storage;
    auto* address = reinterpret_cast<sockaddr*>(&storage);
    query(fd, address, &length);
    return describe(address, ip, size, port);
}

int anetGenericResolve(char* err, const char* host, char* ip, std::size_t size, int flags)
{
    const AddressList addresses(host, 0, AF_UNSPEC, flags);
    if (addresses.error())
        return anetSetErrorMessage(err, addresses.error());
    return describe((*addresses.begin())->ai_addr, ip, size, nullptr);
}

bool bindToSource(char* err, int fd, const char* source)
{
    const AddressList addresses(source, 0);
    for (const addrinfo* address : addresses) {
        if (bind(fd, address->ai_addr, address->ai_addrlen) == 0)
            return true;
    }
    addresses.error() ? anetSetErrorMessage(err, addresses.error()) : failWithErrno(err, "bind");
    return false;
}

bool startConnect(int fd, const sockaddr* address, socklen_t length)
{
    return connect(fd, address, length) == 0 || errno == EINPROGRESS;
}

int anetConnectTcpGeneric(char* err, const char* host, int port, bool nonBlock, const char* source = nullptr)
{
    const AddressList addresses(host, port);
    if (addresses.error())
        return anetSetErrorMessage(err, addresses.error());
    for (const addrinfo* address : addresses) {
        FileDescriptor fd = anetNewSocket(err, address->ai_family, nonBlock);
        if (!fd || (source && !bindToSource(err, fd.get(), source)))
            continue;
        if (startConnect(fd.get(), address->ai_addr, address->ai_addrlen))
            return fd.release();
        failWithErrno(err, "creating socket");
    }
    return -1;
}

sockaddr_un unixAddress(const char* path)
{
    sockaddr_un address{.sun_family = AF_UNIX};
    copyText(path, address.sun_path, sizeof address.sun_path);
    return address;
}

int anetUnixGenericConnect(char* err, const char* path, bool nonBlock)
{
    FileDescriptor fd = anetNewSocket(err, AF_UNIX, nonBlock);
    const sockaddr_un address = unixAddress(path);
    if (fd && !startConnect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address))
        return failWithErrno(err, "connect");
    return fd.release();
}

int anetBindAndListenTcp(char* err, int port, const char* bindAddress, int family, int backlog)
{
    const AddressList addresses(bindAddress, port, family, AI_PASSIVE);
    anetSetErrorMessage(err, addresses.error() ? addresses.error() : "unable to bind socket");
    for (const addrinfo* address : addresses) {
        FileDescriptor fd = anetNewSocket(err, family);
        if (!fd || (family == AF_INET6 && setOption(err, fd.get(), IPPROTO_IPV6, IPV6_V6ONLY, 1, "setsockopt") != 0))
            continue;
        if (bind(fd.get(), address->ai_addr, address->ai_addrlen) != 0)
            failWithErrno(err, "bind");
        else if (listen(fd.get(), backlog) != 0)
            failWithErrno(err, "listen");
        else
            return fd.release();
    }
    return -1;
}

template <typename Byte>
int repeat(int (*transfer)(int, Byte*, int), int fd, Byte* bytes, int count)
{
    int done = 0;
    while (done < count) {
        const int moved = transfer(fd, bytes + done, count - done);
        if (moved <= 0)
            return moved < 0 ? -1 : done;
        done += moved;
    }
    return done;
}

} // namespace

int anetSetBlock(char* err, int fd, bool nonBlock)
{
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0)
        return failWithErrno(err, "fcntl(F_GETFL)");
    if (fcntl(fd, F_SETFL, nonBlock ? flags | O_NONBLOCK : flags & ~O_NONBLOCK) < 0)
        return failWithErrno(err, "fcntl(F_SETFL,O_NONBLOCK)");
    return 0;
}

int anetNonBlock(char* err, int fd)
{
    return anetSetBlock(err, fd, true);
}
int anetBlock(char* err, int fd)
{
    return anetSetBlock(err, fd, false);
}

int anetKeepAlive(char* err, int fd, int interval)
{
    const int probeInterval = std::max(interval / kKeepAliveProbes, 1);
    if (anetTcpKeepAlive(err, fd) != 0 ||
        setOption(err, fd, IPPROTO_TCP, TCP_KEEPIDLE, interval, "setsockopt TCP_KEEPIDLE") != 0 ||
        setOption(err, fd, IPPROTO_TCP, TCP_KEEPINTVL, probeInterval, "setsockopt TCP_KEEPINTVL") != 0)
        return -1;
    return setOption(err, fd, IPPROTO_TCP, TCP_KEEPCNT, kKeepAliveProbes, "setsockopt TCP_KEEPCNT");
}

int anetTcpKeepAlive(char* err, int fd)
{
    return setOption(err, fd, SOL_SOCKET, SO_KEEPALIVE, 1, "setsockopt SO_KEEPALIVE");
}
int anetEnableTcpNoDelay(char* err, int fd)
{
    return setOption(err, fd, IPPROTO_TCP, TCP_NODELAY, 1, "setsockopt TCP_NODELAY");
}
int anetDisableTcpNoDelay(char* err, int fd)
{
    return setOption(err, fd, IPPROTO_TCP, TCP_NODELAY, 0, "setsockopt TCP_NODELAY");
}
int anetSetSendBuffer(char* err, int fd, int bytes)
{
    return setOption(err, fd, SOL_SOCKET, SO_SNDBUF, bytes, "setsockopt SO_SNDBUF");
}

int anetSendTimeout(char* err, int fd, long long milliseconds)
{
    const timeval timeout{milliseconds / 1000, milliseconds % 1000 * 1000};
    return setOption(err, fd, SOL_SOCKET, SO_SNDTIMEO, timeout, "setsockopt SO_SNDTIMEO");
}

int anetResolve(char* err, const char* host, char* ip, std::size_t size)
{
    return anetGenericResolve(err, host, ip, size, 0);
}
int anetResolveIP(char* err, const char* host, char* ip, std::size_t size)
{
    return anetGenericResolve(err, host, ip, size, AI_NUMERICHOST);
}

int anetTcpConnect(char* err, const char* host, int port)
{
    return anetConnectTcpGeneric(err, host, port, false);
}
int anetTcpNonBlockConnect(char* err, const char* host, int port)
{
    return anetConnectTcpGeneric(err, host, port, true);
}
int anetTcpNonBlockBindConnect(char* err, const char* host, int port, const char* source)
{
    return anetConnectTcpGeneric(err, host, port, true, source);
}

int anetTcpNonBlockBestEffortBindConnect(char* err, const char* host, int port, const char* source)
{
    const int fd = anetTcpNonBlockBindConnect(err, host, port, source);
    return fd >= 0 ? fd : anetTcpNonBlockConnect(err, host, port);
}

int anetUnixConnect(char* err, const char* path)
{
    return anetUnixGenericConnect(err, path, false);
}
int anetUnixNonBlockConnect(char* err, const char* path)
{
    return anetUnixGenericConnect(err, path, true);
}

int anetTcpServer(char* err, int port, const char* bindAddress, int backlog)
{
    return anetBindAndListenTcp(err, port, bindAddress, AF_INET, backlog);
}
int anetTcp6Server(char* err, int port, const char* bindAddress, int backlog)
{
    return anetBindAndListenTcp(err, port, bindAddress, AF_INET6, backlog);
}

int anetUnixServer(char* err, const char* path, unsigned permissions, int backlog)
{
    FileDescriptor fd = anetNewSocket(err, AF_UNIX);
    if (!fd)
        return -1;
    const sockaddr_un address = unixAddress(path);
    if (bind(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return failWithErrno(err, "bind");
    if (permissions != 0)
        chmod(address.sun_path, permissions);
    return listen(fd.get(), backlog) == 0 ? fd.release() : failWithErrno(err, "listen");
}

int anetUnixAccept(char* err, int listener)
{
    const int fd = TEMP_FAILURE_RETRY(accept4(listener, nullptr, nullptr, SOCK_CLOEXEC));
    return fd >= 0 ? fd : failWithErrno(err, "accept");
}

int anetTcpAccept(char* err, int listener, char* ip, std::size_t size, int* port)
{
    const int fd = anetUnixAccept(err, listener);
    if (fd >= 0)
        anetPeerToString(fd, ip, size, port);
    return fd;
}

int anetPeerToString(int fd, char* ip, std::size_t size, int* port)
{
    return describeEnd(getpeername, fd, ip, size, port);
}
int anetSockName(int fd, char* ip, std::size_t size, int* port)
{
    return describeEnd(getsockname, fd, ip, size, port);
}

int anetRead(int fd, char* buffer, int count)
{
    return repeat(anetRead_S, fd, buffer, count);
}
int anetWrite(int fd, const char* data, int count)
{
    return repeat(anetWrite_S, fd, data, count);
}
int anetRead_S(int fd, char* buffer, int count)
{
    return static_cast<int>(read(fd, buffer, count));
}
int anetWrite_S(int fd, const char* data, int count)
{
    return static_cast<int>(write(fd, data, count));
}
