#pragma once

#include "engine/scene/Sprite.h"

#include <optional>

namespace engine {
struct HttpResponse;
}

/// A sprite that shows the picture at a URL. It comes from the texture cache, from the disk cache of earlier downloads
/// or from the network; in the last case a default picture shows until it is there, and for good if it never comes.
///
/// The disk cache names a file after the last part of its URL. Nothing in it expires.
class OnlineImageSprite : public engine::Sprite {
public:
    using Callback = std::function<void(engine::Sprite*)>;

    /// With `deleteAfterLoad`, the picture leaves the disk cache once it has been loaded. Null when there is no
    /// picture to show, not even the default one.
    static OnlineImageSprite* create(const std::string& defaultPicture, const std::string& url,
                                     bool deleteAfterLoad = false);

    bool init(const std::string& defaultPicture, const std::string& url, bool deleteAfterLoad);

    /// The cache file that holds or will hold the picture, or the default picture when there will be none.
    const std::string& getImageName() const { return m_imageName; }

    /// Called when a download has been stored, whether or not it turned out to be a picture.
    void SetCallBack(Callback callback) { m_downloadCallBack = std::move(callback); }

    /// Shows the sprite at this size, now and when the download has come. Otherwise it takes the picture's size.
    void SetSrcContentSize(engine::Size size);

    /// The cache file of a URL, or an empty text when the URL does not end in a usable file name.
    static std::string getImagePath(const std::string& url);
    static bool isExist(const std::string& url);

    /// Writes the cache file of a URL and gives its path, or an empty text when it cannot.
    static std::string saveImage(const std::string& url, std::string_view bytes);
    static void InitOnlineImageDir();
    /// Empties the disk cache.
    static void DeleteCache();
    /// Removes what downloads that the end of an earlier run cut short left in the disk cache.
    static void RemoveDrafts();
    /// Forgets one picture, on disk and in the texture cache.
    static void DeleteImage(const std::string& url);

private:
    using Sprite::init;

    bool showCached(const std::string& path);
    void downloadImage(const std::string& url);
    void onDownloadCompleted(const std::string& url, const engine::HttpResponse& response);

    bool m_deleteAfterLoad = false;
    Callback m_downloadCallBack;
    std::string m_imageName;
    std::optional<engine::Size> m_srcContentSize;
};

/// What follows the last "/" of a URL.
std::string GetFileNameOnline(const std::string& url);
