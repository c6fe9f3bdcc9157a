/*
 * Damages messages for the fuzz tests, either blindly or with some knowledge of their texts. A
 * body is searched for length-prefixed texts; one of them may be swapped for an odd text or get an
 * odd JSON value, with its length written anew, and otherwise the bytes are changed without regard
 * to the format. Every choice comes from the dice passed in, so the same seed and input give the
 * same damage.
 */
#include "tests/fuzz/Mutations.h"

#include <vector>

namespace fuzz {
namespace {

constexpr std::size_t kLengthSize = 4;

// Writes the highest byte first and drops whatever does not fit: 300 in four bytes is 0, 0, 1, 44.
std::string bigEndian(std::uint64_t value, std::size_t size)
{
    std::string bytes;
    while (size-- > 0)
        bytes += static_cast<char>(value >> 8 * size);
    return bytes;
}

std::string edgeNumber(Dice& dice)
{
    // A width of 1, 2, 4 or 8 bytes. For two bytes the edges are 0, 1, 0x7FFF, 0x8000 and 0xFFFF,
    // the last cut down from 64 ones, besides a small number below 16.
    const std::size_t size = std::size_t{1} << dice.below(4);
    const std::uint64_t signBit = std::uint64_t{1} << (8 * size - 1);
    const std::uint64_t edges[] = {0, 1, signBit - 1, signBit, ~std::uint64_t{0}, dice.below(16)};
    return bigEndian(dice.pick(edges), size);
}

struct TextField {
    std::size_t start;
    std::string text;
};

/// Whatever looks like a text: a length, that many bytes, and a zero as the last of them and nowhere before.
std::vector<TextField> findTexts(const std::string& body)
{
    std::vector<TextField> fields;
    for (std::size_t start = 0; start + kLengthSize < body.size(); ++start) {
        const std::size_t end = body.find('\0', start + kLengthSize);
        // Without a zero further on this length means nothing, which is why the end is tested
        // first below. The stored length counts the zero: 0, 0, 0, 3, "hi", 0 gives a length of 2.
        const std::size_t length = end - start - kLengthSize;
        if (end != std::string::npos && body.compare(start, kLengthSize, bigEndian(length + 1, kLengthSize)) == 0)
            fields.push_back({start, body.substr(start + kLengthSize, length)});
    }
    return fields;
}

std::string withOddJsonValue(Dice& dice, std::string json)
{
    static const char* const kValues[] = {"null", "[]",   "{}",          "true",   "\"\"", "\"x\"",
                                          "-1",   "1e99", "99999999999", "\"%s\"", "0",    "2147483647"};
    // Starts at a random place, so any key may be hit; when none follows, the whole text is
    // replaced. The text must not be empty, as the dice cannot choose below 0.
    const std::size_t colon = json.find("\":", dice.below(json.size()));
    if (colon == std::string::npos)
        return dice.pick(kValues);
    // The value ends before the next key or the last brace. In {"a":1,"b":2} the first match is at
    // 3 and the end at 6, so 6 - 3 - 2 = 1 character is replaced.
    const std::size_t end = std::min(json.find(",\"", colon), json.rfind('}'));
    return json.replace(colon + 2, end - colon - 2, dice.pick(kValues));
}

} // namespace

std::string randomBytes(Dice& dice, std::size_t longest)
{
    std::string bytes(dice.below(longest + 1), '\0');
    // Half of the bytes are set to zero, three in ten are below 10 and two in ten can be anything.
    for (char& byte : bytes)
        byte = static_cast<char>(dice.chance(0.5) ? 0 : dice.below(dice.chance(0.6) ? 10 : 256));
    return bytes;
}

std::string oddText(Dice& dice)
{
    static const std::string kTexts[] = {
        "",
        "   ",
        "%s%n%d%1$s%",
        "{}{0}{:>99999}{",
        "'\"; DROP TABLE accounts; --",
        "<a href=\"x\">&amp;]]></",
        "../../../etc/passwd",
        "a\nb\r\n\tc\x01\x7f",
        "#1#?#\\",
        "-1",
        "0",
        "99999999999999999999999",
        "德州扑克，你好",
        "น้ำที่ปู่ญี่ปุ่น้้้้้",
        "Nguyễn Thị Hường",
        "\U0001F0A1\U0001F600\u200D\uFE0F\u05E9\u05DC\u05D5\u05DD",
        "\xff\xfe\xc0\x80\xed\xa0\x80\xf0\x9f",
        "\xe4\xb8",
        std::string(700, 'W'),
    };
    return dice.pick(kTexts);
}

void mutateBytes(Dice& dice, std::string& bytes)
{
    // An empty text has no position to choose, and the dice would divide by zero.
    if (bytes.empty()) {
        bytes = randomBytes(dice, 32);
        return;
    }
    const std::size_t at = dice.below(bytes.size());
    // May reach past the end; erasing, copying and replacing then stop at the last byte.
    const std::size_t span = 1 + dice.below(32);
    switch (dice.below(10)) {
    case 0: bytes.resize(at); break;
    case 1: bytes.erase(at, span); break;
    case 2: bytes.insert(at, bytes.substr(at, span)); break;
    case 3: bytes.insert(at, randomBytes(dice, span)); break;
    case 4: bytes[at] = static_cast<char>(bytes[at] ^ 1 << dice.below(8)); break;
    case 5:
    case 6: bytes[at] = static_cast<char>(dice.below(12)); break;
    // Three in ten. Near the end the number can be longer than what it replaces, and the bytes
    // grow.
    default: const std::string number = edgeNumber(dice); bytes.replace(at, number.size(), number);
    }
}

void mutateBody(Dice& dice, std::string& body)
{
    const std::vector<TextField> texts = findTexts(body);
    if (texts.empty() || dice.chance(0.65))
        return mutateBytes(dice, body);
    const auto& [start, text] = dice.pick(texts);
    const std::string changed = text.starts_with('{') ? withOddJsonValue(dice, text) : oddText(dice);
    // The old closing zero stays in place behind the new text and is counted by the + 1, so the
    // fields after it can still be found.
    body.replace(start, kLengthSize + text.size(), bigEndian(changed.size() + 1, kLengthSize) + changed);
}

} // namespace fuzz
