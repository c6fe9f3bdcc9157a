#pragma once

#include "app/CheckedFormat.h"
#include "app/Locale.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {
class Label;
class Sprite;
} // namespace engine

// Every text that the player sees is looked up by a key such as "str_network_error": in the current language, then in
// English, then in Chinese. Main thread only.

using LocalStringTable = std::map<std::string, std::string, std::less<>>;

/// The language of the running game; English while there is none.
Language currentLanguage();

/// The text of a key. An empty text counts as absent; a key that no language has gives "NoLocal".
std::string LocalizedIt(std::string_view key);

/// Shows the text of a key on a label, or the picture that it names on a sprite. False, with the node left alone, when
/// no language has the key.
bool LocalizedIt(engine::Label* label, std::string_view key);
bool LocalizedIt(engine::Sprite* sprite, std::string_view key);

/// The text of a key with its printf-style conversions filled in: localizedFormat("str_recharge_success_tip", chips).
/// A text that does not fit the values gives way to the next language's, and is shown unfilled when none fits.
template <typename... Args>
std::string localizedFormat(std::string_view key, const Args&... args);

/// The caption picture of a centre button of the lobby: 1 quick start, 2 the game hall, any other the tournaments.
std::string Localized_HallBtn_Font(int type);
/// The picture of a level tab of the game hall, 1 to 3, in its state: 1 playing, 2 selected, any other unselected.
std::string Localized_GameLobby_Font(int channel, int state);
/// The title picture of a popup: 1 the ranking, 2 the messages, any other the settings.
std::string Localized_Subtitle_Font(int type);

/// For when the game cannot start: the text of a key in that language, else in English, filled in as by
/// localizedFormat and read straight from the language files. Empty when neither has a text that fits.
std::string localizedFormatFromFiles(Language language, std::string_view key, std::span<const FormatArg> args);

/// Empties the tables and loads them.
void InitStringLocal();
/// Lays the language files over what the tables hold, as is needed after a resource update.
void InitStringXml();
void ClearAllLocalString();

/// Adds the entries of a language file, plain or packed, to a table. One that cannot be read adds nothing.
void LoadLanguageFromXml(const std::string& path, LocalStringTable& table);
void LoadLanguageFromXmlDetail(std::string_view xml, LocalStringTable& table);
/// The text in that one table, or an empty one.
std::string LocalizedIt_Static(std::string_view key, const LocalStringTable& table);
/// Applies that table's entry to a node, even an empty one, and tells whether it has one.
bool LocalizedIt_Static(engine::Label* label, std::string_view key, const LocalStringTable& table);
bool LocalizedIt_Static(engine::Sprite* sprite, std::string_view key, const LocalStringTable& table);

std::string localizedFormatList(std::string_view key, std::span<const FormatArg> args);

template <typename... Args>
std::string localizedFormat(std::string_view key, const Args&... args)
{
    const FormatArg list[] = {args...};
    return localizedFormatList(key, list);
}
