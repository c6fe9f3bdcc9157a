#include "net/BnetConnector.h"

#include "net/BnetPacketParser.h"
#include "net/EventLoop.h"
#include "net/NetLink.h"
#include "net/NetLog.h"
#include "net/ServerState.h"

#include <functional>
#include <utility>

namespace {

constexpr unsigned kReconnectTimerId = 17;
constexpr int kReplyWaitMs = 10'000;

} // namespace

icBnetConnector::icBnetConnector() : m_parser(icBnetPacketParser::CreateObject())
{
    m_reconnectTimer.SetCallback(this, kReconnectTimerId);
}

icBnetConnector::~icBnetConnector()
{
    SetContext(nullptr);
}

int icBnetConnector::ConnectServer(const char* host, int port, int timeoutMs)
{
    return m_asyncConnect ? ConnectAsyn(host, port) : Connect(host, port, timeoutMs);
}

int icBnetConnector::ConnectAsyn(const char* host, int port)
{
    return open(host ? host : "", port, 0, true);
}

int icBnetConnector::Connect(const char* host, int port, int timeoutMs)
{
    return open(host ? host : "", port, timeoutMs, false);
}

int icBnetConnector::Reconnect()
{
    if (IsConnected())
        return 0;
    netLog(kNetDebug, "icBnetConnector Start reconnect...");
    return open(m_host, m_port, m_connectTimeout, m_asyncConnect);
}

int icBnetConnector::open(std::string host, int port, int timeoutMs, bool async)
{
    CloseConnection();
    m_parser->reset();
    ++m_attempt;
    m_host = std::move(host);
    m_port = port;
    m_connectTimeout = timeoutMs;

    netLinkAsyncContext* context =
        async ? netLinkAsyncConnect(m_host.c_str(), port) : netLinkConnectWithTimeout(m_host.c_str(), port, timeoutMs);
    if (CheckContext(context) != 0) {
        netLog(kNetWarning, async ? "ConnectAsyn Fail" : "Connect Fail");
        netLinkFree(context);
        StartReconnectTimer();
        return 1;
    }
    netLog(kNetDebug, async ? "ConnectAsyn Success" : "Connect Success");
    SetContext(context);
    return 0;
}

int icBnetConnector::CheckContext(const netLinkAsyncContext* context)
{
    const SocketContext& socket = context->socket;
    if (socket.error) {
        netLog(kNetNotice, "Connect Error: %s", socket.errorText.c_str());
        return socket.error;
    }
    const aeEventLoop* loop = serverState().loop.get();
    const int setSize = loop ? aeGetSetSize(loop) : 0;
    if (socket.fd.get() >= setSize) {
        netLog(kNetWarning, "FD More than setsize, FD: [%d], SetSize: [%d]", socket.fd.get(), setSize);
        return -1;
    }
    return 0;
}

void icBnetConnector::SetContext(netLinkAsyncContext* context)
{
    // There is an earlier one when the notification of the last close has itself connected.
    if (netLinkAsyncContext* earlier = std::exchange(m_context, context))
        netLinkFree(earlier);
    if (!context)
        return;
    context->loop = serverState().loop;
    context->onConnect = std::bind_front(&icBnetConnector::contextConnected, this);
    context->onDisconnect = std::bind_front(&icBnetConnector::contextDisconnected, this);
    context->onReceiveData = [this](const char* bytes, std::size_t count) {
        netLog(kNetDebug, "netLink, ReceiveData..., Len: [%d]", static_cast<int>(count));
        OnParser(bytes, count);
    };
    netLinkWantWriteAndRead(context);
}

int icBnetConnector::CloseConnection()
{
    if (netLinkAsyncContext* context = std::exchange(m_context, nullptr)) {
        if (context->socket.connected && !context->socket.error)
            netLinkFlush(&context->socket);
        netLinkAsyncDisconnect(context);
    }
    return 1;
}

bool icBnetConnector::IsConnected() const
{
    return m_context && m_context->socket.connected;
}

const char* icBnetConnector::GetErrorMsg() const
{
    return IsConnected() ? m_context->socket.errorText.c_str() : "Empty Error";
}

int icBnetConnector::GetErrorNo() const
{
    return IsConnected() ? m_context->socket.error : -1;
}

void icBnetConnector::contextConnected(const netLinkAsyncContext* context, int status)
{
    if (status != 0) {
        netLog(kNetDebug, "netLink, Connected, But Error: %s", context->socket.errorText.c_str());
        return contextEnded(context, kConnectFailed);
    }
    netLog(kNetDebug, "netLink, Connected..., FD: [%d]", context->socket.fd.get());
    OnConnect();
}

