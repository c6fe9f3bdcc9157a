/*
 * Maps the device's country and language codes to the game's own values. Both functions compare
 * whole codes without regard to case and fall back to a default for what the tables lack. Chinese
 * is handled outside the language table because its script depends on the area, so the caller
 * needs the result of countryAreaOf() first.
 */
#include "app/Locale.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

constexpr std::pair<std::string_view, CountryArea> kAreas[] = {
    {"CN", CountryArea::China},     {"HK", CountryArea::HongKong}, {"ID", CountryArea::Indonesia},
    {"IT", CountryArea::Italy},     {"MO", CountryArea::Macao},    {"MY", CountryArea::Malaysia},
    {"SG", CountryArea::Singapore}, {"TH", CountryArea::Thailand}, {"TW", CountryArea::Taiwan},
    {"VN", CountryArea::Vietnam},
};

constexpr std::pair<std::string_view, Language> kLanguages[] = {
    {"ar", Language::Arabic},     {"bg", Language::Bulgarian},  {"de", Language::German},
    {"es", Language::Spanish},    {"fr", Language::French},     {"hu", Language::Hungarian},
    {"id", Language::Indonesian}, {"it", Language::Italian},    {"ja", Language::Japanese},
    {"ko", Language::Korean},     {"nb", Language::Norwegian},  {"nl", Language::Dutch},
    {"pl", Language::Polish},     {"pt", Language::Portuguese}, {"ro", Language::Romanian},
    {"ru", Language::Russian},    {"th", Language::Thai},       {"tr", Language::Turkish},
    {"uk", Language::Ukrainian},  {"vi", Language::Vietnamese},
};

bool sameLetters(std::string_view a, std::string_view b)
{
    // std::tolower() takes only values that fit an unsigned char, so the parameter types convert a
    // negative char before the call.
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

CountryArea countryAreaOf(std::string_view country)
{
    for (const auto& [code, area] : kAreas) {
        if (sameLetters(code, country))
            return area;
    }
    // "US" has no row and ends here, as does an empty code.
    return CountryArea::UnitedStates;
}

Language languageOf(std::string_view language, CountryArea area)
{
    // "ZH" matches, but "zh-TW" does not and ends up as English.
    if (sameLetters(language, "zh")) {
        const bool traditional =
            area == CountryArea::HongKong || area == CountryArea::Macao || area == CountryArea::Taiwan;
        // An area outside the three, Singapore for instance, gets the simplified script.
        return traditional ? Language::TraditionalChinese : Language::SimplifiedChinese;
    }
    for (const auto& [code, known] : kLanguages) {
        if (sameLetters(code, language))
            return known;
    }
    return Language::English;
}
