/*
 * Checks the settings store through its calls and through the file it leaves behind. Tests either
 * write with the store and read the file, or lay down a file and ask the store, which covers
 * formats, defaults, damage, a kill during a save, a full disk, the sealed password and two
 * threads. A save writes a draft beside the file and renames it into place, and several tests rely
 * on this. Where a value must come from the file and not from memory, destroyInstance comes first.
 */
#include "app/UserDefault.h"

#include "tests/app/FullDisk.h"
#include "tests/app/ProfileFixture.h"

#include <gmock/gmock.h>

#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <thread>

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

namespace {

/// Counts the saves of a file in a folder from the moment it is made. Each save renames a draft of its own, and the
/// drafts' names differ, which keeps the system from merging their notices into one.
class SaveCounter {
public:
    SaveCounter(const std::filesystem::path& folder, const std::string& name)
        : m_watch(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), m_draftPrefix(name + ".")
    {
        if (m_watch < 0 || inotify_add_watch(m_watch, folder.c_str(), IN_MOVED_FROM) < 0)
            throw std::runtime_error("cannot watch the profile");
    }
    // A copy would close the same descriptor a second time.
    SaveCounter(const SaveCounter&) = delete;
    SaveCounter& operator=(const SaveCounter&) = delete;
    ~SaveCounter() { close(m_watch); }

    /// The saves since the last call.
    int take()
    {
        int saves = 0;
        // The buffer is read as inotify_event below, so it needs that type's alignment.
        alignas(inotify_event) char events[4096];
        // The descriptor does not block, so read fails once no notice is left and the loop ends.
        for (ssize_t size; (size = read(m_watch, events, sizeof events)) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                // The notice carries the name that the file was moved from, which is the draft's.
                // The prefix leaves out drafts of other files, such as the key.
                saves += event->len > 0 && std::string_view(event->name).starts_with(m_draftPrefix);
                // Records differ in length: len counts the name and its padding after the fixed
                // part.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return saves;
    }

private:
    int m_watch;
    std::string m_draftPrefix;
};

class UserDefaultTest : public ProfileFixture {
protected:
    static constexpr const char* kFile = "DrUserDefault.xml";
    static constexpr const char* kKeyFile = "DrUserDefault.key";

