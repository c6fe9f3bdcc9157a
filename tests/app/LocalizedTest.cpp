/*
 * Checks how a device's country and language become an area and a language, how language files are
 * read into a string table, and how texts and picture paths are then looked up. The fixture at the
 * centre writes packed language files into the profile as an update would and has the running game
 * take them up, so fallback between languages is tested through the whole game.
 */
#include "app/Localized.h"

#include "engine/files/Files.h"
#include "engine/text/Label.h"
#include "support/PakItem.h"
#include "tests/app/GameFixture.h"

namespace {

TEST(Locale, FollowsTheDevice)
{
    // The language code depends on the area too: zh gives 1 in CN and SG but 2 in hk and TW. The
    // lower-case hk is accepted, and an empty country lands in area 3, as FR and BG do.
    const struct {
        const char* country;
        const char* language;
        int areaCode;
        int languageCode;
    } cases[] = {{"hk", "zh", 2, 2},  {"CN", "zh", 1, 1}, {"TW", "zh", 9, 2},  {"SG", "zh", 15, 1},
                 {"ID", "id", 10, 7}, {"FR", "fr", 3, 8}, {"BG", "bg", 3, 23}, {"", "", 3, 3}};
    for (const auto& [country, language, areaCode, languageCode] : cases) {
        const CountryArea area = countryAreaOf(country);
        EXPECT_EQ(static_cast<int>(area), areaCode) << country;
        EXPECT_EQ(static_cast<int>(languageOf(language, area)), languageCode) << country;
    }
}

TEST(LanguageFile, ReadsBothKindsOfEntry)
{
    LocalStringTable table{{"old", "kept"}};
    LoadLanguageFromXmlDetail(R"(<XmlRoot>
        <LanguageCD><LanguageName>both</LanguageName><LanguageValue>Line one
a|b</LanguageValue></LanguageCD>
        <LanguageCD><LanguageName>half</LanguageName></LanguageCD>
        <Language KeyName="both" KeyValue="loses"/>
        <Language KeyName="lines" KeyValue="Line one||Line two"/>
        <Language KeyName="single" KeyValue="Hello &amp; world|"/>
        <Language KeyName="valueless"/>
        </XmlRoot>)",
                              table);
    // Neither call may add anything: the first document breaks off after a complete entry, the
    // second has another root.
    LoadLanguageFromXmlDetail(R"(<XmlRoot><Language KeyName="cut" KeyValue="off"/><Lang)", table);
    LoadLanguageFromXmlDetail(R"(<Other><Language KeyName="stray" KeyValue="x"/></Other>)", table);

    // For "both", the LanguageCD entry wins over the attribute entry. "||" becomes a line break
    // and that value loses its spaces, while a single | stays and leaves the spaces alone. Entries
    // without a value are left out, and "old" survives.
    EXPECT_EQ(
        table,
        (LocalStringTable{
            {"both", "Line one\na|b"}, {"lines", "Lineone\nLinetwo"}, {"old", "kept"}, {"single", "Hello & world|"}}));
}

class LocalizedTest : public GameFixture {
protected:
    /// Puts a language file where a resource update would.
    void update(const std::string& language, const LocalStringTable& texts)
    {
        std::string xml = "<XmlRoot>";
        // Key and text go into the attributes unescaped, so they must hold no quotes, ampersands
        // or angle brackets.
        for (const auto& [key, text] : texts)
            xml += fmt::format(R"(<Language KeyName="{}" KeyValue="{}"/>)", key, text);
        writeFile("update/res_texas/Assert/Language/language_" + language + ".xml",
                  packResource(xml + "</XmlRoot>", PakMethod::Gzip));
        CZelcoMain::InitGameTexasUpdatePath();
        controller().OnlineUpdateCallBack();
    }
};

TEST_F(LocalizedTest, EachLanguageHasItsOwnFileAndPictures)
{
    // Text and pictures are chosen separately: Indonesian has its own word for China but uses the
    // EN folder, and German falls back to English for both.
    const struct {
        const char* country;
        const char* language;
        const char* china;
        const char* folder;
    } cases[] = {{"CN", "zh", "中国", "ZH"},     {"TW", "zh", "中國", "ZW"},       {"US", "en", "China", "EN"},
                 {"IT", "it", "Cina", "IT"},     {"VN", "vi", "Trung Quốc", "VN"}, {"TH", "th", "จีน", "TL"},
                 {"ID", "id", "Tiongkok", "EN"}, {"DE", "de", "China", "EN"}};
    for (const auto& [country, language, china, folder] : cases) {
        options().country = country;
        options().language = language;
        startGame();
        EXPECT_EQ(CZelcoMain::GetTexasDiscu(2), china);
        EXPECT_EQ(Localized_HallBtn_Font(1), folder + std::string("/Font/StartFont.png"));
        EXPECT_EQ(Localized_GameLobby_Font(7, 2), folder + std::string("/gameLobby/channel_3_selected.png"));
        stopGame();
    }
}

TEST_F(LocalizedTest, FallsBackToEnglishThenChinese)
{
    options().language = "it";
    startGame();
    // An empty text counts as missing for the plain lookup, so "b" comes from English.
    update("it", {{"a", "it"}, {"b", ""}, {"prize", "%s %s monete"}});
    update("en", {{"a", "en"}, {"b", "en"}, {"prize", "%d chips"}});
    update("zh", {{"b", "zh"}, {"c", "zh"}});

    EXPECT_EQ(LocalizedIt("a"), "it");
    EXPECT_EQ(LocalizedIt("b"), "en");
    EXPECT_EQ(LocalizedIt("c"), "zh");
    EXPECT_EQ(LocalizedIt("d"), "NoLocal");
    EXPECT_EQ(LocalizedIt("str_texas_circle_area_china"), "Cina") << "an update only adds and replaces";
    // The Italian text wants two strings and cannot take one number, so the English "%d chips" is
    // used. Given a string instead, neither text fits, and the Italian one comes back unformatted.
    EXPECT_EQ(localizedFormat("prize", 40), "40 chips");
    EXPECT_EQ(localizedFormat("prize", "text"), "%s %s monete");

    engine::Label* label = engine::Label::create("before", 20);
    EXPECT_FALSE(LocalizedIt(label, "d"));
    EXPECT_EQ(label->getShownText(), "before");
    // Unlike the plain lookup, the label takes the empty Italian text as it is and does not go on
    // to English.
    EXPECT_TRUE(LocalizedIt(label, "b"));
    EXPECT_EQ(label->getShownText(), "");
}

} // namespace
