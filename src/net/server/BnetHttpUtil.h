#pragma once

#include <string>
#include <string_view>

/// The status codes that the engine itself answers with.
enum HttpStatus : int {
    kHttpSwitchingProtocols = 101,
    kHttpOk = 200,
    kHttpBadRequest = 400,
    kHttpNotFound = 404,
    kHttpMethodNotAllowed = 405,
    kHttpTooLarge = 413,
    kHttpUpgradeRequired = 426,
};

/// The small texts of HTTP.
class icBnetHttpUtil {
public:
    static const char* codeReason(int code);
    /// Takes a method's number in http-parser.
    static const char* methodStr(unsigned char method);
    /// Percent-encodes everything but letters and digits.
    static std::string escape(std::string_view text);
    /// A "+", and a "%" without two hex digits, stay as they are.
    static std::string unescape(std::string_view text);
    /// "CONTENT-type" becomes "Content-Type".
    static std::string normalizeHeader(std::string_view name);
};
