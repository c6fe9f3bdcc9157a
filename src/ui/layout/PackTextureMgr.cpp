/*
 * Brings texture packs into the engine's caches and takes their frames out again. Both ways of
 * loading end in LoadTexturePlist, which needs the picture as a texture before it can add the
 * frames. The set of loaded packs only prevents repeated loading; it does not tell whether a load
 * succeeded or has finished.
 */
#include "ui/layout/PackTextureMgr.h"

#include "engine/files/Files.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "support/Missing.h"
#include "ui/layout/Resources.h"

using namespace engine;

namespace {

std::string pictureOf(const std::string& pack)
{
    return "Pack/" + pack + ".png";
}

std::string frameListOf(const std::string& pack)
{
    return "Pack/" + pack + ".plist";
}

} // namespace

CPackTextureMgr CPackTextureMgr::sInstance;

void CPackTextureMgr::LoadPackTexture(const std::string& pack)
{
    // The insertion succeeds only for a pack that is not in the set, so a second call costs no
    // file access. After a failure, UnLoadPackTexture or reset has to remove the name before
    // another attempt can load anything.
    if (m_loaded.insert(pack).second)
        LoadTexture(frameListOf(pack), pictureOf(pack));
}

void CPackTextureMgr::LoadPackTextureAsyn(const std::string& pack)
{
    // Marked before the picture arrives: until then isLoaded is already true, and LoadPackTexture
    // returns without adding frames.
    m_loaded.insert(pack);
    // The lambda may run much later. It can keep this because the manager is a static object, and
    // it holds its own copy of the name.
    TextureCache::instance().loadAsync(pictureOf(pack),
                                       [this, pack](Texture* texture) { LoadingTextureCallBack(pack, texture); });
}

void CPackTextureMgr::DecodePackAhead(const std::string& pack)
{
    if (!m_loaded.contains(pack))
        TextureCache::instance().loadAsync(pictureOf(pack), {});
}

void CPackTextureMgr::LoadingTextureCallBack(const std::string& pack, Texture* texture)
{
    // The frames come first, so that the completion callback can already use them.
    LoadTexturePlist(frameListOf(pack), texture);
    // A copy, because the last completion of a scene change may replace the callback.
    if (const auto completion = m_completion)
        completion();
}

void CPackTextureMgr::UnLoadPackTexture(const std::string& pack)
{
    m_loaded.erase(pack);
    // The frames to remove are taken from the list's text, so the list is read again. If it cannot
    // be read, the frames stay cached although the pack no longer counts as loaded.
    if (const auto frameList = readResource(frameListOf(pack)))
        FrameCache::instance().removeFrames(*frameList);
}

void CPackTextureMgr::RemoveSpriteTexture(const Sprite* sprite)
{
    if (sprite)
        TextureCache::instance().remove(sprite->getTexture());
}

void CPackTextureMgr::reset()
{
    m_loaded.clear();
    m_completion = {};
}

void LoadTexture(const std::string& frameList, const std::string& picture)
{
    LoadTexturePlist(frameList, TextureCache::instance().load(picture));
}

void LoadTexturePlist(const std::string& frameList, Texture* texture)
{
    // Without a picture the frame list is neither read nor reported.
    if (!texture)
        return;
    if (const auto text = readResource(frameList))
        FrameCache::instance().addFrames(*text, texture);
    else
        support::reportMissing("frame list", frameList);
}

bool IsTextureFileExist(const std::string& path)
{
    return files::exists(path);
}

ParticleSystem* CreateParticle(const std::string& description, float scale)
{
    const auto text = readResource(description);
    if (!text) {
        support::reportMissing("particles", description);
        return nullptr;
    }
    ParticleSystem* const particles = ParticleSystem::createFromText(*text);
    if (particles) {
        particles->setScale(scale);
        particles->setRemovesWhenFinished(true);
    }
    return particles;
}
