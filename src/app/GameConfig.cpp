/*
 * Makes sure that a sound settings file exists and answers two questions about the saved login.
 * LoadGameConfig() replaces a missing or damaged file with the defaults, corrects one value and
 * flushes the store. All of it goes through the single DrUserDefault instance.
 */
#include "app/UserDefault.h"

#include "support/Clock.h"
#include "support/Log.h"

namespace {

constexpr int kSocialLoginSeconds = 3600;

/// Writes a new file with the first run's settings. One save for them all spares a new profile's disk a whole-file
/// write and two syncs for each.
void writeDefaults()
{
    using namespace setting;
    const int now = static_cast<int>(support::Clock::seconds());
    const DrUserDefault::IntegerSetting defaults[] = {
        {kMusicOn, 1},
        {kEffectsOn, 1},
        {kIsFirstLogin, 1},
        {kLoginType, 0},
        {kTableColor, 1},
        {kRememberPassword, 1},
        {kRoomPeopleCount, 9},
        {kRoomSpeed, 0},
        {kRoomUseDefault, 1},
        {kBuyInMin, 1},
        {kBuyInMax, 0},
        {kServerArea, 0},
        {kBestRank, kNeverRanked},
        {kTailorMyView, 1},
        {kTailorPoker, 1},
        {kTailorTable, 1},
        {kTailorBackGround, 5},
        {kTailorView3d, 1},
        {kImageCachePurgeTime, now},
        {kLastStartTime, now},
        {kAreaLanguage, 1},
    };
    DrUserDefault::createXMLFile(defaults);
}

} // namespace

void LoadGameConfig()
{
    DrUserDefault& store = *DrUserDefault::getInstance();
    if (!DrUserDefault::isXMLFileSound()) {
        // A missing file is simply a first run, so only an existing one that cannot be used earns
        // a warning.
        if (DrUserDefault::isXMLFileExist())
            support::log::warning("{} is damaged; starting with the defaults", DrUserDefault::getXMLFilePath());
        writeDefaults();
    }
    // 0 is not kept as an area language; it becomes 1, the value a new file starts with.
    if (store.getIntegerForKey(setting::kAreaLanguage) == 0)
        store.setIntegerForKey(setting::kAreaLanguage, 1);
    SaveGameConfig();
}

void SaveGameConfig()
{
    DrUserDefault::getInstance()->flush();
}

LoginType savedLoginType()
{
    return static_cast<LoginType>(DrUserDefault::getInstance()->getIntegerForKey(setting::kLoginType));
}

bool isSocialLoginExpired()
{
    const int authorised = DrUserDefault::getInstance()->getIntegerForKey(setting::kFacebookTokenTime);
    // Authorised at 1000, a login still holds at 4600 and has expired at 4601. A stored time of 0
    // lies so far back that it has expired.
    return support::Clock::seconds() - authorised > kSocialLoginSeconds;
}
