#include "app/SceneResources.h"

#include "app/TableLook.h"
#include "engine/render/TextureCache.h"
#include "ui/layout/PackTextureMgr.h"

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

std::vector<const char*> popupPicturesOf(SceneType scene)
{
    switch (scene) {
    case SceneType::SumHall:
        return {"UI/UISmall/MainScene/SumScene/choose_game_bg.jpg",
                "Pack/slot_texture.png",
                "Pack/dialog_luckturn_texture.png",
                "Pack/SubPack/newMarket.png",
                "Pack/SubPack/ranklistPop.png",
                "Pack/SubPack/userInfo.png"};
    case SceneType::GameHall: return {"Pack/SubPack/preview.png"};
    default: return {};
    }
}

} // namespace

std::vector<loadResInfo_t> resourcesOf(NextScene scene, const TableLook& look)
{
    switch (scene) {
    case NextScene::Room:
        return list({"SubPack/RoomSprite", "SubPack/userstate", "SubPack/RoomPlayer", "SubPack/RoomMenu",
                     "SubPack/RoomLight", "SubPack/showCard", "SubPack/commonroom_texture", "SubPack/cardtype"},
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

void prefetchPopupPictures(SceneType scene)
{
    for (const char* picture : popupPicturesOf(scene))
        engine::TextureCache::instance().loadAsync(picture, {});
}
