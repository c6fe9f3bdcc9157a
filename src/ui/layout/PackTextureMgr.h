#pragma once

#include <functional>
#include <set>
#include <string>

namespace engine {
class ParticleSystem;
class Sprite;
class Texture;
} // namespace engine

/// Loads and unloads texture packs. The pack "SubPack/setting" is the picture "Pack/SubPack/setting.png" with the frame
/// list "Pack/SubPack/setting.plist".
///
/// A pack is loaded or it is not; nobody counts its users. When two screens share one, the first to unload it takes the
/// frames from both, though what is already on screen keeps showing. Main thread only.
class CPackTextureMgr {
public:
    static CPackTextureMgr* instance() { return &sInstance; }

    /// Does nothing when the pack counts as loaded, which it does from the first attempt on.
    void LoadPackTexture(const std::string& pack);
    /// Ends in exactly one call of the completion callback, also when the picture is missing. When the picture is
    /// cached already, that call comes before this function returns.
    void LoadPackTextureAsyn(const std::string& pack);
    /// Decodes the pack's picture in the background, so that a later load finds it ready. The pack does not count as
    /// loaded, and no callback comes.
    void DecodePackAhead(const std::string& pack);
    /// The one callback for all asynchronous loads, those under way included. It may be empty.
    void SetAsynCallBack(std::function<void()> callback) { m_completion = std::move(callback); }

    /// Removes the pack's frames. Its picture stays in the texture cache.
    void UnLoadPackTexture(const std::string& pack);
    /// Drops the texture of a sprite, which may be null, from the texture cache.
    void RemoveSpriteTexture(const engine::Sprite* sprite);

    bool isLoaded(const std::string& pack) const { return m_loaded.contains(pack); }
    /// Forgets all packs and the callback, for when the engine's caches are emptied.
    void reset();

private:
    void LoadingTextureCallBack(const std::string& pack, engine::Texture* texture);

    static CPackTextureMgr sInstance;

    std::set<std::string> m_loaded;
    std::function<void()> m_completion;
};

/// Loads a picture and adds the frames of a list, plain or packed, on it.
void LoadTexture(const std::string& frameList, const std::string& picture);
void LoadTexturePlist(const std::string& frameList, engine::Texture* texture);
bool IsTextureFileExist(const std::string& path);

/// A particle system that removes itself when it has finished, or null when its description cannot be used.
engine::ParticleSystem* CreateParticle(const std::string& description, float scale = 1);
