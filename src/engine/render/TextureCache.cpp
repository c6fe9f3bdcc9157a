#include "engine/render/TextureCache.h"

#include "engine/core/Background.h"
#include "engine/files/Files.h"

#include <memory>

#include <malloc.h>

namespace engine {
namespace {

/// A file that is gone keeps its name, under which its texture may still be cached.
std::string keyOf(std::string_view file)
{
    const std::string path = files::fullPath(file);
    return path.empty() ? std::string(file) : path;
}

std::optional<Image> loadPremultiplied(const std::string& path)
{
    std::optional<Image> image = path.empty() ? std::nullopt : Image::load(path);
    if (image)
        image->premultiply();
    return image;
}

/// The allocator would keep for itself most of what pictures have left free.
void handMemoryBack()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

TextureCache& TextureCache::instance()
{
    static auto* const cache = new TextureCache;
    return *cache;
}

Texture* TextureCache::find(std::string_view file) const
{
    return cached(keyOf(file));
}

Texture* TextureCache::cached(const std::string& path) const
{
    const auto found = m_textures.find(path);
    return found == m_textures.end() ? nullptr : found->second.texture.get();
}

Texture* TextureCache::use(const std::string& path)
{
    const auto found = m_textures.find(path);
    if (found == m_textures.end())
        return nullptr;
    found->second.wanted = true;
    return found->second.texture.get();
}

Texture* TextureCache::store(const std::string& path, std::optional<Image> image)
{
    if (image && !cached(path))
        m_textures.emplace(path, Entry{Texture::fromPremultiplied(std::move(*image), path)});
    return use(path);
}

Texture* TextureCache::load(std::string_view file)
{
    const std::string path = keyOf(file);
    Texture* const texture = use(path);
    return texture ? texture : store(path, loadPremultiplied(path));
}

void TextureCache::loadAsync(std::string_view file, Completion completion)
{
    if (!completion)
        completion = [](Texture*) {};
    const std::string path = keyOf(file);
    if (Texture* texture = use(path)) {
        completion(texture);
        return;
    }

    std::vector<Completion>& waiting = m_waiting[path];
    waiting.push_back(std::move(completion));
    if (waiting.size() > 1)
        return;
    const auto image = std::make_shared<std::optional<Image>>();
    background::run([=] { *image = loadPremultiplied(path); }, [=, this] { finishLoad(path, std::move(*image)); });
}

void TextureCache::finishLoad(const std::string& path, std::optional<Image> image)
{
    const Ref<Texture> texture = store(path, std::move(image));
    if (const auto waiting = m_waiting.extract(path)) {
        for (const Completion& completion : waiting.mapped())
            completion(texture);
    }
}

void TextureCache::remove(const Texture* texture)
{
    std::erase_if(m_textures, [&](const auto& entry) { return entry.second.texture.get() == texture; });
}

void TextureCache::remove(std::string_view file)
{
    m_textures.erase(keyOf(file));
}

void TextureCache::removeUnused()
{
    std::erase_if(m_textures, [](const auto& entry) { return entry.second.texture.isSoleOwner(); });
    handMemoryBack();
}

void TextureCache::removeIdle()
{
    for (auto entry = m_textures.begin(); entry != m_textures.end();) {
        Entry& cached = entry->second;
        const bool isHeld = !cached.texture.isSoleOwner();
        if (!isHeld && !cached.wanted) {
            entry = m_textures.erase(entry);
            continue;
        }
        // One that is held now may be let go of at any moment, and is kept for a whole turn after that.
        cached.wanted = isHeld;
        ++entry;
    }
    handMemoryBack();
}

void TextureCache::clear()
{
    m_waiting.clear();
    m_textures.clear();
}

} // namespace engine
