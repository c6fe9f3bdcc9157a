#include "app/SceneResources.h"

#include "app/TableLook.h"
#include "engine/core/Background.h"
#include "engine/files/Files.h"
#include "engine/render/TextureCache.h"
#include "ui/layout/LayoutMaps.h"
#include "ui/layout/PackTextureMgr.h"
#include "ui/widgets/UserHeader.h"

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

namespace {

std::vector<loadResInfo_t> list(std::initializer_list<const char*> packs, std::initializer_list<std::string> images)
{
    std::vector<loadResInfo_t> resources;
    for (const char* pack : packs)
        resources.push_back({loadResInfo_t::Kind::Pack, pack});
    for (const std::string& image : images)
        resources.push_back({loadResInfo_t::Kind::Image, image});
    return resources;
}

/// The pictures of a popup's layout, or only of one of its nodes.
struct PopupLayout {
    const char* file;
    const char* node = nullptr;
};

struct PopupPictures {
    std::vector<PopupLayout> layouts;
    /// What the popups load without their layouts.
    std::vector<std::string> pictures;
};

/// The faces that a player may choose, which the lobby's ranking and profile show.
std::vector<std::string> builtInHeads()
{
    std::vector<std::string> heads;
    for (int head = 1; head <= kBuiltInHeads; ++head)
        heads.push_back(builtInHeadPicture(head));
    return heads;
}

PopupPictures popupPicturesOf(SceneType scene)
{
    switch (scene) {
    case SceneType::Login:
        return {{{"PhoneLogin.json"},
                 {"ForgetPassWord.json"},
                 {"RegisterScene.json"},
                 {"UpdateTipScene.json"},
                 {"VisitorLoginBoard.json"}},
                {}};
    case SceneType::SumHall: {
        // The daily reward opens as the lobby does, and the ranking shows its heads as soon as the list comes.
        std::vector<std::string> pictures{"Pack/SubPack/loginReward.png"};
        std::ranges::move(builtInHeads(), std::back_inserter(pictures));
        pictures.insert(pictures.end(),
                        {"UI/UISmall/MainScene/SumScene/choose_game_bg.jpg", "Pack/SubPack/newMarket.png",
                         "Anim/skeleton/XZAN.png", "ZZHeader/icon_sel_touxiangkuang.png", "Pack/SubPack/message.png"});
        return {{{"LoginReward.json"},
                 {"HallUserInfo.json"},
                 {"AlterScene.json"},
                 {"UserFriendBoard.json"},
                 {"MessagePopu.json"},
                 {"SettingPopu.json"},
                 {"RankingPopu.json"},
                 {"RateRanking.json"},
                 {"GiftPopu.json"},
                 {"LuckTurn.json"},
                 {"SlotMerchine.json"},
                 {"TexasShopScene.json"},
                 {"ChooseGameScene.json"},
                 // The spinner of a popup that waits for its data.
                 {"LoginScene.json", "LoadCenter"},
                 {"LoginScene.json", "LoadOutSide"}},
                pictures};
    }
    case SceneType::GameHall: {
        // The table's look chooser shows a table with its seats and two players' heads.
        std::vector<std::string> pictures{"Pack/SubPack/preview.png", "Pack/SubPack/RoomPlayer.png",
                                          "ZZHeader/circle.png"};
        std::ranges::move(builtInHeads(), std::back_inserter(pictures));
        pictures.insert(pictures.end(),
                        {"Pack/SubPack/VisitorLogin.png", "Pack/Poker/common_card_pin.png",
                         "UI/UISmall/Image/preview/bg_preview_1.jpg", "UI/UISmall/Image/preview/bg_preview_2.jpg",
                         "UI/UISmall/Image/preview/bg_preview_3.jpg", "UI/UISmall/Image/preview/bg_preview_4.jpg",
                         "UI/UISmall/Image/preview/bg_preview_5.jpg", "UI/UISmall/Image/preview/bg_preview_6.jpg"});
        return {{{"LimitSelectConfig.json"},
                 {"PersionalTailor.json"},
                 {"GameRoomTaxInfo.json"},
                 {"ChangeDiamondBoard.json"},
                 {"LoginScene.json", "ServerEreaBg"}},
                pictures};
    }
    case SceneType::Room:
        // What the table's commonest popups load: the buy-in, which comes with a seat, and the chat. Not the rest,
        // which the table's memory would carry, nor the props' large sheets.
        return {{{"BuyInPop.json"}},
                {"Pack/SubPack/buyin.png", "Pack/SubPack/dialog_room_chat.png", "Pack/SubPack/expressionsbtns_1.png"}};
    default: return {};
    }
}

/// The picture files behind a node's images: its own files, and those of the packs whose frames it shows. A frame's
/// name begins with that of its pack, which may lie in the folder of the smaller packs.
void addPicturesOf(const Json::Value& node, std::set<std::string>& pictures)
{
    for (const std::string& key : node.getMemberNames()) {
        const Json::Value& image = node[key];
        if (!image.isObject() || !image["Path"].isString())
            continue;
        const std::string path = image["Path"].asString();
        if (image["Type"].asString() != "PlistSubImage") {
            pictures.insert(path);
            continue;
        }
        for (std::size_t end = path.find('/'); end != std::string::npos; end = path.find('/', end + 1)) {
            pictures.insert("Pack/" + path.substr(0, end) + ".png");
            pictures.insert("Pack/SubPack/" + path.substr(0, end) + ".png");
        }
    }
}

/// Reads the layouts, which may be done on any thread, and gives the pictures that exist: first those named apart,
/// in their order, which the scene itself may want soon, such as the heads of the lobby's ranking.
std::vector<std::string> listPictures(const PopupPictures& popups)
{
    std::set<std::string> pictures;
    for (const auto& [file, node] : popups.layouts) {
        LoadJsonMapFile(file);
        const JsonValueMap& nodes = GetJsonContent(file);
        if (node) {
            if (const auto found = nodes.find(node); found != nodes.end())
                addPicturesOf(found->second, pictures);
        } else {
            for (const auto& [name, description] : nodes)
                addPicturesOf(description, pictures);
        }
    }
    for (const std::string& picture : popups.pictures)
        pictures.erase(picture);
    std::vector<std::string> existing;
    const auto exists = [](const std::string& picture) { return engine::files::exists(picture); };
    std::ranges::copy_if(popups.pictures, std::back_inserter(existing), exists);
    std::ranges::copy_if(pictures, std::back_inserter(existing), exists);
    return existing;
}

/// Counts the scenes prefetched for and left, so that the pictures listed for one that has been left are not decoded.
unsigned g_prefetchRound = 0;
/// What is being decoded for the present scene.
std::shared_ptr<engine::TextureCache::Queue> g_queue;
/// What has been decoded ahead for the present scene, while the memory of the scene before is yet to be cleared.
std::vector<engine::Ref<engine::Texture>> g_prefetched;
bool g_keepsPrefetched = false;

/// Decodes one picture after the other, so that the work never takes more than one processor from the frames.
void prefetch(const std::vector<std::string>& pictures, unsigned round)
{
    if (round != g_prefetchRound)
        return;
    g_queue = engine::TextureCache::instance().decodeInTurn(pictures, [](engine::Texture* texture) {
        if (texture && g_keepsPrefetched)
            g_prefetched.emplace_back(texture);
    });
}

} // namespace

