#pragma once

#include "engine/render/Texture.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// The loaded picture files, keyed by full path. Whatever still shows a texture keeps it alive after its removal from
/// here. Main thread only.
class TextureCache {
public:
    using Completion = std::function<void(Texture*)>;

    static TextureCache& instance();

    /// The file's texture, loaded now if need be. A missing file is reported and a bad one logged; both give null.
    Texture* load(std::string_view file);
    /// Decodes in the background and completes on the main thread, with null on failure. When the texture is cached
    /// already, it completes before it returns.
    void loadAsync(std::string_view file, Completion completion);
    /// Starts decoding in the background, so that a later load takes the picture rather than decoding it again. Needs
    /// no window, so a program may call it while its window opens.
    void decodeAhead(std::string_view file);
    /// The texture if it is cached; loads and reports nothing.
    Texture* find(std::string_view file) const;

    void remove(const Texture* texture);
    void remove(std::string_view file);
    /// Drops the textures that nothing else holds.
    void removeUnused();
    /// Drops the textures that nothing else has held, and nobody has loaded, since the call before. Called at a steady
    /// pace, it keeps what is in use and lets go of what showed once, such as the head of a player who has left.
    void removeIdle();
    void clear();

private:
    struct Decoding;

    TextureCache() = default;

    struct Entry {
        Ref<Texture> texture;
        /// Held or loaded since the last `removeIdle`.
        bool wanted = true;
    };

    Texture* cached(const std::string& path) const;
    /// The cached texture, marked as wanted.
    Texture* use(const std::string& path);
    Texture* store(const std::string& path, std::optional<Image> image);
    void startDecoding(const std::string& path);
    /// Stores what the decoding of a file has given, once.
    Texture* finishDecoding(const std::string& path, const std::shared_ptr<Decoding>& decoding);

    std::unordered_map<std::string, Entry> m_textures;
    std::unordered_map<std::string, std::shared_ptr<Decoding>> m_decoding;
    std::unordered_map<std::string, std::vector<Completion>> m_waiting;
};

} // namespace engine
