/*
 * Sets up what the layout and widget tests share: resource folders, a 1280 by 720 screen and the
 * text table, with helpers to parse JSON and write layout files. The destructor clears the global
 * scene, the global online sprite and the packs, which outlive a single test.
 */
#include "tests/ui/UiFixture.h"

#include "app/Localized.h"
#include "app/ScreenLayouts.h"
#include "engine/files/Files.h"
#include "support/Missing.h"
#include "ui/layout/Display.h"
#include "ui/layout/PackTextureMgr.h"
#include "ui/widgets/Popups.h"
#include "ui/widgets/UserHeader.h"

#include <json/reader.h>

UiFixture::UiFixture()
{
    const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // The empty name adds the program's own folder itself.
    for (const char* folder : {"", "res_texas/Assert", "res_texas/Assert/UI/UISmall"})
        engine::files::addSearchPath((programs / folder).string());
    SetJsonPrePath(ScreenLayouts::kFolder);
    useScreen({1280, 720});
    InitStringLocal();
    // Drops whatever was reported during this set-up, so that a test's own takeMissing() starts
    // from an empty list.
    support::takeMissing();
}

UiFixture::~UiFixture()
{
    SetGlobalScene(nullptr);
    ReleaseGlobalOnlineSprite();
    CPackTextureMgr::instance()->reset();
}

void UiFixture::useScreen(engine::Size pixels)
{
    engine::Director::instance().setFrameSize(pixels);
    // The design size stays the same whatever the screen, so only the fit between the two changes.
    InitDisplay({1280, 720});
}

Json::Value UiFixture::parse(const std::string& json)
{
    Json::Value value;
    EXPECT_TRUE(Json::Reader().parse(json, value)) << json;
    return value;
}

std::string UiFixture::layoutText(const std::string& nodes)
{
    return R"({"Content": {"Content": {"ObjectData": {"Name": "Root", "Children": [)" + nodes + "]}}}}";
}

void UiFixture::writeLayout(const std::string& file, const std::string& content)
{
    writeFile(ScreenLayouts::kFolder + file, content);
}
