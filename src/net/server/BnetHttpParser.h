#pragma once

#include "net/server/BnetHttpMessages.h"

#include <memory>
#include <string_view>

struct http_parser;
struct http_parser_settings;

/// Reads one HTTP request from bytes that arrive in pieces, and reports its parts to a subclass. A result other than 0
/// from a report fails the request. What follows the request is ignored, unless the request is an upgrade.
class icBnetHttpParser {
public:
    icBnetHttpParser();
    virtual ~icBnetHttpParser();

    /// Returns 0, or the status code of the failure that onError was told of.
    int execute(std::string_view bytes);

protected:
    virtual int onMessageBegin() { return 0; }
    virtual int onUrl(std::string_view) { return 0; }
    /// The name is normalised.
    virtual void onHeader(const std::string& /*name*/, const std::string& /*value*/) {}
    virtual int onHeadersComplete() { return 0; }
    virtual int onBody(std::string_view) { return 0; }
    virtual int onMessageComplete() { return 0; }
    /// Takes the place of onMessageComplete, and gets the bytes behind the request.
    virtual void onUpgrade(std::string_view) {}
    virtual void onError(const icBnetHttpError&) {}

    const http_parser& parser() const { return *m_parser; }
    /// Has a failure of this request answered with 413 rather than 400.
    void markTooLarge() { m_errorStatus = kHttpTooLarge; }

private:
    static const http_parser_settings& HttpParserSettings();
    int onField(std::string_view piece);
    int onValue(std::string_view piece);
    int finishHeaders();
    int finishMessage();
    void finishHeader();

    std::unique_ptr<http_parser> m_parser;
    std::string m_field;
    std::string m_value;
    bool m_lastWasValue = false;
    int m_errorStatus = kHttpBadRequest;
};
