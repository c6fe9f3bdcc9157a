#include "engine/render/TextureCache.h"

#include "engine/core/Background.h"
#include "engine/files/Files.h"

#include <atomic>
#include <future>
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

/// A picture on its way from a worker. Whichever of the worker and a waiting load comes first decodes it.
struct TextureCache::Decoding {
    std::atomic<bool> isTaken = false;
    std::promise<void> decoded;
    std::optional<Image> image;
    bool isStored = false;
};

void TextureCache::decode(const std::string& path, Decoding& decoding)
{
    if (decoding.isTaken.exchange(true))
        return;
    decoding.image = loadPremultiplied(path);
    decoding.decoded.set_value();
}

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
    if (Texture* const texture = use(path))
        return texture;
    const auto decoding = m_decoding.find(path);
    if (decoding == m_decoding.end())
        return store(path, loadPremultiplied(path));

    const std::shared_ptr<Decoding> pending = decoding->second;
    // A worker that has not begun yet may be behind a long queue.
    if (!pending->isTaken.exchange(true))
        pending->image = loadPremultiplied(path);
    else
        pending->decoded.get_future().wait();
    return finishDecoding(path, pending);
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
    m_waiting[path].push_back(std::move(completion));
    startDecoding(path);
}

void TextureCache::decodeAhead(std::string_view file)
{
    const std::string path = keyOf(file);
    if (!cached(path))
        startDecoding(path);
}

void TextureCache::startDecoding(const std::string& path)
{
    const auto [entry, isNew] = m_decoding.try_emplace(path, std::make_shared<Decoding>());
    if (!isNew)
        return;
    background::run([path, decoding = entry->second] { decode(path, *decoding); },
                    [this, path, decoding = entry->second] { deliver(path, decoding); });
}

struct TextureCache::Queue {
    /// Those that this queue decodes, and not another's decoding.
    std::vector<std::pair<std::string, std::shared_ptr<Decoding>>> files;
    bool isStopped = false;
};

std::shared_ptr<TextureCache::Queue> TextureCache::decodeInTurn(const std::vector<std::string>& files,
                                                                const Completion& completion)
{
    const auto queue = std::make_shared<Queue>();
    const Completion ownCompletion = [completion, queue](Texture* texture) {
        if (!queue->isStopped)
            completion(texture);
    };
    for (const std::string& file : files) {
        const std::string path = keyOf(file);
        if (Texture* const texture = use(path)) {
            completion(texture);
            continue;
        }
        m_waiting[path].push_back(ownCompletion);
        // One that is on its way already completes with its own decoding.
        if (const auto [entry, isNew] = m_decoding.try_emplace(path, std::make_shared<Decoding>()); isNew)
            queue->files.emplace_back(path, entry->second);
    }
    if (queue->files.empty())
        return queue;
    background::run([this, queue] {
        for (const auto& [path, decoding] : queue->files) {
            // One that a load or the queue's stop has taken is not decoded here, but what waits for it is completed.
            if (!background::isStopping())
                decode(path, *decoding);
            background::complete([this, path, decoding] { deliver(path, decoding); });
        }
    });
    return queue;
}

void TextureCache::stop(Queue& queue)
{
    queue.isStopped = true;
    for (const auto& [path, decoding] : queue.files) {
        const auto entry = m_decoding.find(path);
        // Those begun or done are stored as they come; one that a clear() has dropped is no more this queue's.
        if (entry == m_decoding.end() || entry->second != decoding || decoding->isTaken.exchange(true))
            continue;
        m_decoding.erase(entry);
        const auto waiting = m_waiting.find(path);
        // The queue's own completion is one of them.
        if (waiting != m_waiting.end() && waiting->second.size() > 1)
            startDecoding(path);
        else if (waiting != m_waiting.end())
            m_waiting.erase(waiting);
    }
}

void TextureCache::deliver(const std::string& path, const std::shared_ptr<Decoding>& decoding)
{
    const Ref<Texture> texture = finishDecoding(path, decoding);
    // A request made after a clear() is answered by its own decoding.
    if (decoding->isStored && !m_decoding.contains(path)) {
        if (const auto waiting = m_waiting.extract(path)) {
            for (const Completion& completion : waiting.mapped())
                completion(texture);
        }
    }
}

Texture* TextureCache::finishDecoding(const std::string& path, const std::shared_ptr<Decoding>& decoding)
{
    const auto entry = m_decoding.find(path);
    if (entry == m_decoding.end() || entry->second != decoding)
        return cached(path);
    m_decoding.erase(entry);
    decoding->isStored = true;
    return store(path, std::move(decoding->image));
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
    m_decoding.clear();
    m_waiting.clear();
    m_textures.clear();
}

} // namespace engine
