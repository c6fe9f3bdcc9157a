#pragma once

#include "app/GameCodes.h"

#include <functional>
#include <string>
#include <vector>

class TableLook;

/// One thing to load before a scene is entered.
struct loadResInfo_t {
    enum class Kind { Pack = 1, Image = 2 };

    Kind kind;
    /// The name of a texture pack, or the path of a picture.
    std::string name;
};

/// What a scene needs, in the order of loading. The table's pictures depend on the look that the player has chosen.
std::vector<loadResInfo_t> resourcesOf(NextScene scene, const TableLook& look);

/// Loads them in the background and calls back once for each, inside this call for one that is loaded already.
void loadResources(const std::vector<loadResInfo_t>& resources, const std::function<void()>& onEachLoaded);

/// Decodes in the background the pictures of a scene's popups, which would otherwise hold up their opening: those that
/// their layouts name, with the pictures of the packs whose frames they show, and a few that they load by code. The
/// next call stops what is left of this one. It may keep them from the clearing of unused pictures until released.
void prefetchPopupPictures(SceneType scene, bool keepsThem);
/// Stops decoding the pictures of the scene that is being left. Those decoded already are cleared with the rest of its
/// memory, but for those that the next scene's prefetching takes again.
void stopPrefetching();
/// Lets the pictures decoded ahead be cleared, or released by the popups that show them, like any others.
void releasePrefetchedPictures();
