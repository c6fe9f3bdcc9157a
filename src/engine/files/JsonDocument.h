#pragma once

#include "support/Log.h"

#include <json/json.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// Rejects the document that readJsonDocument is working on.
inline void requireInDocument(bool condition, const char* complaint)
{
    if (!condition)
        throw Json::RuntimeError(complaint);
}

/// Parses a JSON object and hands it to `convert`, which may take members at their word: bad syntax, a member of the
/// wrong kind and a failed requireInDocument all give no result and one log line about `what`.
template <typename Converter>
auto readJsonDocument(std::string_view text, std::string_view what, Converter convert)
    -> std::optional<std::invoke_result_t<Converter, const Json::Value&>>
{
    try {
        const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
        Json::Value root;
        const bool parsed = reader->parse(text.data(), text.data() + text.size(), &root, nullptr);
        requireInDocument(parsed && root.isObject(), "not a JSON object");
        return convert(root);
    } catch (const Json::Exception& error) {
        support::log::warning("malformed {}: {}", what, error.what());
        return std::nullopt;
    }
}

} // namespace engine
