/*
 * Turns a URL into a path in the cache folder and shows the picture kept there, fetching it first
 * if need be. init() tries showCached(); if that fails, it sets the default picture and sends a
 * request. The response is written to the same path, and showCached() runs again, so cached and
 * fresh pictures take the same way onto the sprite. The static functions share that folder and
 * need no sprite.
 */
#include "ui/widgets/OnlineImageSprite.h"

#include "engine/core/Background.h"
#include "engine/files/Files.h"
#include "engine/http/HttpClient.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

constexpr std::size_t kShortestUrl = 6;

std::string cacheFolder()
{
    return files::writablePath() + "OnlineImage/";
}

/// Other players choose their picture's URL, so its last part must not be able to name the folder or its parent.
bool isUsableFileName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('\0') == std::string::npos;
}

} // namespace

OnlineImageSprite* OnlineImageSprite::create(const std::string& defaultPicture, const std::string& url,
                                             bool deleteAfterLoad)
{
    return make<OnlineImageSprite>(defaultPicture, url, deleteAfterLoad);
}

bool OnlineImageSprite::init(const std::string& defaultPicture, const std::string& url, bool deleteAfterLoad)
{
    m_deleteAfterLoad = deleteAfterLoad;
    m_imageName = getImagePath(url);
    if (!m_imageName.empty() && showCached(m_imageName))
        return true;
    if (!setTexture(defaultPicture))
        return false;

    // No request is sent in this case, so the name becomes that of the picture which stays on
    // show.
    if (m_imageName.empty() || url.size() < kShortestUrl)
        m_imageName = defaultPicture;
    else
        downloadImage(url);
    return true;
}

void OnlineImageSprite::SetSrcContentSize(Size size)
{
    m_srcContentSize = size;
    setContentSize(size);
}

bool OnlineImageSprite::showCached(const std::string& path)
{
    Texture* texture = TextureCache::instance().find(path);
    if (!texture && files::exists(path))
        texture = TextureCache::instance().load(path);
    // The file goes even when the texture was found in memory or the load failed. The job holds
    // its own copy of the path, so it does not depend on the sprite.
    if (m_deleteAfterLoad && files::exists(path))
        background::run([path] { files::remove(path); });
    return texture && setTexture(texture);
}

void OnlineImageSprite::downloadImage(const std::string& url)
{
    // The Ref in the callback keeps the sprite alive until the response has been handled, even if
    // it has left the scene by then.
    http::send({.url = url},
               [self = Ref(this), url](const HttpResponse& response) { self->onDownloadCompleted(url, response); });
}

void OnlineImageSprite::onDownloadCompleted(const std::string& url, const HttpResponse& response)
{
    // A file that cannot be written counts like a failed request: the default picture stays and
    // the callback does not run.
    if (!response.succeeded() || saveImage(url, response.body).empty())
        return;
    if (showCached(m_imageName) && m_srcContentSize)
        setContentSize(*m_srcContentSize);
    // A copy is called, because the callback may itself call SetCallBack() and replace the member
    // while it runs.
    if (const Callback callback = m_downloadCallBack)
        callback(this);
}

std::string OnlineImageSprite::getImagePath(const std::string& url)
{
    // "a/b/pic.png" becomes "OnlineImage/pic.png" below the writable path; "a/b/" leaves no name
    // and gives an empty text.
    const std::string name = GetFileNameOnline(url);
    return isUsableFileName(name) ? cacheFolder() + name : "";
}

bool OnlineImageSprite::isExist(const std::string& url)
{
    const std::string path = getImagePath(url);
    return !path.empty() && files::exists(path);
}

std::string OnlineImageSprite::saveImage(const std::string& url, std::string_view bytes)
{
    const std::string path = getImagePath(url);
    return !path.empty() && files::write(path, bytes) ? path : "";
}

void OnlineImageSprite::InitOnlineImageDir()
{
    files::createDirectory(cacheFolder());
}

void OnlineImageSprite::DeleteCache()
{
    files::removeDirectory(cacheFolder());
    // Later downloads are written into this folder, so it is made again at once.
    InitOnlineImageDir();
}

void OnlineImageSprite::RemoveDrafts()
{
    // A picture's name comes from its address, so a file taken for a draft may be a picture: it is only fetched again.
    files::removeDraftsIn(cacheFolder());
}

void OnlineImageSprite::DeleteImage(const std::string& url)
{
    const std::string path = getImagePath(url);
    if (path.empty())
        return;
    // showCached() asks the texture cache before the disk, so removing the file alone would leave
    // the old picture in use.
    TextureCache::instance().remove(path);
    files::remove(path);
}

std::string GetFileNameOnline(const std::string& url)
{
    return url.substr(files::folderOf(url).size());
}
