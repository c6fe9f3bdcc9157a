#include "support/SVar.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kNumberLimit = 99'999'999'999.0;

icSVar makeStandIn()
{
    icSVar table;
    table["0"] = 0;
    return table;
}

} // namespace

icSVar::icSVar(const icSVar& other) : m_type(other.m_type), m_number(other.m_number), m_string(other.m_string)
{
    m_pairs.reserve(other.m_pairs.size());
    for (const auto& [key, value] : other.m_pairs) {
        if (value->holdsValue())
            m_pairs.push_back({std::make_unique<icSVar>(*key), std::make_unique<icSVar>(*value)});
    }
}

icSVar& icSVar::operator=(const icSVar& other)
{
    return this == &other ? *this : *this = icSVar(other);
}

icSVar& icSVar::operator=(icSVar&& other) noexcept
{
    // The source may live in the pairs that are about to go.
    icSVar source(std::move(other));
    m_type = source.m_type;
    m_number = source.m_number;
    m_string = std::move(source.m_string);
    m_pairs = std::move(source.m_pairs);
    return *this;
}

void icSVar::Clear()
{
    *this = icSVar();
}

void icSVar::SetType(SType type)
{
    Clear();
    m_type = type;
}

int icSVar::ToInt() const
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(ToInt64(), Limits::min(), Limits::max()));
}

std::int64_t icSVar::ToInt64() const
{
    constexpr double kLargest = 0x1.fffffffffffffp62;
    return std::isnan(m_number) ? 0 : static_cast<std::int64_t>(std::clamp(m_number, -kLargest, kLargest));
}

icSVar& icSVar::operator[](const icSVar& key)
{
    icSVar ownKey = key.IsString() ? key : icSVar(bounded(key.m_number));
    makeTable();
    if (icSVar* value = valueOf(ownKey))
        return *value;
    m_pairs.push_back({std::make_unique<icSVar>(std::move(ownKey)), std::make_unique<icSVar>()});
    return *m_pairs.back().value;
}

const icSVar& icSVar::operator[](const icSVar& key) const
{
    static const icSVar empty;
    const icSVar* value = valueOf(key);
    return value ? *value : empty;
}

const icSVar& icSVar::GetKey(int index) const
{
    static const icSVar standIn = makeStandIn();
    return hasPair(index) ? *m_pairs[index].key : standIn;
}

const icSVar& icSVar::GetValue(int index) const
{
    static const icSVar standIn = makeStandIn();
    return hasPair(index) ? *m_pairs[index].value : standIn;
}

icSVar& icSVar::GetValue(int index)
{
    if (hasPair(index))
        return *m_pairs[index].value;
    // Made anew, because the last caller may have written to it.
    static icSVar standIn;
    return standIn = makeStandIn();
}

bool icSVar::Push(icSVar* key, icSVar* value)
{
    makeTable();
    if (!key || !value || !(key->IsNumber() || key->IsString()) || !value->holdsValue() || Find(*key))
        return false;
    m_pairs.push_back({std::unique_ptr<icSVar>(key), std::unique_ptr<icSVar>(value)});
    return true;
}

bool icSVar::Push(icSVar* value)
{
    double next = 1;
    for (const Pair& pair : m_pairs) {
        if (pair.key->IsNumber() && pair.key->m_number >= next)
            next = std::trunc(pair.key->m_number) + 1;
    }
    auto key = std::make_unique<icSVar>(next);
    return Push(key.get(), value) && key.release();
}

bool icSVar::Push(const icSVar& value)
{
    auto copy = std::make_unique<icSVar>(value);
    return Push(copy.get()) && copy.release();
}

double icSVar::bounded(double number)
{
    return std::abs(number) > kNumberLimit ? 0 : number;
}

icSVar* icSVar::valueOf(const icSVar& key) const
{
    for (const auto& [own, value] : m_pairs) {
        if (own->m_type == key.m_type && own->m_number == key.m_number && own->m_string == key.m_string)
            return value.get();
    }
    return nullptr;
}

void icSVar::makeTable()
{
    if (!IsTable())
        SetType(SType::Table);
}
