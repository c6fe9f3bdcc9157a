#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <string>

#include <json/value.h>

/// Forgiving access to the keys of a layout node. What is absent, or of the wrong kind, reads as zero, false or empty.
class NodeDescription {
public:
    NodeDescription(const Json::Value& value) : m_value(value) {}

    NodeDescription operator[](const char* key) const
    {
        return m_value.isObject() ? m_value[key] : Json::Value::nullSingleton();
    }

    const Json::Value& json() const { return m_value; }
    bool exists() const { return !m_value.isNull(); }
    std::string text() const { return m_value.isString() ? m_value.asString() : ""; }
    float number(float fallback = 0) const { return m_value.isNumeric() ? m_value.asFloat() : fallback; }
    int integer(int fallback = 0) const
    {
        return m_value.isNumeric() && m_value.isConvertibleTo(Json::intValue) ? m_value.asInt() : fallback;
    }
    /// The editor writes some switches as text.
    bool flag() const { return m_value.isBool() ? m_value.asBool() : text() == "true" || number() != 0; }

    engine::Vec2 point() const { return {(*this)["X"].number(), (*this)["Y"].number()}; }
    engine::Size size() const { return {point().x, point().y}; }
    engine::Vec2 factors() const { return {(*this)["ScaleX"].number(), (*this)["ScaleY"].number()}; }
    /// A channel that is missing is full.
    engine::Rgb color() const { return {channel("R"), channel("G"), channel("B")}; }

private:
    std::uint8_t channel(const char* key) const { return static_cast<std::uint8_t>((*this)[key].integer(255)); }

    const Json::Value& m_value;
};
