/*
 * Gathers facts about the computer: a stored id, the host name, the battery's charge and the
 * locale. Each call reads its source anew and nothing is remembered in between; only loadDeviceId
 * writes a file. The locale functions build on one another: chosenLocale starts from systemLocale,
 * which hands the variable it picks to parseLocale. A source that is missing or says nothing
 * usable gives a default, not an error.
 */
#include "desktop/DeviceFacts.h"

#include "engine/files/Files.h"
#include "support/Log.h"
#include "support/StringUtil.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace {

constexpr int kFullBattery = 100;

// Reading stops at white space, so the newline that ends such a file is not part of the word. A
// file that is missing or blank gives an empty text.
std::string firstWordOf(const fs::path& file)
{
    std::string word;
    std::ifstream(file) >> word;
    return word;
}

} // namespace

DeviceId loadDeviceId(const std::string& profileDir)
{
    const fs::path file = fs::path(profileDir) / "device-id";
    // A run ended in the middle of writing the id leaves its draft behind.
    engine::files::removeDrafts(file.string());
    // A blank file counts as no id, and a new one is made below.
    if (std::string kept = firstWordOf(file); !kept.empty())
        return {std::move(kept), true};

    // A credential must not follow from the game's seed.
    std::random_device random;
    // Each draw is padded to eight digits, so 0x2a becomes "0000002a" and the id has 32 digits
    // whatever the draws are.
    DeviceId made{fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random())};
    // The file is a renamed draft that only the user may read.
    made.isKept = engine::files::write(file.string(), made.id + '\n');
    // The new id is returned all the same and serves for this run.
    if (!made.isKept)
        support::log::warning("cannot write {}: the visitor's account will not be found again", file.string());
    return made;
}

std::string deviceName()
{
    // The array is zeroed and one byte longer than the length passed on, so the name ends in a
    // zero even when it is cut off.
    char name[HOST_NAME_MAX + 1] = {};
    gethostname(name, HOST_NAME_MAX);
    const auto labels = StringUtil::split(name, ".");
    return labels.empty() ? "Desktop" : labels.front();
}

int batteryPercent(const std::string& powerSupplyDir)
{
    // With an error code, a folder that cannot be opened gives an empty loop instead of an
    // exception, and the result is a full battery.
    std::error_code error;
    for (const fs::path& supply : fs::directory_iterator(powerSupplyDir, error)) {
        // A mouse or a headset has the scope "Device".
        if (firstWordOf(supply / "type") != "Battery" || firstWordOf(supply / "scope") == "Device")
            continue;
        // A battery whose charge cannot be read is passed over, and the first readable one
        // decides.
        if (int percent = 0; std::ifstream(supply / "capacity") >> percent)
            return std::clamp(percent, 0, kFullBattery);
    }
    return kFullBattery;
}

DeviceLocale parseLocale(std::string_view name)
{
    // The encoding and the modifier are cut off first: "it_IT.UTF-8" becomes "it_IT". A name with
    // neither stays whole.
    const auto codes = StringUtil::split(name.substr(0, name.find_first_of(".@")), "_-");
    DeviceLocale locale;
    // "C" and "POSIX" are not two letters long and so leave "en".
    if (!codes.empty() && codes.front().size() == 2)
        locale.language = StringUtil::lower(codes.front());
    // The last code is taken, since a script may stand in between: "zh-Hant-TW" gives TW. A name
    // with a single code tells no country.
    if (codes.size() > 1 && codes.back().size() == 2)
        locale.country = StringUtil::upper(codes.back());
    return locale;
}

DeviceLocale systemLocale()
{
    // The first variable that is set and not empty decides alone. With LC_ALL=C the result is the
    // defaults, even if LANG names another locale.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* name = std::getenv(variable); name && *name)
            return parseLocale(name);
    }
    return {};
}

DeviceLocale chosenLocale(const std::string& country, const std::string& language)
{
    DeviceLocale locale = systemLocale();
    // The two are replaced independently: on an it_IT system, the country "US" with no language
    // gives "it" and "US".
    if (!country.empty())
        locale.country = country;
    if (!language.empty())
        locale.language = language;
    return locale;
}
