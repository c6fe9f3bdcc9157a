#pragma once

#include "app/Locale.h"

#include <string>

/// Why the game cannot start as it should. The terminal gets the line; a player who started the game from a menu sees
/// no terminal, and is told in a window.
struct StartProblem {
    /// In English, for the terminal.
    std::string line;
    /// The profile's folder, when the problem is that it cannot be written. The game's texts can say that.
    std::string unwritableProfile;
};

enum class Telling {
    /// The game's own dialog, in the player's language, which quits.
    GameDialog,
    /// A plain message box of the system's.
    SystemMessage,
    /// Nothing but the line: there is no display to show a window on.
    LineOnly,
};

/// How the player hears of a problem besides the line: in the game's own dialog where its window has opened, else in a
/// message box, which a run without a display cannot show.
Telling howToTell(const StartProblem& problem, bool windowIsOpen, bool headless);

struct SystemMessageText {
    std::string title;
    std::string text;
};

/// What the message box says: in that language when the game's texts say it, and then in English too, which the
/// system's fonts can always show; else in English as the line does. The texts are read from the language files,
/// which the search paths must reach.
SystemMessageText systemMessageOf(const StartProblem& problem, Language language);
