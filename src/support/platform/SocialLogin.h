#pragma once

#include <functional>
#include <map>
#include <string>

/// Asks a social network who the player is. The program that hosts the game supplies the way to do so.
namespace social {

inline constexpr int kFacebook = 11;

// How an authorisation ends.
inline constexpr int kAuthorised = 200;
inline constexpr int kFailed = 0;
inline constexpr int kCancelled = -1;

/// The keys that the game reads are "uid", "name", "gender" and "iconurl".
using Identity = std::map<std::string, std::string>;
using Callback = std::function<void(int platform, int status, const Identity& data)>;

/// Starts an authorisation, and calls `answer` once, on any thread.
using Provider = std::function<void(int platform, Callback answer)>;
/// Without a provider every authorisation fails.
void setProvider(Provider provider);

/// The callback runs on the main thread, and never inside this call.
void getPlatformInfo(int platform, Callback callback);

} // namespace social
