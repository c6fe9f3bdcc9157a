/*
 * Checks text from line breaking up to the pixels on the screen, for several scripts and for two
 * kinds of label. Breaking is tested on its own, with a width counted in characters instead of a
 * font. The other tests put labels into a scene, capture the screen and compare the lit area or
 * whole pictures. Expected positions are in screen pixels, which equal world units except where a
 * test changes the design size.
 */
#include "engine/core/Utf8.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/TextStrip.h"
#include "support/Missing.h"
#include "tests/engine/EngineFixture.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using ::testing::ElementsAre;

// Counts by decoding, since a character may take several bytes. nextCodePoint() moves the offset
// on, even over broken bytes, or the loop would not end.
std::size_t characterCount(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count)
        nextCodePoint(text, offset);
    return count;
}

// Spaces at a break vanish, an empty line in the middle stays, and a line break at the end adds no
// line. A word wider than the line is cut where it is full. A Chinese comma may not begin a line,
// so 界 moves down with it, and a number is kept whole. Thai breaks between words, though no space
// marks them.
TEST(LineBreaks, FollowTheRulesOfEachScript)
{
    const struct {
        std::string_view text;
        // The most characters a line may have. With 0 nothing fits, yet each line still takes one
        // character, so breaking comes to an end.
        std::size_t width;
        // In the last case each broken byte counts as a character, so two of them fill the first
        // line and no byte is lost.
        std::vector<std::string> lines;
    } cases[] = {
        {"raise  to ten", 6, {"raise", "to ten"}},
        {"one\n\ntwo\n", 9, {"one", "", "two"}},
        {"a straight", 5, {"a", "strai", "ght"}},
        {"你好世界，再见", 4, {"你好世", "界，再见"}},
        {"赢得1000筹码", 5, {"赢得", "1000筹", "码"}},
        {"ผู้เล่นใหม่", 4, {"ผู้", "เล่น", "ใหม่"}},
        {"ab", 0, {"a", "b"}},
        {"\xE4\xB8\xFFz", 2, {"\xE4\xB8", "\xFFz"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(breakIntoLines(c.text, [&](std::string_view line) { return characterCount(line) <= c.width; }),
                  c.lines);
}

class LabelTest : public EngineFixture {
protected:
    /// The box round everything that is lit on the screen, in screen pixels from the bottom left.
    static Rect ink()
    {
        const Image screen = Director::instance().captureScreen();
        // Starts inside out so that the first lit pixel sets all four sides. If nothing is lit,
        // the width and height come out negative.
        int left = screen.width, right = 0, bottom = screen.height, top = 0;
        for (int i = 0; i < screen.width * screen.height; ++i) {
            // Reads the first of the four bytes of a pixel, and the threshold leaves out the
            // faintest edges of the glyphs.
            if (screen.pixels[4 * static_cast<std::size_t>(i)] > 64) {
                const int x = i % screen.width, y = screen.height - 1 - i / screen.width;
                // The right and top sides lie one past the last lit pixel, so a single pixel at x
                // = 10 gives a width of 1.
                left = std::min(left, x), right = std::max(right, x + 1);
                bottom = std::min(bottom, y), top = std::max(top, y + 1);
            }
        }
        return {left, bottom, right - left, top - bottom};
    }
};

TEST_F(LabelTest, EveryScriptHasGlyphsOfItsOwn)
{
    // A face that lacks two characters draws the same box for both.
    for (const auto& [first, second] :
         {std::pair("ế", "ữ"), std::pair("德", "克"), std::pair("籌", "碼"), std::pair("ก", "ฮ")})
        EXPECT_NE(rasteriseLine(first, {}, 1).image.pixels, rasteriseLine(second, {}, 1).image.pixels) << first;
    EXPECT_EQ(measureText("ที่", {}), measureText("ท", {})) << "Thai marks stack on their letter";
    EXPECT_GT(measureText("Raise", {.bold = true}), measureText("Raise", {}));
}

TEST_F(LabelTest, TextIsAlignedInsideItsBox)
{
    Label* const label = add(Label::create("HH", 40), {200, 200});
    label->setDimensions({200, 200});
    // The box is centred on (200, 200) and so reaches from 100 to 300. The ink stays a few pixels
    // inside because glyphs leave some room beside them and a line leaves more above and below its
    // capitals.
    EXPECT_TRUE(isNear(Vec2{ink().x, ink().top()}, {103, 290}, 3));
    label->setAlignment(HAlign::Center, VAlign::Center);
    EXPECT_TRUE(isNear(ink().center(), {200, 200}, 1.5f));
    label->setAlignment(HAlign::Right, VAlign::Bottom);
    EXPECT_TRUE(isNear(Vec2{ink().right(), ink().y}, {297, 111}, 3));
}

TEST_F(LabelTest, TextWrapsAtTheWidthAndShrinksRatherThanClips)
{
    Label* const label = add(Label::create("Il tavolo è al completo, 请选择另一张桌子 กรุณาเลือกโต๊ะอื่น", 30), {400, 400});
    // A height of 0 sets no limit: the label wraps at 220 and grows with its lines.
    label->setDimensions({220, 0});
    EXPECT_GE(label->getLineCount(), 4u);
    EXPECT_EQ(label->getContentSize(), Size(220, static_cast<float>(label->getLineCount()) * lineHeight({30})));

    label->setDimensions({220, 70});
    const Rect drawn = ink();
    // The intersection equals the ink just when no lit pixel lies outside the label. The check
    // after it makes sure that the text was not shrunk to less than half its size to get there.
    EXPECT_EQ(drawn.intersection(label->getWorldBounds()), drawn);
    EXPECT_GT(label->getShownFontSize(), 15);

    label->setDimensions({});
    // Here the text is not wrapped but shrunk until one line fits, so its width has to end between
    // 370 and 400.
    label->setFitWidth(400);
    EXPECT_EQ(label->getLineCount(), 1u);
    EXPECT_NEAR(label->getContentSize().width, 385, 15);
    label->setText("Full");
    // The shrinking is worked out anew for each text, and a short one gets its full size back.
    EXPECT_EQ(label->getShownFontSize(), 30);
}

TEST_F(LabelTest, ALargerWindowGetsSharpTextInTheSamePlace)
{
    // A design height of 180 on a screen of 720 rows makes one world unit four pixels. The x of
    // 160.1 then falls on pixel 640.4, between two pixels, so text that was not aligned to the
    // pixels would look blurred.
    Director::instance().setDesignSize({320, 180}, Fit::Height);
    const Label* const label = add(Label::create("HHHHHHHHH", 20), {160.1f, 90});
    const Rect drawn = ink();
    EXPECT_NEAR(drawn.width, 4 * label->getContentSize().width, 16);

    const Image screen = Director::instance().captureScreen();
    int soft = 0;
    for (int x = 0; x < screen.width; ++x) {
        // A row a few pixels above the bottom of the ink, where it crosses just the upright stems
        // of each H.
        const int level = screen.pixelAt(x, screen.height - static_cast<int>(drawn.y) - 8).r;
        soft += level > 8 && level < 247;
    }
    // Nine letters with two stems each have 36 edges.
    EXPECT_LE(soft, 9 * 4) << "one soft pixel at most for each edge of a stem";
}

TEST_F(LabelTest, ChangingTextsReuseTheSharedTextureWithoutSpoilingOthers)
{
    add(Label::create("Pot", 30), {100, 100});
    const Image before = Director::instance().captureScreen();
    Label* const counter = add(Label::create(), {600, 400});
    for (int i = 0; i < 400; ++i) {
        // Goes round five sizes from 40 to 88, so that the areas given up in the texture do not
        // simply match the next text.
        counter->setFontSize(static_cast<float>(40 + i % 5 * 12));
        counter->setText("Chips " + std::to_string(i * 7919));
        // One texture in the last batch means that the new text has not spilled over into a second
        // one.
        ASSERT_EQ(Director::instance().buildDrawList().getBatches().back().textureCount, 1u);
    }
    counter->removeFromParent();
    // "Pot" was drawn once at the start. It would change if a later text had been written over its
    // glyphs.
    EXPECT_TRUE(Director::instance().captureScreen().pixels == before.pixels);
}

TEST_F(LabelTest, AScaledLabelShowsNothingOfEarlierTexts)
{
    const auto picture = [this](std::string_view text, float fontSize) {
        Label* const label = add(Label::create(text, fontSize), {300, 300});
        // At this scale screen pixels fall between those of the texture, so drawing blends in
        // neighbours. Remains of an older text beside the glyphs would show.
        label->setScale(2.3f);
        const Image screen = Director::instance().captureScreen();
        label->removeFromParent();
        step();
        return screen.pixels;
    };
    const auto onFreshTexture = picture("7,100", 21);
    // Larger glyphs go into the texture and are given up again, so the same text drawn next may
    // land where they were.
    picture("WM#@", 50);
    EXPECT_TRUE(picture("7,100", 21) == onFreshTexture);
}

TEST_F(LabelTest, BrokenFontsAndTextsDrawWhatTheyCan)
{
    // Starts with the signature of an OpenType font but has no tables after it, so it gets past a
    // look at the first bytes alone.
    writeFile("broken.otf", "OTTO and nothing more");
    FontFiles fonts = systemFonts();
    fonts.bold = "absent.otf";
    fonts.chinese = "broken.otf";
    setFontFiles(fonts);
    // The length of 7 keeps the zero byte inside the text. The anchor at the corner makes the very
    // long line begin on the screen and not far to its left.
    add(Label::create(std::string("a德\xFF\0b", 7).append(3000, 'w')), {100, 100})->setAnchorPoint({});
    EXPECT_FALSE(ink().isEmpty());
    // A face that could not be loaded measures as nothing, while the regular face goes on drawing.
    EXPECT_EQ(measureText("德", {}), 0);
    EXPECT_EQ(measureText("bold", {.bold = true}), 0);
}

TEST_F(LabelTest, BitmapFontsPlaceTheirGlyphsAndRejectBadFiles)
{
    const std::string font =
        "info face=\"Digits\" size=20\ncommon lineHeight=20 base=16\npage id=0 file=\"digits.png\"\n"
        "char id=49 x=0 y=0 width=6 height=10 xoffset=2 yoffset=3 xadvance=12\n"
        "char id=19975 x=6 y=0 width=8 height=16 xoffset=0 yoffset=0 xadvance=9\n";
    writeImage("Fonts/digits.png", 16, 16);
    writeFile("Fonts/digits.fnt", font);
    BitmapLabel* const label = add(BitmapLabel::create("Fonts/digits.fnt", "1?万"), {100, 100});
    label->setAnchorPoint({});
    // The advances are 12 for "1" and 9 for 万, and the unknown "?" adds nothing: 21 in all, by a
    // line height of 20.
    EXPECT_EQ(label->getContentSize(), Size(21, 20));
    // Offsets count down from the top of the line, at y = 120. The "1" starts at 100 + 2, and 万 at
    // 100 + 12 ends at 120 and reaches down 16 to 104. Together they give a width of 18 and a
    // height of 16.
    EXPECT_EQ(ink(), Rect(102, 104, 18, 16));
    EXPECT_THAT(support::takeMissing(), ElementsAre("glyph ? in digits.png"));

    // An empty file, one that ends before its first glyph, and one cut off in the middle of a
    // glyph's line.
    for (const std::size_t length : {std::size_t{0}, font.find("char"), font.find("yoffset")}) {
        writeFile("Fonts/cut.fnt", font.substr(0, length));
        EXPECT_EQ(BitmapLabel::create("Fonts/cut.fnt"), nullptr);
    }
    EXPECT_EQ(BitmapLabel::create("Fonts/absent.fnt"), nullptr);
}

} // namespace
} // namespace engine
