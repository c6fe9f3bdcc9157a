#pragma once

#include "net/server/BnetHttpUtil.h"

#include <cstdint>
#include <map>
#include <string>

/// Orders header names without regard to case.
struct CaseKeyCmp {
    bool operator()(const std::string& a, const std::string& b) const;
};
using HttpHeaders = std::multimap<std::string, std::string, CaseKeyCmp>;

/// The outcome of a check or a parse. The message becomes the body of the error response.
struct icBnetHttpError {
    int statusCode = kHttpOk;
    std::string message;
};

/// A request, as it was received or as it is to be sent.
class icBnetHttpRequest {
public:
    static constexpr unsigned char kGet = 1, kPost = 3, kPut = 4;

    void clear() { *this = {}; }
    /// Fills in the parts of the url and the parameters, unless a schema is set already.
    void parseUrl();
    void parseQuery();
    /// The value of the first header of that name, or an empty text.
    std::string getHeaderValue(const std::string& name) const;
    /// The host, with the port unless that is 80 or 443.
    std::string authority() const;
    /// The request as text, with its Host and Content-Length set.
    std::string dump();

    std::string url;
    std::string body;
    std::string schema;
    std::string host;
    std::string path;
    std::string query;
    HttpHeaders headers;
    std::multimap<std::string, std::string> params;
    std::uint16_t majorVersion = 1;
    std::uint16_t minorVersion = 1;
    /// As http-parser numbers them.
    unsigned char method = kGet;
    std::uint16_t port = 80;
};

/// A response. The setters add a header, and do not replace one.
class icBnetHttpResponse {
public:
    icBnetHttpResponse() = default;
    icBnetHttpResponse(int code, HttpHeaders responseHeaders, std::string responseBody);

    void clear() { *this = {}; }
    void setContentType(const std::string& type) { headers.emplace("Content-Type", type); }
    void setKeepAlive(bool on) { headers.emplace("Connection", on ? "Keep-Alive" : "close"); }
    void enableDate();
    /// The response as text, with its Content-Length set.
    std::string dump() const;

    int statusCode = kHttpOk;
    std::string body;
    HttpHeaders headers;
};
