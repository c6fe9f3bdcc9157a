#pragma once

#include "tests/fuzz/Dice.h"

#include <string>

namespace fuzz {

/// Up to `longest` bytes, most of them small, as the counts, seats and codes of a real message are.
std::string randomBytes(Dice& dice, std::size_t longest);

/// A text that trips formatters, parsers, paths, fonts or layouts. It need not be valid UTF-8.
std::string oddText(Dice& dice);

/// Makes one change that knows nothing of the format: a bit, a number at its limits, a cut, a gap or a repeat.
void mutateBytes(Dice& dice, std::string& bytes);

/// Makes one change to a message body. Where it finds texts it may also replace one, or a value of the JSON in one,
/// and leave the fields behind it readable.
void mutateBody(Dice& dice, std::string& body);

} // namespace fuzz
