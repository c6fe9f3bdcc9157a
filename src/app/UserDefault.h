#pragma once

#include "app/GameCodes.h"
#include "app/SettingKeys.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

/// The settings store: typed values under the keys of SettingKeys.h, in one XML file of the profile. Nothing is cached,
/// so a value is on disk once its setter returns, and a getter is too slow for every frame. Any thread may use it.
/// When the disk refuses a save, the settings are kept in memory instead, and the session goes on with them.
///
/// A key that is null, absent or holds no text reads as the caller's default. The password is encrypted on its way to
/// the file and decrypted on its way back.
class DrUserDefault {
public:
    using Data = std::vector<std::uint8_t>;
    using IntegerSetting = std::pair<const char*, int>;

    static DrUserDefault* getInstance();
    /// The next getInstance() makes a new store and looks for the profile anew.
    static void destroyInstance();
    /// Puts another store in the place of the current one.
    static void setDelegate(std::unique_ptr<DrUserDefault> store);

    static std::string getXMLFilePath();
    static bool isXMLFileExist();
    /// Whether the file exists and is a document with a root.
    static bool isXMLFileSound();
    /// Writes a file that holds these settings alone, in this order, in one save.
    static bool createXMLFile(std::span<const IntegerSetting> settings = {});
    /// Removes what saves that the end of an earlier run cut short left beside the store's files.
    static void removeStaleDrafts();

    virtual ~DrUserDefault() = default;

    virtual bool getBoolForKey(const char* key, bool fallback = false);
    virtual int getIntegerForKey(const char* key, int fallback = 0);
    virtual float getFloatForKey(const char* key, float fallback = 0.0f);
    virtual double getDoubleForKey(const char* key, double fallback = 0.0);
    virtual std::string getStringForKey(const char* key, const std::string& fallback = {});
    virtual Data getDataForKey(const char* key, const Data& fallback = {});

    virtual void setBoolForKey(const char* key, bool value);
    virtual void setIntegerForKey(const char* key, int value);
    virtual void setFloatForKey(const char* key, float value);
    virtual void setDoubleForKey(const char* key, double value);
    virtual void setStringForKey(const char* key, const std::string& value);
    virtual void setDataForKey(const char* key, const Data& value);

    /// For a delegate that buffers; this store has nothing to flush.
    virtual void flush() {}
    virtual void deleteValueForKey(const char* key);

private:
    static void initXMLFilePath();

    static std::unique_ptr<DrUserDefault> _userDefault;
    static std::string _filePath;
};

/// Writes the defaults on the first run, and when the file is damaged beyond reading.
void LoadGameConfig();
/// Marks a change of the settings as complete.
void SaveGameConfig();

/// How the last completed login was made.
LoginType savedLoginType();
/// Whether the stored social authorisation is too old to log in with silently.
bool isSocialLoginExpired();
