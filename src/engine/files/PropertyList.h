#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One value of an XML property list: a dictionary, an array, a text, a number or a boolean. Reading is forgiving:
/// a key that is absent gives an empty value, and a value of another kind gives the fallback.
class PropertyList {
public:
    /// The top value of a document, or nothing (and a log line) when the text is not a well-formed property list.
    static std::optional<PropertyList> parse(std::string_view xml);

    bool isNull() const { return m_kind == Kind::Null; }
    bool isDictionary() const { return m_kind == Kind::Dictionary; }

    const std::string& asText() const { return m_text; }
    float asFloat(float fallback = 0) const;
    int asInt(int fallback = 0) const;
    bool asBool(bool fallback = false) const;

    const PropertyList& operator[](std::string_view key) const;
    /// The values of an array or a dictionary, in the order of the file.
    const std::vector<PropertyList>& items() const { return m_items; }
    /// The key under which this value stands in its dictionary.
    const std::string& key() const { return m_key; }

private:
    friend class PropertyListReader;
    enum class Kind { Null, Dictionary, Array, Text, Number, Boolean };

    Kind m_kind = Kind::Null;
    std::string m_key;
    std::string m_text;
    double m_number = 0;
    std::vector<PropertyList> m_items;
};

} // namespace engine
