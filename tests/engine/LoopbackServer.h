#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// A real HTTP server on a free loopback port, for as long as this object lives. A path that was given no answer
/// gets a 404. Answers may be changed while it runs; handlers run on the server's threads.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string contentType;
        /// Empty for a multipart form, whose files are given by file name instead.
        std::string body;
        std::map<std::string, std::string> files;
    };

    struct Reply {
        std::string body;
        int status = 200;
        /// Sent as the Location header when not empty.
        std::string location;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// The address of a path, which starts with "/".
    std::string url(const std::string& path = "") const;

    void serve(const std::string& path, std::string body);
    void handle(const std::string& path, std::function<Reply(const Request&)> handler);
    /// Requests for this path get no answer until the server ends.
    void stall(const std::string& path);

    /// Everything asked so far, oldest first.
    std::vector<Request> requests() const;
    int hits(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};
