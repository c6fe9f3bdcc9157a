/*
 * Copies the player's saved look from the settings into members, then turns those members into
 * picture paths and colours. InitPersionalTailor() does the reading, and until it runs the getters
 * answer from the defaults in the class. The getters touch neither settings nor disk, so a changed
 * member shows in the next path that is asked for.
 */
#include "app/TableLook.h"

#include "app/UserDefault.h"
#include "engine/core/Color.h"

#include <fmt/format.h>

namespace {

int readLook(DrUserDefault& store, const char* key)
{
    const int choice = store.getIntegerForKey(key);
    if (choice >= 1)
        return choice;
    // An absent setting reads as 0 and lands here. The 1 is written back so that the store and the
    // member agree from then on.
    store.setIntegerForKey(key, 1);
    return 1;
}

/// Only the first table has a flat picture of its own.
const char* flatSuffix(int table, bool flat)
{
    return flat && table == 1 ? "_2d" : "";
}

} // namespace

void TableLook::InitPersionalTailor()
{
    DrUserDefault& store = *DrUserDefault::getInstance();
    // These three are read as they are, since 0 is a proper value for them, whereas a look starts
    // at 1.
    m_discuitId = store.getIntegerForKey(setting::kServerArea);
    m_roomSpeed = store.getIntegerForKey(setting::kRoomSpeed);
    m_roomPeopleCount = store.getIntegerForKey(setting::kRoomPeopleCount);

    m_tailorMyView = readLook(store, setting::kTailorMyView);
    m_tailorPoker = readLook(store, setting::kTailorPoker);
    m_tailorTable = readLook(store, setting::kTailorTable);
    m_tailorBackGround = readLook(store, setting::kTailorBackGround);
    m_tailorView3d = readLook(store, setting::kTailorView3d);
}

std::string TableLook::GetCardColor() const
{
    switch (m_tailorPoker) {
    // The word goes straight into the paths below, so the spelling has to match the picture files:
    // back 1 gives "pokerbg/card_back_bule.png".
    case kBackBlue: return "bule";
    case kBackRed: return "red";
    default: return "gold";
    }
}

std::string TableLook::GetCardBG() const
{
    return fmt::format("pokerbg/card_back_{}.png", GetCardColor());
}

std::string TableLook::GetSmallCardBG() const
{
    return fmt::format("pokerbg/card_back_{}_small.png", GetCardColor());
}

std::string TableLook::GetCardFrontBG() const
{
    return isFlatView() ? "pokerbg/card_front_n.png" : "pokerbg/card_front.png";
}

std::string TableLook::GetPublicCardBG(int place, bool plainBack) const
{
    // The place counts only for the perspective back: red at place 2 gives
    // "pokerbg/public_bg_red_2.png".
    return plainBack ? GetCardBG() : fmt::format("pokerbg/public_bg_{}_{}.png", GetCardColor(), place);
}

std::string TableLook::GetTableName(bool flat) const
{
    // The caller passes the view here, so a preview can differ from the view in use;
    // GetTableRealName() asks isFlatView() instead.
    return fmt::format("preview/table_preview_{}{}.png", m_tailorTable, flatSuffix(m_tailorTable, flat));
}

std::string TableLook::GetRoomBGName() const
{
    return fmt::format("Image/preview/bg_preview_{}.jpg", m_tailorBackGround);
}

std::string TableLook::GetTableRealName() const
{
    return fmt::format("UI/UISmall/RoomSceneImg/table_{}{}.png", m_tailorTable,
                       flatSuffix(m_tailorTable, isFlatView()));
}

std::string TableLook::GetRoomBGRealName() const
{
    return fmt::format("UI/UISmall/RoomSceneImg/bg_view_{}.jpg", m_tailorBackGround);
}

engine::Rgb TableLook::GetTableRealBlindColor() const
{
    switch (m_tailorTable) {
    case 2: return {248, 168, 205};
    case 3:
    case 4: return {244, 141, 189};
    case 5: return {248, 231, 180};
    case 6: return {138, 248, 43};
    default: return {97, 203, 78};
    }
}
