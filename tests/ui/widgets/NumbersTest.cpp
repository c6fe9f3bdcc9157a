/*
 * Builds amounts out of one picture per character and checks spacing, coverage of characters and
 * the moving gain and loss numbers. A node's children are its glyphs in reading order, which lets
 * the tests read positions, opacity and frames straight from them. Some tests make their own glyph
 * frames, others load the game's pictures.
 */
#include "support/Missing.h"
#include "tests/ui/UiFixture.h"
#include "ui/layout/PackTextureMgr.h"
#include "ui/widgets/AddMoney.h"
#include "ui/widgets/CoinNode.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

using Numbers = UiFixture;

std::vector<float> placesIn(const Node* number)
{
    std::vector<float> places;
    for (const auto& glyph : number->getChildren())
        places.push_back(glyph->getPosition().x);
    return places;
}

TEST_F(Numbers, GlyphsAdvanceByWholeUnitsAndCommasStandCloser)
{
    for (const char* name : {"+.png", "1.png", "dou.png"})
        solidFrame({23, 30}, withAlpha(kWhite), name);
    CCoinNode* const number = CCoinNode::create();
    number->LoadNumRoomTexas();

    // At scale 1.2 a glyph of 23 advances by 27.6, cut to 27. The comma stands 3 closer on both
    // sides, giving 0, 27, 54 - 3 = 51 and 78 - 6 = 75, and the last glyph ends at 102. The space
    // gets no glyph.
    number->setNumberRoomTexas("+1, 1", 1.2f);
    EXPECT_THAT(placesIn(number), ElementsAre(0, 27, 51, 75));
    EXPECT_EQ(number->GetSize(), Size(102, 30));

    // A negative scale means natural size, so two glyphs take 2 * 23 = 46.
    number->setNumberRoomTexas("11", -1);
    EXPECT_EQ(number->GetSize(), Size(46, 30));
    number->setNumberRoomTexas("", 1);
    EXPECT_EQ(number->GetSize(), Size());
}

TEST_F(Numbers, TheTableAndTheLobbyHaveAGlyphForEveryCharacterOfAnAmount)
{
    const std::string characters = "0123456789,.kmbwygh";
    CCoinNode* const atTable = CCoinNode::create();
    atTable->LoadNumRoomTexas();
    atTable->setNumberRoomTexas("+" + characters, 1);
    // The shown text is gathered from the glyphs, so a character without a picture would be absent
    // from it.
    EXPECT_EQ(atTable->getShownText(), "+" + characters);

    // Fills `g_money_num_pin`, so it has to run before the map is handed over.
    InitMoneyNumPin();
    CCoinNode* const inLobby = CCoinNode::create();
    inLobby->setPinMap(g_money_num_pin);
    inLobby->setNumberPinMap("-" + characters, -1);
    EXPECT_EQ(inLobby->getShownText(), "-" + characters) << "a balance below zero keeps its sign";
}

TEST_F(Numbers, AGainFadesInRisesAndGoes)
{
    CPackTextureMgr::instance()->LoadPackTexture("SubPack/AwardNum");
    const CAddMoney* const gain = showGain(1234567890, scene(), 1);
    const Node* const sign = gain->getChildren().front();
    // The node's position is its left end, so half the width is added to find the middle of the
    // screen.
    EXPECT_EQ(gain->getPosition().x + gain->GetSize().width / 2, 640);
    EXPECT_EQ(sign->getOpacity(), 0);

    advance(1);
    EXPECT_EQ(sign->getOpacity(), 255);
    EXPECT_NEAR(gain->getPosition().y, 410, 0.1f);
    advance(1.01f);
    EXPECT_TRUE(scene()->getChildren().empty());
    EXPECT_THAT(support::takeMissing(), testing::IsEmpty());
}

TEST_F(Numbers, ALossUsesItsOwnPicturesDownToTheSmallestInt)
{
    CPackTextureMgr::instance()->LoadPackTexture("SubPack/AwardNum");
    CAddMoney* const loss = CAddMoney::create();
    loss->setNumber(7);
    // The smallest int has no positive counterpart in an int, yet all ten digits of 2147483648
    // must appear. With the sign that makes 11 children, which also shows that the glyph for 7 was
    // replaced.
    loss->setNumber(std::numeric_limits<int>::min());

    ASSERT_EQ(loss->getChildren().size(), 11u);
    const auto frameAt = [&](int i) { return static_cast<Sprite*>(loss->getChildren()[i].get())->getFrame(); };
    EXPECT_TRUE(frameAt(0) == SpriteFrame::named("AwardNum/losemin.png"));
    EXPECT_TRUE(frameAt(10) == SpriteFrame::named("AwardNum/lose8.png"));
}

} // namespace
