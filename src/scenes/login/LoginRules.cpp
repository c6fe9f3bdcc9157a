/*
 * Works out packs, form checks, button places and note heights from the arguments alone. The
 * functions share constants but no state, so each can be called at any time and in any order.
 */
#include "scenes/login/LoginRules.h"

#include "ui/widgets/TextUtil.h"

#include <algorithm>

namespace login {
namespace {

// The limits count bytes, not characters, and the limit itself still passes: 20 bytes of password
// are accepted, 21 are refused.
constexpr std::size_t kMaxPhoneBytes = 20;
constexpr std::size_t kMaxCodeBytes = 10;
constexpr std::size_t kMaxPasswordBytes = 20;

constexpr int kAlwaysOfferedAreas = 4;
constexpr engine::Size kAreaListSize{936, 488};
constexpr float kAreaColumns[] = {268, 668};
constexpr float kAreaRowHeight = 164;
constexpr float kAreaTopMargin = 88;

constexpr float kNoteLineHeight = 36;
constexpr float kNotesMargin = 88;
constexpr float kNotesMinHeight = 270;

const char* languagePack(Language language)
{
    switch (language) {
    case Language::TraditionalChinese: return "Language/LanguageZW";
    case Language::Italian: return "Language/LanguageIT";
    case Language::Vietnamese: return "Language/LanguageVN";
    case Language::Thai: return "Language/LanguageTL";
    default: return "Language/LanguageEN";
    }
}

} // namespace

std::vector<std::string> commonPacks(Language language)
{
    std::vector<std::string> packs{"Com",
                                   "SubPack/ComUI",
                                   "Lobby",
                                   "Poker/PublicCard",
                                   "Poker/pokerbg",
                                   "SubPack/AwardNum",
                                   "Language/LanguageZH",
                                   "Language/LanguageEN"};
    // Simplified Chinese is already in the list. English is too, but it takes the default case and
    // so gets its pack a second time.
    if (language != Language::SimplifiedChinese)
        packs.emplace_back(languagePack(language));
    return packs;
}

std::string_view refusalOf(const SmsForm& form)
{
    // The order decides which tip is shown: an empty code is reported before a phone number that
    // is too long.
    const std::pair<bool, std::string_view> checks[] = {
        {form.phone.empty(), tip::kNoPhone},
        {form.code.empty(), tip::kNoCode},
        {form.password.empty(), tip::kNoPassword},
        {form.phone.size() > kMaxPhoneBytes, tip::kPhoneTooLong},
        {form.code.size() > kMaxCodeBytes, tip::kCodeTooLong},
        {form.password.size() > kMaxPasswordBytes, tip::kPasswordTooLong},
    };
    for (const auto& [fails, text] : checks) {
        if (fails)
            return text;
    }
    return {};
}

AreaGrid areaGrid(int areas, bool offersAll)
{
    const int offered = offersAll ? areas : std::min(areas, kAlwaysOfferedAreas);
    // Rounds up, so five areas take three rows. Their height is 164 * 3 + 88 = 580; two rows would
    // need only 416 and get the minimum of 488.
    const int rows = (offered + 1) / 2;
    const float height = std::max(kAreaListSize.height, kAreaRowHeight * static_cast<float>(rows) + kAreaTopMargin);

    AreaGrid grid{.innerSize = {kAreaListSize.width, height}, .places = {}};
    for (int i = 0; i < offered; ++i) {
        const int row = i / 2;
        // The y axis points up, so the places count down from the top edge: at a height of 488 the
        // rows lie at 400 and 236.
        grid.places.emplace_back(kAreaColumns[i % 2],
                                 height - kAreaTopMargin - kAreaRowHeight * static_cast<float>(row));
    }
    return grid;
}

ReleaseNotes releaseNotesOf(std::string_view message)
{
    std::vector<std::string> lines;
    SplitString(message, '|', lines);

    ReleaseNotes notes;
    for (const std::string& line : lines)
        notes.text += line + '\n';
    // Five lines need 36 * 5 + 88 = 268 and get the minimum of 270; six lines get 304.
    notes.height = std::max(kNotesMinHeight, kNoteLineHeight * static_cast<float>(lines.size()) + kNotesMargin);
    return notes;
}

} // namespace login
