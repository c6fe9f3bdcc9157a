#pragma once

#include <string_view>

/// The device's country, as the servers number it.
enum class CountryArea {
    China = 1,
    HongKong = 2,
    /// Also every country without a number of its own.
    UnitedStates = 3,
    Thailand = 4,
    Vietnam = 5,
    Italy = 6,
    Macao = 8,
    Taiwan = 9,
    Indonesia = 10,
    Malaysia = 14,
    Singapore = 15,
};

/// The device's language, as the servers number it. The first seven have texts; the others are shown in English.
enum class Language {
    SimplifiedChinese = 1,
    TraditionalChinese,
    English,
    Italian,
    Vietnamese,
    Thai,
    Indonesian,
    French,
    German,
    Spanish,
    Dutch,
    Russian,
    Korean,
    Japanese,
    Hungarian,
    Portuguese,
    Arabic,
    Norwegian,
    Polish,
    Turkish,
    Ukrainian,
    Romanian,
    Bulgarian,
};

/// The area of a two-letter country code in either case.
CountryArea countryAreaOf(std::string_view country);

/// The language of a two-letter ISO 639-1 code. The area decides between the two Chinese scripts.
Language languageOf(std::string_view language, CountryArea area);