    // Asks for the instance each time, because a reference kept across destroyInstance would
    // dangle.
    static DrUserDefault& store() { return *DrUserDefault::getInstance(); }
    void writeSettings(const std::string& elements)
    {
        // Bypasses the store, so a test can lay down what the store itself would not write, such
        // as a key twice or a password in plain text.
        writeFile(kFile, "<druserDefaultRoot>" + elements + "</druserDefaultRoot>");
    }
};

TEST_F(UserDefaultTest, WritesEachTypeInItsFormAndKeepsTheOrderOfFirstWrites)
{
    store().setIntegerForKey("Int", 7);
    store().setBoolForKey("Bool", true);
    store().setFloatForKey("Float", 0.5f);
    store().setDataForKey("Data", {0, 255, 1});
    store().setStringForKey("Gone", "x");
    // Writing Int again must change it where it stands, ahead of Bool, and not move it to the end.
    store().setIntegerForKey("Int", -12);
    store().deleteValueForKey("Gone");

    // The three bytes 0, 255 and 1 become the four Base64 characters AP8B, and a float is written
    // with six decimals.
    EXPECT_EQ(readFile(kFile), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<druserDefaultRoot>\n"
                               "    <Int>-12</Int>\n"
                               "    <Bool>true</Bool>\n"
                               "    <Float>0.500000</Float>\n"
                               "    <Data>AP8B</Data>\n"
                               "</druserDefaultRoot>\n");
    EXPECT_EQ(store().getDataForKey("Data"), (DrUserDefault::Data{0, 255, 1}));
    EXPECT_EQ(store().getFloatForKey("Float"), 0.5f);
}

TEST_F(UserDefaultTest, TextsComeBackAsTheyWereWritten)
{
    for (const char* text : {"<a href=\"x\">&amp;", "  padded  ", "   ", "two\nlines", "骑士"}) {
        store().setStringForKey("Text", text);
        EXPECT_EQ(store().getStringForKey("Text"), text);
    }
    store().setStringForKey("Text", "");
    // An empty text counts as absent, so the caller's default comes back.
    EXPECT_EQ(store().getStringForKey("Text", "fallback"), "fallback");
}

TEST_F(UserDefaultTest, ReadsValuesOfAnotherTypeLeniently)
{
    writeSettings("<A>true</A><B>1</B><C> +42abc</C><C>5</C><D/>");
    // A text that is no number gives 0 and not the default, which is kept for a missing or empty
    // element or a null key. Reading " +42abc" skips the space and stops at the first letter, and
    // of two elements named C the first one counts.
    EXPECT_EQ(store().getIntegerForKey("A", 9), 0);
    EXPECT_FALSE(store().getBoolForKey("B", true));
    EXPECT_EQ(store().getFloatForKey("B"), 1.0f);
    EXPECT_EQ(store().getIntegerForKey("C"), 42);
    EXPECT_EQ(store().getIntegerForKey("D", 9), 9);
    EXPECT_EQ(store().getIntegerForKey("c", 9), 9);
    EXPECT_EQ(store().getIntegerForKey(nullptr, 9), 9);
}

TEST_F(UserDefaultTest, DefaultsAreWrittenOnTheFirstRunOnly)
{
    LoadGameConfig();
    EXPECT_EQ(store().getIntegerForKey("KeyBgVolume"), 1);
    EXPECT_EQ(store().getIntegerForKey("Conf_Room_People_Count"), 9);
    EXPECT_EQ(store().getIntegerForKey("MyRankBest"), 101);
    EXPECT_EQ(store().getIntegerForKey("Key_PersionalTailor_backGround"), 5);
    EXPECT_EQ(store().getIntegerForKey("OnlineImageDeleteTime"), support::Clock::seconds());

    // A sound file with a single setting already counts as an earlier run. The missing MyRankBest
    // therefore stays missing, but GameAreaLanguage is filled in all the same.
    writeSettings("<KeyBgVolume>0</KeyBgVolume>");
    LoadGameConfig();
    EXPECT_EQ(store().getIntegerForKey("KeyBgVolume", 1), 0);
    EXPECT_EQ(store().getIntegerForKey("MyRankBest", -1), -1);
    EXPECT_EQ(store().getIntegerForKey("GameAreaLanguage"), 1);
}

TEST_F(UserDefaultTest, AFirstStartSavesAllItsDefaultsAtOnce)
{
    // Has to exist before the defaults are written, since it sees just the renames that follow.
    SaveCounter saves(profile(), kFile);
    LoadGameConfig();
    EXPECT_EQ(saves.take(), 1);
    const std::string file = readFile(kFile);
    const std::size_t first = file.find("<KeyBgVolume>1</KeyBgVolume>");
    const std::size_t last = file.find("<UserLastLoginTime>");
    // The search text includes the closing root tag, so it matches only if this setting is the
    // last in the file.
    const std::size_t area = file.find("<GameAreaLanguage>1</GameAreaLanguage>\n</druserDefaultRoot>");
    // A failed find gives npos, the largest value, so the chain of comparisons also proves that
    // all three texts were found.
    EXPECT_TRUE(first < last && last < area && area != std::string::npos) << file;

    LoadGameConfig();
    EXPECT_EQ(saves.take(), 0);
}

TEST_F(UserDefaultTest, ADamagedFileGivesWayToTheDefaults)
{
    // Nothing at all, junk, a declaration without a root, and a root that breaks off. In the last
    // one the 3 can still be made out, yet it must not be used.
    for (const char* bytes : {"", "\x01\x02 junk", "<?xml version=\"1.0\"?>", "<druserDefaultRoot><MyRankBest>3</"}) {
        writeFile(kFile, bytes);
        EXPECT_EQ(store().getIntegerForKey("MyRankBest", -1), -1);
        LoadGameConfig();
        EXPECT_EQ(store().getIntegerForKey("MyRankBest"), 101);
    }
}

TEST_F(UserDefaultTest, AFileThatParsesKeepsItsSettingsThroughEveryWrite)
{
    const std::string settings = "<druserDefaultRoot>\n<AccountName>ann</AccountName>\n"
                                 "<Key_PersionalTailor_table>3</Key_PersionalTailor_table>\n</druserDefaultRoot>\n";
    // The parser takes each of these, but its printout of the first two did not parse again.
    for (const std::string& file :
         {"?" + settings + "g</da>\n", settings + "tail</x>", "<!DOCTYPE x>" + settings + "<b/>"}) {
        writeFile(kFile, file);
        // Writes twice, because the second write has to parse what the first one printed.
        store().setIntegerForKey("KeyBgVolume", 0);
        store().setStringForKey("FacebookName", "Ann");
        EXPECT_TRUE(DrUserDefault::isXMLFileSound()) << file;
        EXPECT_EQ(store().getStringForKey("AccountName"), "ann") << file;
        EXPECT_EQ(store().getIntegerForKey("Key_PersionalTailor_table"), 3) << file;
        EXPECT_EQ(store().getIntegerForKey("KeyBgVolume", 1), 0) << file;
        EXPECT_EQ(store().getStringForKey("FacebookName"), "Ann") << file;
    }
}

TEST_F(UserDefaultTest, AWriteThatWouldNotReadBackLeavesTheFileAsItWas)
{
    store().setStringForKey("AccountName", "ann");
    const std::string before = readFile(kFile);
    // None of these can be the name of an XML element: a space, a leading digit, a markup
    // character and no name at all. The file must stay the same byte for byte.
    for (const char* key : {"two words", "1st", "a<b", ""}) {
        store().setStringForKey(key, "x");
        EXPECT_EQ(readFile(kFile), before) << key;
    }
    EXPECT_EQ(store().getStringForKey("AccountName"), "ann");
}

TEST_F(UserDefaultTest, AKillInTheMiddleOfASaveLeavesTheOldFile)
{
    store().setStringForKey("Name", "old");
    const auto saveUntilKilled = [] {
        // The system kills a process at the moment that it writes beyond this size.
        const rlimit size{1000, 1000}, none{};
        setrlimit(RLIMIT_FSIZE, &size);
        setrlimit(RLIMIT_CORE, &none);
        std::signal(SIGXFSZ, SIG_DFL);
        store().setStringForKey("Name", std::string(5000, 'n'));
    };
    // EXPECT_EXIT runs the lambda in a child process, so neither the limit nor the signal touches
    // the test itself.
    EXPECT_EXIT(saveUntilKilled(), testing::KilledBySignal(SIGXFSZ), "");

    const auto drafts = [this] {
        return std::ranges::count_if(std::filesystem::directory_iterator(profile()), [](const auto& entry) {
            return entry.path().filename().string().starts_with(std::string(kFile) + ".");
        });
    };
    // The child died before the rename, so its draft is still there and the settings file was not
    // touched.
    EXPECT_EQ(drafts(), 1);
    DrUserDefault::removeStaleDrafts();
    EXPECT_EQ(drafts(), 0);
    EXPECT_EQ(store().getStringForKey("Name"), "old");
    store().setStringForKey("Name", "new");
    EXPECT_EQ(store().getStringForKey("Name"), "new");
}

TEST_F(UserDefaultTest, OnAFullDiskTheSettingsLastTheSessionAndReachTheFileOnceThereIsRoom)
{
    writeSettings("<MyRankBest>3</MyRankBest>");
    {
        const FullDisk full;
        store().setIntegerForKey("MyRankBest", 2);
    }
    // The store answers with the new value while the file still holds the old one.
    EXPECT_EQ(store().getIntegerForKey("MyRankBest"), 2);
    EXPECT_THAT(readFile(kFile), HasSubstr("<MyRankBest>3</MyRankBest>"));

    // A first start: the defaults, the visitor's name and his choices must last as on a good disk.
    std::filesystem::remove(profile() / kFile);
    // Without this the store would carry the settings of the first part over into the new start.
    DrUserDefault::destroyInstance();
    {
        const FullDisk full;
        LoadGameConfig();
        store().setStringForKey("AccountName", "ann");
        store().setIntegerForKey("KeyEffectVolume", 0);
        // A deletion must also last while it cannot be saved, so the default of -1 comes back
        // below.
        store().deleteValueForKey("TableColor");
        EXPECT_EQ(readFile(kFile), "");
        EXPECT_EQ(store().getIntegerForKey("IsFirstLogin"), 1);
        EXPECT_EQ(store().getIntegerForKey("KeyBgVolume"), 1);
        // The default passed here differs from the value expected, so a lost setting could not go
        // unnoticed.
        EXPECT_EQ(store().getIntegerForKey("KeyEffectVolume", 1), 0);
        EXPECT_EQ(store().getIntegerForKey("TableColor", -1), -1);
        EXPECT_EQ(store().getStringForKey("AccountName"), "ann");
    }
    // The first write that finds room takes along everything held back until now. The instance is
    // then destroyed, so the values below can come only from the file.
    store().setIntegerForKey("Conf_Room_Speed", 1);
    DrUserDefault::destroyInstance();
    EXPECT_EQ(store().getIntegerForKey("IsFirstLogin"), 1);
    EXPECT_EQ(store().getIntegerForKey("KeyEffectVolume", 1), 0);
    EXPECT_EQ(store().getStringForKey("AccountName"), "ann");
    EXPECT_EQ(store().getIntegerForKey("Conf_Room_Speed"), 1);
}

TEST_F(UserDefaultTest, ThePasswordIsSealedUnderAPrivateKey)
{
    // A password stored in plain text is still read, and it is sealed when it is next written.
    writeSettings("<Passwd>old-secret</Passwd>");
    EXPECT_EQ(store().getStringForKey("Passwd"), "old-secret");

    store().setStringForKey("Passwd", "hunter2");
    const std::string first = readFile(kFile);
    EXPECT_THAT(first, Not(HasSubstr("hunter2")));
    EXPECT_EQ(store().getStringForKey("Passwd"), "hunter2");
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(profile() / kKeyFile).permissions(), perms::owner_read | perms::owner_write);