std::vector<loadResInfo_t> resourcesOf(NextScene scene, const TableLook& look)
{
    switch (scene) {
    case NextScene::Room:
        return list({"SubPack/RoomSprite", "SubPack/userstate", "SubPack/RoomPlayer", "SubPack/RoomMenu",
                     "SubPack/RoomLight", "SubPack/showCard", "SubPack/commonroom_texture", "SubPack/cardtype",
                     "SubPack/BetbtnNew"},
                    {look.GetTableRealName(), look.GetRoomBGRealName(), "UI/UISmall/RoomSceneImg/bg_view_1.jpg",
                     "UI/UISmall/RoomSceneImg/bg_view_2.jpg", "UI/UISmall/RoomSceneImg/bg_fusszy.jpg"});
    case NextScene::MatchHall:
        return list({"Match"},
                    {"UI/UISmall/MainScene/MatchScene/bg_mp.jpg", "UI/UISmall/MainScene/MatchScene/img_bgLine.png"});
    case NextScene::GameHall:
        return list({"GameHall", "SubPack/texas_hall_city_texture", "SubPack/texas_hall_texture"},
                    {"UI/UISmall/MainScene/GameHall/bg_private_bg2.jpg"});
    case NextScene::SumHall: return list({"logo", "SumHall"}, {"UI/UISmall/MainScene/SumScene/main_hall_bg.jpg"});
    case NextScene::VisitorBoard:
        return list({"SubPack/VisitorLogin", "SubPack/dice"}, {"UI/UISmall/Image/pop_bg.jpg"});
    case NextScene::Login:
        return list({"SubPack/login", "logo", "SubPack/setting"}, {"UI/UISmall/MainScene/LoginScene/bg_laga.jpg"});
    case NextScene::None: break;
    }
    return {};
}

void loadResources(const std::vector<loadResInfo_t>& resources, const std::function<void()>& onEachLoaded)
{
    CPackTextureMgr::instance()->SetAsynCallBack(onEachLoaded);
    for (const auto& [kind, name] : resources) {
        if (kind == loadResInfo_t::Kind::Pack)
            CPackTextureMgr::instance()->LoadPackTextureAsyn(name);
        else
            engine::TextureCache::instance().loadAsync(name, [onEachLoaded](engine::Texture*) { onEachLoaded(); });
    }
}

void prefetchPopupPictures(SceneType scene, bool keepsThem)
{
    stopPrefetching();
    const auto pictures = std::make_shared<std::vector<std::string>>();
    const unsigned round = g_prefetchRound;
    g_keepsPrefetched = keepsThem;
    engine::background::run([pictures, popups = popupPicturesOf(scene)] { *pictures = listPictures(popups); },
                            [pictures, round] { prefetch(*pictures, round); });
}

void releasePrefetchedPictures()
{
    g_prefetched.clear();
    g_keepsPrefetched = false;
}

void stopPrefetching()
{
    ++g_prefetchRound;
    if (g_queue)
        engine::TextureCache::instance().stop(*std::exchange(g_queue, nullptr));
    // The next scene's own prefetching takes those that it shows too, before they are cleared.
    g_prefetched.clear();
}
