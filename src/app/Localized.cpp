/*
 * Turns text keys into strings, label texts and sprite pictures by searching string tables in one
 * fixed order: the current language, English, Simplified Chinese. The tables live in one static
 * array, and InitStringXml fills just those that are in the order when it runs. The order is
 * worked out anew at each lookup, so after a change of language the new table stays empty until
 * InitStringXml or InitStringLocal runs again. The picture paths take only the folder name from
 * that array, or none of it, and need no loading.
 */
#include "app/Localized.h"

#include "app/GameEngine.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "support/Missing.h"

#include <fmt/format.h>

#include <array>
#include <set>

namespace {

constexpr const char* kNoText = "NoLocal";

struct Translation {
    const char* file;
    const char* pictureFolder;
    LocalStringTable texts;
};

/// In the order of the Language values.
std::array<Translation, 7> s_translations = {{
    {"Language/language_zh.xml", "ZH"},
    {"Language/language_zw.xml", "ZW"},
    {"Language/language_en.xml", "EN"},
    {"Language/language_it.xml", "IT"},
    {"Language/language_vn.xml", "VN"},
    {"Language/language_th.xml", "TL"},
    {"Language/language_in.xml", "EN"},
}};

Translation& translationOf(Language language)
{
    // Language values start at 1, so SimplifiedChinese takes index 0 and Indonesian, 7, takes
    // index 6. French, 8, gives index 7, past the end, and falls back to English, whose own index
    // 2 ends the recursion. A value of 0 would wrap to a huge index and end in English too.
    const auto index = static_cast<std::size_t>(language) - 1;
    return index < s_translations.size() ? s_translations[index] : translationOf(Language::English);
}

std::array<Translation*, 3> lookupOrder()
{
    // The same table can stand here twice: with English as the current language the order is
    // English, English, Chinese. A lookup then merely searches it again.
    return {&translationOf(currentLanguage()), &translationOf(Language::English),
            &translationOf(Language::SimplifiedChinese)};
}

template <typename Node>
bool localize(Node* node, std::string_view key)
{
    for (const Translation* translation : lookupOrder()) {
        // The type of the node picks the overload. An entry with an empty text ends the search
        // here, whereas LocalizedIt for plain strings passes over it to the next language.
        if (LocalizedIt_Static(node, key, translation->texts))
            return true;
    }
    support::reportMissing("text", key);
    return false;
}

const char* byNumber(int number, const char* first, const char* second, const char* other)
{
    return number == 1 ? first : number == 2 ? second : other;
}

} // namespace

Language currentLanguage()
{
    return g_pGameEngine ? g_pGameEngine->GetLaguageCode() : Language::English;
}

void InitStringLocal()
{
    // Loading only lays entries over the old ones, so without this step keys that the files no
    // longer have, and tables of a language used before, would stay.
    ClearAllLocalString();
    InitStringXml();
}

void InitStringXml()
{
    const auto order = lookupOrder();
    // The set drops repeated pointers, so no file is read twice: with English current, three
    // entries become two loads. Its order by address does not matter, as each file fills a table
    // of its own.
    for (Translation* translation : std::set(order.begin(), order.end()))
        LoadLanguageFromXml(translation->file, translation->texts);
}

void ClearAllLocalString()
{
    for (Translation& translation : s_translations)
        translation.texts.clear();
}

std::string LocalizedIt_Static(std::string_view key, const LocalStringTable& table)
{
    // The table's std::less<> lets find compare the string_view directly, without building a
    // std::string for each lookup.
    const auto entry = table.find(key);
    return entry == table.end() ? std::string() : entry->second;
}

bool LocalizedIt_Static(engine::Label* label, std::string_view key, const LocalStringTable& table)
{
    const auto entry = table.find(key);
    // A null node is allowed: nothing is applied, and the result still tells whether the table has
    // the key.
    if (entry != table.end() && label)
        label->setText(entry->second);
    return entry != table.end();
}

bool LocalizedIt_Static(engine::Sprite* sprite, std::string_view key, const LocalStringTable& table)
{
    const auto entry = table.find(key);
    if (entry != table.end() && sprite)
        sprite->setTexture(entry->second);
    return entry != table.end();
}

std::string LocalizedIt(std::string_view key)
{
    for (const Translation* translation : lookupOrder()) {
        if (std::string text = LocalizedIt_Static(key, translation->texts); !text.empty())
            return text;
    }
    support::reportMissing("text", key);
    return kNoText;
}

bool LocalizedIt(engine::Label* label, std::string_view key)
{
    return localize(label, key);
}

bool LocalizedIt(engine::Sprite* sprite, std::string_view key)
{
    return localize(sprite, key);
}

std::string localizedFormatList(std::string_view key, std::span<const FormatArg> args)
{
    for (const Translation* translation : lookupOrder()) {
        const std::string format = LocalizedIt_Static(key, translation->texts);
        if (format.empty())
            continue;
        if (auto text = checkedFormat(format, args))
            return std::move(*text);
        support::reportMissing("fitting format", key);
    }
    // Reached when each language's text was absent or did not fit. LocalizedIt gives the first
    // text that is not empty, with its conversions still in it, or kNoText.
    return LocalizedIt(key);
}

std::string localizedFormatFromFiles(Language language, std::string_view key, std::span<const FormatArg> args)
{
    for (const Language each : {language, Language::English}) {
        // A table of its own for each try keeps the shared ones untouched, and nothing needs to
        // have been loaded before.
        LocalStringTable table;
        LoadLanguageFromXml(translationOf(each).file, table);
        const std::string format = LocalizedIt_Static(key, table);
        if (auto text = format.empty() ? std::nullopt : checkedFormat(format, args))
            return std::move(*text);
    }
    return {};
}

std::string Localized_HallBtn_Font(int type)
{
    // Type 2 in Indonesian gives "EN/Font/HallFont.png", since that language shares the English
    // pictures.
    return fmt::format("{}/Font/{}.png", translationOf(currentLanguage()).pictureFolder,
                       byNumber(type, "StartFont", "HallFont", "MatchFont"));
}

std::string Localized_GameLobby_Font(int channel, int state)
{
    // Channel 2 in state 1 in Thai gives "TL/gameLobby/channel_2_play.png"; any channel but 1 and
    // 2 takes the picture of 3.
    return fmt::format("{}/gameLobby/channel_{}_{}.png", translationOf(currentLanguage()).pictureFolder,
                       byNumber(channel, "1", "2", "3"), byNumber(state, "play", "selected", "unselected"));
}

std::string Localized_Subtitle_Font(int type)
{
    // These pictures exist under two folder names only, so pictureFolder is not used: type 2 in
    // Italian gives "Language/EN/SubTitle/img_title.png".
    return fmt::format("Language/{}/SubTitle/{}.png", currentLanguage() == Language::Vietnamese ? "VN" : "EN",
                       byNumber(type, "billboardicon", "img_title", "setting"));
}