    store().setStringForKey("Passwd", "hunter2");
    EXPECT_NE(readFile(kFile), first) << "the nonce must not repeat";
}

TEST_F(UserDefaultTest, AnAlteredPasswordOrALostKeyReadsAsAbsent)
{
    store().setStringForKey("Passwd", "hunter2");
    const std::string sealed = readFile(kFile);
    std::string altered = sealed;
    // Points at a character inside the sealed text, a little before its end. The swap below always
    // changes it, since A becomes B and anything else becomes A.
    char& digit = altered[altered.find("</Passwd>") - 6];
    digit = digit == 'A' ? 'B' : 'A';
    writeFile(kFile, altered);
    EXPECT_EQ(store().getStringForKey("Passwd", "none"), "none");

    // Puts the intact text back, so that the key alone is to blame for the next failure.
    writeFile(kFile, sealed);
    writeFile(kKeyFile, "short");
    // Opens the key file to everyone, to show that the next write replaces the key and narrows the
    // rights to the owner again.
    std::filesystem::permissions(profile() / kKeyFile, std::filesystem::perms::all);
    EXPECT_EQ(store().getStringForKey("Passwd", "none"), "none");
    // A key of the wrong length must not block later saves: the old password is lost, but a new
    // one can be stored and read.
    store().setStringForKey("Passwd", "again");
    EXPECT_EQ(store().getStringForKey("Passwd"), "again");
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(profile() / kKeyFile).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(UserDefaultTest, TwoThreadsLoseNoneOfEachOthersWrites)
{
    constexpr int kKeys = 40;
    // The prefixes keep the two threads on different keys, so a missing value can only mean that
    // one thread's save overwrote the other's.
    const auto writeAll = [](const std::string& prefix) {
        for (int i = 0; i < kKeys; ++i)
            store().setIntegerForKey((prefix + std::to_string(i)).c_str(), i);
    };
    std::thread loader(writeAll, "A");
    writeAll("B");
    loader.join();

    for (int i = 0; i < kKeys; ++i) {
        // The default of -1 is never written, so it marks a lost write.
        for (const std::string prefix : {"A", "B"})
            EXPECT_EQ(store().getIntegerForKey((prefix + std::to_string(i)).c_str(), -1), i);
    }
}

TEST_F(UserDefaultTest, ASocialLoginLastsAnHour)
{
    // With no login time stored, the login counts as expired.
    EXPECT_TRUE(isSocialLoginExpired());
    store().setIntegerForKey("FacebookTokenTime", static_cast<int>(support::Clock::seconds()));
    // The limit itself still counts: after 3600 seconds the login holds, after 3601 it does not.
    clock().advance(3600s);
    EXPECT_FALSE(isSocialLoginExpired());
    clock().advance(1s);
    EXPECT_TRUE(isSocialLoginExpired());
}

} // namespace