void icBnetConnector::contextDisconnected(const netLinkAsyncContext* context, int status)
{
    const SocketContext& socket = context->socket;
    if (status != 0)
        netLog(kNetDebug, "netLink, Disconnected...Error: %s, FD: [%d]", socket.errorText.c_str(), socket.fd.get());
    else
        netLog(kNetDebug, "netLink, Disconnected..., FD: [%d]", socket.fd.get());
    contextEnded(context, status != 0 ? kBroken : kClosedHere);
}

void icBnetConnector::contextEnded(const netLinkAsyncContext* context, Reason reason)
{
    // A close from inside a read is reported late, when a new connection may be under way.
    if (m_context == context)
        m_context = nullptr;
    StartReconnectTimer();
    OnDisconnect(reason);
}

void icBnetConnector::giveUp(const char* why)
{
    netLog(kNetWarning, "%s", why);
    CloseConnection();
    StartReconnectTimer();
}

void icBnetConnector::StartReconnectTimer()
{
    if (!m_autoReconnect || m_reconnectTimer.IsStart())
        return;
    netLog(kNetDebug, "Start Timer To Reconnect...");
    m_reconnectTimer.Start(m_reconnectTime);
}

int icBnetConnector::TimerOutCallBack(unsigned)
{
    if (IsConnected()) {
        netLog(kNetDebug, "reconnected, not start timer");
    } else {
        Reconnect();
        StartReconnectTimer();
    }
    return kStop;
}

void icBnetConnector::OnParser(const char* data, std::size_t count)
{
    const unsigned attempt = m_attempt;
    icBnetPacket packet;
    int result = icBnetPacketParser::kComplete;
    for (std::size_t pos = 0; pos < count && result >= 0;) {
        result = m_parser->ParseOnePacket(data, count, &packet, pos);
        if (result == icBnetPacketParser::kComplete)
            OnProcessPacket(&packet);
    }
    // When a handler has connected anew, what is left of the old stream has nothing to do with the new one.
    if (attempt != m_attempt)
        m_parser->reset();
    else if (result < 0)
        giveUp("ParseOnePacket Error");
}

std::unique_ptr<icBnetPacket> icBnetConnector::Send(const icBnetPacket* packet, bool wantReply)
{
    if (wantReply)
        return SendPacketWithReply(packet);
    m_asyncSend ? SendPacketAsyn(packet) : SendPacket(packet);
    return nullptr;
}

int icBnetConnector::SendPacketAsyn(const icBnetPacket* packet)
{
    return SendRawData(packet->data(), packet->size());
}

int icBnetConnector::SendRawData(const char* data, std::size_t count)
{
    if (!m_context)
        return -1;
    const int result = netLinkWriteBuffer(m_context, data, count);
    if (result != 0)
        netLog(kNetWarning, "Send Data Over Buffer");
    netLinkWantWriteAndRead(m_context);
    return result;
}

int icBnetConnector::SendPacket(const icBnetPacket* packet)
{
    if (!IsConnected()) {
        netLog(kNetWarning, "Can't Send Data, Not Connected!");
        return -1;
    }
    if (SendPacketAsyn(packet) != 0 || netLinkFlush(&m_context->socket) != 0)
        return -1;
    netLog(kNetDebug, "SendPacket Success");
    return 0;
}

std::unique_ptr<icBnetPacket> icBnetConnector::SendPacketWithReply(const icBnetPacket* packet)
{
    return IsConnected() && SendPacket(packet) == 0 ? GetReplyPacket() : nullptr;
}

std::unique_ptr<icBnetPacket> icBnetConnector::GetReplyPacket()
{
    return GetReplyPacketSyns();
}

std::unique_ptr<icBnetPacket> icBnetConnector::GetReplyPacketSyns()
{
    if (!IsConnected())
        return nullptr;
    auto reply = std::make_unique<icBnetPacket>();
    char buffer[icPacketBase::kBufferSize];
    std::size_t count = 0;
    while (aeWait(m_context->socket.fd.get(), kAeReadable, kReplyWaitMs) != 0 &&
           netLinkBufferReadOnly(&m_context->socket, buffer, sizeof buffer, &count) == 0) {
        std::size_t pos = 0;
        const int result = m_parser->ParseOnePacket(buffer, count, reply.get(), pos);
        if (result < 0) {
            giveUp("ParseOnePacket Error");
            return nullptr;
        }
        if (result == icBnetPacketParser::kComplete) {
            // What came with the reply takes the usual road.
            OnParser(buffer + pos, count - pos);
            return reply;
        }
    }
    giveUp("BufferRead Only Error");
    return nullptr;
}
