#pragma once

#include <netdb.h>

#include <memory>
#include <vector>

/// The TCP addresses that a host name stands for, those of IPv4 first: a connect that does not wait commits to the
/// first one, and that is the one a server is most likely to listen on.
class AddressList {
public:
    /// The family and the flags are those of getaddrinfo.
    AddressList(const char* host, int port, int family = AF_UNSPEC, int flags = 0);

    /// The resolver's message, or null when the name was resolved.
    const char* error() const { return m_status != 0 ? gai_strerror(m_status) : nullptr; }
    auto begin() const { return m_addresses.begin(); }
    auto end() const { return m_addresses.end(); }

private:
    std::unique_ptr<addrinfo, void (*)(addrinfo*)> m_head{nullptr, freeaddrinfo};
    std::vector<const addrinfo*> m_addresses;
    int m_status = EAI_SERVICE;
};
