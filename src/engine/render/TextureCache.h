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
    /// The files of one `decodeInTurn`.
    struct Queue;
    /// Decodes the files one after the other on one worker, so that the work takes no more than one processor from
    /// the frames and does not wait for them between files, and completes each on the main thread as soon as it is
    /// decoded, as `loadAsync` does. A load meanwhile takes a file that the worker has not begun. Gives the queue,
    /// which `stop` ends.
    std::shared_ptr<Queue> decodeInTurn(const std::vector<std::string>& files, const Completion& completion);
    /// Decodes no more of the queue than the file under way, which is stored, and completes nothing more of it. A file
    /// not begun that an asynchronous load waits for is decoded for that load alone.
    void stop(Queue& queue);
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
    /// On a worker, unless a load has taken the picture.
    static void decode(const std::string& path, Decoding& decoding);
    /// Stores the decoded picture and completes those that wait for it.
    void deliver(const std::string& path, const std::shared_ptr<Decoding>& decoding);
    /// Stores what the decoding of a file has given, once.
    Texture* finishDecoding(const std::string& path, const std::shared_ptr<Decoding>& decoding);

    std::unordered_map<std::string, Entry> m_textures;
    std::unordered_map<std::string, std::shared_ptr<Decoding>> m_decoding;
    std::unordered_map<std::string, std::vector<Completion>> m_waiting;
};

} // namespace engine
