// The program's own connect and getaddrinfo take the place of the C library's, for the HTTP library as well.

#include "tests/driver/Fence.h"

#include <arpa/inet.h>
#include <dlfcn.h>
#include <netdb.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace {

// 0 means that there is no fence yet, and everything passes. Atomic, because the functions below
// may be called on any thread.
std::atomic<std::uint16_t> g_serverPort = 0;

bool isLocalServer(const sockaddr* address)
{
    // For any family but IPv4 this stays zero, which is not the loopback address, so IPv6 is
    // refused even to the own machine.
    sockaddr_in internet{};
    if (address->sa_family == AF_INET)
        std::memcpy(&internet, address, sizeof internet);
    const int port = ntohs(internet.sin_port);
    return ntohl(internet.sin_addr.s_addr) == INADDR_LOOPBACK && (port == g_serverPort || port == g_serverPort + 1);
}

template <typename Function>
Function* original(const char* name)
{
    // RTLD_NEXT skips the definitions in this program. A plain call by name would come back to the
    // replacement and never end.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

void driver::fenceIn(std::uint16_t serverPort)
{
    g_serverPort = serverPort;
}

extern "C" int connect(int socket, const sockaddr* address, socklen_t size)
{
    if (g_serverPort == 0 || address->sa_family == AF_UNIX || isLocalServer(address))
        return original<decltype(connect)>("connect")(socket, address, size);
    // The caller sees an ordinary network failure, and takes its usual path for one.
    errno = ENETUNREACH;
    return -1;
}

extern "C" int getaddrinfo(const char* host, const char* service, const addrinfo* hints, addrinfo** result)
{
    // Only this exact text passes; `localhost` and a null host are refused too.
    if (g_serverPort == 0 || (host && std::strcmp(host, "127.0.0.1") == 0))
        return original<decltype(getaddrinfo)>("getaddrinfo")(host, service, hints, result);
    return EAI_NONAME;
}
