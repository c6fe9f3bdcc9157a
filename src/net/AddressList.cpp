#include "net/AddressList.h"

#include <algorithm>
#include <cstdint>
#include <string>

AddressList::AddressList(const char* host, int port, int family, int flags)
{
    if (port < 0 || port > UINT16_MAX)
        return;
    addrinfo hints{};
    hints.ai_family = family;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = flags;
    addrinfo* head = nullptr;
    m_status = getaddrinfo(host, std::to_string(port).c_str(), &hints, &head);
    if (m_status != 0)
        return;
    m_head.reset(head);
    for (const addrinfo* address = head; address; address = address->ai_next)
        m_addresses.push_back(address);
    std::ranges::stable_partition(m_addresses, [](const addrinfo* address) { return address->ai_family == AF_INET; });
}
