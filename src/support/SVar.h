#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

/// A dynamically typed value: a number, a text, or a table of such values under number or text keys. It carries the
/// fields of a message to the screens. Tables keep their insertion order, lists are tables keyed 1, 2, 3 and so on,
/// copies are deep, and a reference into a table stays valid while the table grows.
class icSVar {
public:
    enum class SType : std::int32_t { Nil = 0, Number = 1, String = 2, Table = 3, Empty = 4 };

    icSVar() = default;
    icSVar(int number) : icSVar(static_cast<double>(number)) {}
    icSVar(unsigned number) : icSVar(static_cast<double>(number)) {}
    icSVar(long number) : icSVar(static_cast<double>(number)) {}
    icSVar(long long number) : icSVar(static_cast<double>(number)) {}
    icSVar(double number) : m_type(SType::Number), m_number(number) {}
    icSVar(const char* text) : m_type(SType::String), m_string(text ? text : "") {}
    icSVar(const std::string& text) : m_type(SType::String), m_string(text) {}
    /// Entries that were never given a value are not copied.
    icSVar(const icSVar& other);
    icSVar(icSVar&&) noexcept = default;

    /// Assigning a number beyond +-99,999,999,999 stores 0.
    template <typename Number>
    requires std::is_arithmetic_v<Number> icSVar& operator=(Number number)
    {
        return *this = icSVar(bounded(static_cast<double>(number)));
    }
    icSVar& operator=(const char* text) { return *this = icSVar(text); }
    icSVar& operator=(const std::string& text) { return *this = icSVar(text); }
    /// The source may be a part of this value.
    icSVar& operator=(const icSVar& other);
    icSVar& operator=(icSVar&& other) noexcept;

    void Clear();
    /// Removes the pairs and keeps the type.
    void ClearTable() { m_pairs.clear(); }
    void SetType(SType type);
    SType Type() const { return m_type; }
    bool IsNil() const { return m_type == SType::Nil; }
    bool IsNumber() const { return m_type == SType::Number; }
    bool IsString() const { return m_type == SType::String; }
    bool IsTable() const { return m_type == SType::Table; }
    bool IsEmpty() const { return m_type == SType::Empty; }

    /// Nothing is converted: a number gives the empty text, and a text gives 0.
    std::string ToString() const { return m_string; }
    double ToNumber() const { return m_number; }
    /// The whole part of the number, held within the range of the result.
    int ToInt() const;
    std::int64_t ToInt64() const;

    bool Find(const icSVar& key) const { return valueOf(key) != nullptr; }
    /// Turns the value into a table if it is none, and adds an empty entry for a new key.
    icSVar& operator[](const icSVar& key);
    /// Gives an empty value for a missing key.
    const icSVar& operator[](const icSVar& key) const;

    int GetSize() const { return static_cast<int>(m_pairs.size()); }
    /// An index outside the pairs gives a shared stand-in, the table {"0": 0}.
    const icSVar& GetKey(int index) const;
    const icSVar& GetValue(int index) const;
    icSVar& GetValue(int index);

    /// Takes over both when it returns true. Refuses a key that is taken or is no number or text, and a nil or empty
    /// value.
    bool Push(icSVar* key, icSVar* value);
    /// Appends under the next free number key; takes over the value when it returns true.
    bool Push(icSVar* value);
    /// Appends a copy under the next free number key.
    bool Push(const icSVar& value);

private:
    struct Pair {
        std::unique_ptr<icSVar> key;
        std::unique_ptr<icSVar> value;
    };

    static double bounded(double number);
    bool holdsValue() const { return !IsNil() && !IsEmpty(); }
    bool hasPair(int index) const { return index >= 0 && index < GetSize(); }
    icSVar* valueOf(const icSVar& key) const;
    void makeTable();

    SType m_type = SType::Empty;
    double m_number = 0;
    std::string m_string;
    std::vector<Pair> m_pairs;
};
