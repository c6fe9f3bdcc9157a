#pragma once

#include "server/Context.h"

namespace server {

/// The verification codes that a real server would send by SMS. This one prints them on its console.
class SmsCodes {
public:
    /// False when the text is no phone number.
    bool issue(const std::string& phone, Time now, Generator& generator);

    /// A code is good once, for ten minutes, and not after five wrong guesses.
    bool redeem(const std::string& phone, const std::string& code, Time now);

    const std::string& last() const { return m_last; }

private:
    struct Pending {
        std::string code;
        Time expiresAt;
        int guessesLeft;
    };

    std::map<std::string, Pending> m_pending;
    std::string m_last;
};

} // namespace server
