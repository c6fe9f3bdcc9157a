/*
 * Answers HTTP requests from a table of handlers by path, and records each request before it is
 * answered. The constructor binds a port that the system picks and starts one listening thread.
 * The HTTP library then calls the responder on threads of its own, so the table and the record are
 * shared with the test under one mutex. Destruction lets the stalled handlers go, stops the server
 * and joins the listener, in that order.
 */
#include "tests/engine/LoopbackServer.h"

#include <httplib.h>

#include <algorithm>
#include <future>
#include <map>
#include <mutex>
#include <thread>

struct LoopbackServer::State {
    httplib::Server server;
    int port = 0;
    std::thread listener;
    std::promise<void> end;
    // Must be declared after the promise that it is made from. It is shared because any number of
    // stalled requests wait for the same end.
    std::shared_future<void> ended = end.get_future().share();

    std::mutex mutex;
    std::map<std::string, std::function<Reply(const Request&)>> handlers;
    std::vector<Request> requests;

    Reply answer(const Request& request)
    {
        std::unique_lock lock(mutex);
        requests.push_back(request);
        // An unknown path gets an empty handler entered here, which leads to the 404 below. The
        // handler is copied so that it can run without the lock: one that stalls, or that asks
        // this server for its requests, then blocks nobody.
        const auto handler = handlers[request.path];
        lock.unlock();
        return handler ? handler(request) : Reply{"not found", 404};
    }
};

LoopbackServer::LoopbackServer() : m_state(std::make_unique<State>())
{
    const auto respond = [this](const httplib::Request& request, httplib::Response& response) {
        Request seen{request.method, request.path, request.get_header_value("Content-Type"), request.body};
        for (const auto& [field, part] : request.files) {
            // Parts without a file name, such as plain form fields, are left out.
            if (!part.filename.empty())
                seen.files[part.filename] = part.content;
        }
        const Reply reply = m_state->answer(seen);
        response.status = reply.status;
        response.set_content(reply.body, "application/octet-stream");
        if (!reply.location.empty())
            response.set_header("Location", reply.location);
    };
    m_state->server.Get(".*", respond).Post(".*", respond);
    m_state->port = m_state->server.bind_to_any_port("127.0.0.1");
    if (m_state->port <= 0)
        throw std::runtime_error("no free loopback port");
    m_state->listener = std::thread([this] { m_state->server.listen_after_bind(); });
    // Stopping a server that has not started to listen would be lost.
    while (!m_state->server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer()
{
    // Has to come first: a server thread still waiting in a stalled handler would keep the join
    // below from returning.
    m_state->end.set_value();
    m_state->server.stop();
    m_state->listener.join();
}

std::string LoopbackServer::url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(m_state->port) + path;
}

void LoopbackServer::serve(const std::string& path, std::string body)
{
    handle(path, [body = std::move(body)](const Request&) { return Reply{body}; });
}

void LoopbackServer::handle(const std::string& path, std::function<Reply(const Request&)> handler)
{
    const std::lock_guard lock(m_state->mutex);
    m_state->handlers[path] = std::move(handler);
}

void LoopbackServer::stall(const std::string& path)
{
    handle(path, [ended = m_state->ended](const Request&) {
        ended.wait();
        return Reply{};
    });
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->requests;
}

int LoopbackServer::hits(const std::string& path) const
{
    return static_cast<int>(std::ranges::count(requests(), path, &Request::path));
}
