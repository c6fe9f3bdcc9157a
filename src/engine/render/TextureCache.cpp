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
    return found == m_textures.end() ? nullptr : found->second.get();
}

Texture* TextureCache::store(const std::string& path, std::optional<Image> image)
{
    if (image && !cached(path))
        m_textures.emplace(path, Texture::fromPremultiplied(std::move(*image), path));
    return cached(path);
}

Texture* TextureCache::load(std::string_view file)
{
    const std::string path = keyOf(file);
    Texture* const texture = cached(path);
    return texture ? texture : store(path, loadPremultiplied(path));
}

void TextureCache::loadAsync(std::string_view file, Completion completion)
{
    if (!completion)
        completion = [](Texture*) {};
    const std::string path = keyOf(file);
    if (Texture* texture = cached(path)) {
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
    std::erase_if(m_textures, [&](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::remove(std::string_view file)
{
    m_textures.erase(keyOf(file));
}

void TextureCache::removeUnused()
{
    std::erase_if(m_textures, [](const auto& entry) { return entry.second.isSoleOwner(); });
#ifdef __GLIBC__
    // The allocator would keep for itself most of what pictures have left free.
    malloc_trim(0);
#endif
}

void TextureCache::clear()
{
    m_waiting.clear();
    m_textures.clear();
}

} // namespace engine
