#include "app/UserDefault.h"

#include "app/PasswordVault.h"
#include "engine/files/Files.h"
#include "support/Log.h"
#include "support/StringUtil.h"

#include <fmt/format.h>
#include <tinyxml2.h>

#include <charconv>
#include <mutex>
#include <optional>
#include <string_view>

std::unique_ptr<DrUserDefault> DrUserDefault::_userDefault;
std::string DrUserDefault::_filePath;

namespace {

constexpr const char* kFileName = "DrUserDefault.xml";
constexpr const char* kKeyFileName = "DrUserDefault.key";
constexpr const char* kRootName = "druserDefaultRoot";

/// Guards the instance, the path, the file and the unsaved settings. Recursive, since a file operation asks for the
/// path.
std::recursive_mutex s_mutex;

/// The settings since a save failed, as on a full disk, which stand in for the file until a save succeeds. Without them
/// the file would have the session forget every setting, the first run's defaults among them.
std::optional<std::string> s_unsaved;

/// The settings file, parsed, and locked against other threads for as long as this object lives. A file that is
/// missing or damaged reads as one without settings. While the disk refuses the settings, they come from memory.
class SettingsFile {
public:
    SettingsFile()
    {
        const std::string text = s_unsaved ? *s_unsaved : engine::files::read(m_path).value_or("");
        m_sound = m_document.Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS && m_document.RootElement();
        if (m_sound)
            keepOnlyTheRoot();
        else
            clear();
    }

    bool wasSound() const { return m_sound; }
    tinyxml2::XMLElement& root() { return *m_document.RootElement(); }
    tinyxml2::XMLElement* FindXMLNodeForKey(const char* key) { return key ? root().FirstChildElement(key) : nullptr; }

    void clear()
    {
        m_document.Clear();
        m_document.InsertEndChild(m_document.NewDeclaration());
        m_document.InsertEndChild(m_document.NewElement(kRootName));
    }

    bool save()
    {
        tinyxml2::XMLPrinter printer;
        m_document.Print(&printer);
        // A file that does not read back would lose every setting at the next write, so the last one stays instead.
        if (!readsBack(printer.CStr())) {
            support::log::warning("the settings would not read back, so {} keeps the last ones", m_path);
            return false;
        }
        const bool saved = engine::files::write(m_path, printer.CStr());
        if (!saved && !s_unsaved)
            support::log::warning("cannot write the settings to {}: they last only until the game ends", m_path);
        s_unsaved = saved ? std::nullopt : std::optional<std::string>(printer.CStr());
        return saved;
    }

private:
    /// The parser tolerates text, stray tags and other nodes around the root, which hold no setting and which its own
    /// printout does not always let it read again. Only the root is kept, behind the standard declaration.
    void keepOnlyTheRoot()
    {
        const tinyxml2::XMLElement* root = m_document.RootElement();
        for (tinyxml2::XMLNode* node = m_document.FirstChild(); node;) {
            tinyxml2::XMLNode* const next = node->NextSibling();
            if (node != root)
                m_document.DeleteChild(node);
            node = next;
        }
        m_document.InsertFirstChild(m_document.NewDeclaration());
    }

    /// Whether a text parses into a root with the same keys, in the same order, as the document.
    bool readsBack(const char* text)
    {
        tinyxml2::XMLDocument copy;
        return copy.Parse(text) == tinyxml2::XML_SUCCESS && copy.RootElement() &&
               keysOf(*copy.RootElement()) == keysOf(root());
    }

    static std::vector<std::string_view> keysOf(const tinyxml2::XMLElement& root)
    {
        std::vector<std::string_view> keys;
        for (const tinyxml2::XMLElement* element = root.FirstChildElement(); element;
             element = element->NextSiblingElement())
            keys.emplace_back(element->Name());
        return keys;
    }

    const std::lock_guard<std::recursive_mutex> m_lock{s_mutex};
    const std::string m_path = DrUserDefault::getXMLFilePath();
    tinyxml2::XMLDocument m_document;
    bool m_sound = false;
};

std::optional<std::string> readValue(const char* key)
{
    SettingsFile file;
    const tinyxml2::XMLElement* element = file.FindXMLNodeForKey(key);
    if (!element || !element->GetText())
        return std::nullopt;
    return element->GetText();
}

void WriteValueForKey(const char* key, const std::string& text)
{
    if (!key)
        return;
    SettingsFile file;
    tinyxml2::XMLElement* element = file.FindXMLNodeForKey(key);
    if (!element)
        element = file.root().InsertNewChildElement(key);
    element->DeleteChildren();
    // The parser drops a text of nothing but white space, unless it is character data.
    if (!text.empty())
        element->InsertNewText(text.c_str())->SetCData(StringUtil::strip(text).empty());
    file.save();
}

/// The number that a text begins with, whatever the locale; 0 when there is none.
template <typename Number>
Number leadingNumber(const std::string& text)
{
    const std::string digits = StringUtil::lstrip(text);
    Number number{};
    std::from_chars(digits.data() + (digits.starts_with('+') ? 1 : 0), digits.data() + digits.size(), number);
    return number;
}

bool isPassword(const char* key)
{
    return key && std::string_view(key) == setting::kPassword;
}

std::string keyFilePath()
{
    return engine::files::folderOf(DrUserDefault::getXMLFilePath()) + kKeyFileName;
}

PasswordVault vault()
{
    return PasswordVault(keyFilePath());
}

} // namespace

