/*
 * Builds a help popup that, depending on one feature switch, ends in a picture or in a request for
 * a rating. The switch is read once in init(), so a later change does not alter an open popup.
 * Both rating buttons lead to OnRateing().
 */
#include "popups/hall/RateRanking.h"

#include "app/ZelcoMain.h"
#include "ui/Screen.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kHelpLines = 4;
constexpr int kStars = 5;

} // namespace

bool CRateRanking::init()
{
    // The server has one switch for all that leads out of the game.
    const bool asksForRating = CZelcoMain::instance()->isFeatureOn(Feature::MoreFriends);
    const LayoutFile layout("RateRanking.json");
    Node* const centre = layout.node("PhoneLoginNode", this);
    layout.image("Bg", centre);
    releaseTextureOnCleanup(layout.sprite("BgLabel", centre));
    layout.caption("TilteFont", asksForRating ? "str_rateGooglePay_title" : "str_rateGooglePay_titlehelp", centre);
    layout.button("Close", onTap([this] { close(); }, press::kDarken), centre);
    for (int line = 1; line <= kHelpLines; ++line)
        layout.caption(fmt::format("RateContent{}", line), fmt::format("str_rateGooglePay_help{}", line), centre);
    // Without the request the popup ends here, with neither stars nor rating buttons.
    if (!asksForRating) {
        releaseTextureOnCleanup(layout.sprite("HelpPicture", centre));
        return true;
    }

    for (int star = 1; star <= kStars; ++star)
        layout.image(fmt::format("RateStar{}", star), centre);
    layout.caption("RateContent", "str_rateGooglePay_desc", centre);
    const auto addRateButton = [&](const std::string& name) {
        return layout.button(name, onTap([this] { OnRateing(); }, press::kGrowAndDarken), centre);
    };
    layout.caption("RegistFont", "str_rateGooglePay_chat", addRateButton("Register"));
    layout.caption("LoginFont", "str_rateGooglePay_RatingNow", addRateButton("Login"));
    return true;
}

// The popup is dismissed first. HaoPing() is a static call, so nothing of this object is used
// afterwards.
void CRateRanking::OnRateing()
{
    DismissItCallBack(this);
    CZelcoMain::HaoPing();
}
