#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Requests and replies of a line-based protocol, for a host that speaks one over a client's record. Every line ends in
// CR LF, and its first character tells its type.

struct serverClient;

/// Takes one line off the client's input and splits it at blanks, which quotes protect. Gives nothing while the line
/// is incomplete, and also for a bad line, which is answered with an error that closes the connection.
std::optional<std::vector<std::string>> processInlineBuffer(serverClient* client);

/// Line breaks in the text become blanks.
void addReplyError(serverClient* client, std::string_view text);
void addReplyStatus(serverClient* client, std::string_view text);
[[gnu::format(printf, 2, 3)]] void addReplyErrorFormat(serverClient* client, const char* format, ...);
[[gnu::format(printf, 2, 3)]] void addReplyStatusFormat(serverClient* client, const char* format, ...);
void addReplyLongLong(serverClient* client, long long number);

/// A bulk is a line with the length, and then any bytes.
void addReplyBulk(serverClient* client, std::string_view bytes);
/// The first line alone.
void addReplyBulkLen(serverClient* client, std::string_view bytes);
/// Null is sent as the length -1.
void addReplyBulkCString(serverClient* client, const char* text);
void addReplyBulkLongLong(serverClient* client, long long number);
void addReplyDouble(serverClient* client, double number);

/// Announces that many replies.
void addReplyMultiBulkLen(serverClient* client, long long count);
/// Holds the place of a count that is not known yet. Fill it in before the loop's next pass.
std::string* addDeferredMultiBulkLength(serverClient* client);
void setDeferredMultiBulkLength(std::string* placeholder, long long count);