DrUserDefault* DrUserDefault::getInstance()
{
    const std::lock_guard lock(s_mutex);
    initXMLFilePath();
    if (!_userDefault)
        _userDefault = std::make_unique<DrUserDefault>();
    return _userDefault.get();
}

void DrUserDefault::destroyInstance()
{
    const std::lock_guard lock(s_mutex);
    _userDefault.reset();
    _filePath.clear();
    s_unsaved.reset();
}

void DrUserDefault::setDelegate(std::unique_ptr<DrUserDefault> store)
{
    const std::lock_guard lock(s_mutex);
    _userDefault = std::move(store);
}

void DrUserDefault::initXMLFilePath()
{
    if (_filePath.empty())
        _filePath = engine::files::writablePath() + kFileName;
}

std::string DrUserDefault::getXMLFilePath()
{
    const std::lock_guard lock(s_mutex);
    initXMLFilePath();
    return _filePath;
}

bool DrUserDefault::isXMLFileExist()
{
    return engine::files::exists(getXMLFilePath());
}

bool DrUserDefault::isXMLFileSound()
{
    return SettingsFile().wasSound();
}

void DrUserDefault::removeStaleDrafts()
{
    const std::lock_guard lock(s_mutex);
    engine::files::removeDrafts(getXMLFilePath());
    engine::files::removeDrafts(keyFilePath());
}

bool DrUserDefault::createXMLFile(std::span<const IntegerSetting> settings)
{
    SettingsFile file;
    file.clear();
    for (const auto& [key, value] : settings)
        file.root().InsertNewChildElement(key)->InsertNewText(std::to_string(value).c_str());
    return file.save();
}

bool DrUserDefault::getBoolForKey(const char* key, bool fallback)
{
    const auto text = readValue(key);
    return text ? *text == "true" : fallback;
}

int DrUserDefault::getIntegerForKey(const char* key, int fallback)
{
    const auto text = readValue(key);
    return text ? leadingNumber<int>(*text) : fallback;
}

float DrUserDefault::getFloatForKey(const char* key, float fallback)
{
    return static_cast<float>(getDoubleForKey(key, fallback));
}

double DrUserDefault::getDoubleForKey(const char* key, double fallback)
{
    const auto text = readValue(key);
    return text ? leadingNumber<double>(*text) : fallback;
}

std::string DrUserDefault::getStringForKey(const char* key, const std::string& fallback)
{
    const auto text = readValue(key);
    return (text && isPassword(key) ? vault().open(*text) : text).value_or(fallback);
}

DrUserDefault::Data DrUserDefault::getDataForKey(const char* key, const Data& fallback)
{
    const auto text = readValue(key);
    if (!text)
        return fallback;
    const std::string bytes = StringUtil::base64Decode(*text);
    return {bytes.begin(), bytes.end()};
}

void DrUserDefault::setBoolForKey(const char* key, bool value)
{
    setStringForKey(key, value ? "true" : "false");
}

void DrUserDefault::setIntegerForKey(const char* key, int value)
{
    WriteValueForKey(key, std::to_string(value));
}

void DrUserDefault::setFloatForKey(const char* key, float value)
{
    setDoubleForKey(key, value);
}

void DrUserDefault::setDoubleForKey(const char* key, double value)
{
    WriteValueForKey(key, fmt::format("{:f}", value));
}

void DrUserDefault::setStringForKey(const char* key, const std::string& value)
{
    if (!isPassword(key) || value.empty()) {
        WriteValueForKey(key, value);
        return;
    }

    const std::lock_guard lock(s_mutex);
    const auto sealed = vault().seal(value);
    if (!sealed)
        support::log::warning("cannot keep a key in the profile, so the password is not stored");
    WriteValueForKey(key, sealed.value_or(""));
}

void DrUserDefault::setDataForKey(const char* key, const Data& value)
{
    WriteValueForKey(key, StringUtil::base64Encode(std::string(value.begin(), value.end())));
}

void DrUserDefault::deleteValueForKey(const char* key)
{
    SettingsFile file;
    if (tinyxml2::XMLElement* element = file.FindXMLNodeForKey(key)) {
        file.root().DeleteChild(element);
        file.save();
    }
}
