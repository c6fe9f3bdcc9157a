#include "engine/text/TextStrip.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace engine {

/// One shared texture, divided into level shelves on which strips of about the same height stand side by side. It is
/// as wide as the longest line that it takes, and half as high: a screen's texts seldom fill more, and each page is
/// kept both in memory and by the graphics card.
class TextPage {
public:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 512;

    Texture* getTexture() const { return m_texture; }

    std::optional<Rect> place(int width, int height)
    {
        const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
        for (auto& [top, shelf] : m_shelves) {
            if (const auto left = shelf.height == shelfHeight ? shelf.take(width) : std::nullopt)
                return Rect{*left, top, width, height};
        }
        const auto top = firstGap(m_shelves, kHeight, shelfHeight, [](const Shelf& shelf) { return shelf.height; });
        if (!top)
            return std::nullopt;
        m_shelves[*top] = {shelfHeight, {{0, width}}};
        return Rect{0, *top, width, height};
    }

    void release(const Rect& rect)
    {
        const auto shelf = m_shelves.find(static_cast<int>(rect.y));
        shelf->second.widthByLeft.erase(static_cast<int>(rect.x));
        if (shelf->second.widthByLeft.empty())
            m_shelves.erase(shelf);
    }

private:
    static constexpr int kShelfStep = 8;

    /// Where `length` first fits between things that are keyed by their starts, before `limit`.
    template <class Taken, class LengthOf>
    static std::optional<int> firstGap(const std::map<int, Taken>& taken, int limit, int length, LengthOf lengthOf)
    {
        int start = 0;
        for (const auto& [next, thing] : taken) {
            if (next - start >= length)
                return start;
            start = next + lengthOf(thing);
        }
        return limit - start >= length ? std::optional(start) : std::nullopt;
    }

    struct Shelf {
        int height = 0;
        std::map<int, int> widthByLeft;

        std::optional<int> take(int width)
        {
            const auto left = firstGap(widthByLeft, kWidth, width, std::identity{});
            if (left)
                widthByLeft[*left] = width;
            return left;
        }
    };

    Ref<Texture> m_texture = Texture::canvas(kWidth, kHeight);
    /// By their tops.
    std::map<int, Shelf> m_shelves;
};

namespace {

std::vector<std::shared_ptr<TextPage>>& pages()
{
    static auto* const list = new std::vector<std::shared_ptr<TextPage>>;
    return *list;
}

} // namespace

TextStrip::TextStrip(LinePicture picture) : m_baseline(picture.baseline)
{
    Image& image = picture.image;
    if (image.pixels.empty())
        return;
    if (image.width > TextPage::kWidth || image.height > TextPage::kHeight) {
        m_frame = SpriteFrame::whole(Texture::fromPremultiplied(std::move(image)));
        return;
    }
    for (std::size_t i = 0; !m_page; ++i) {
        if (i == pages().size())
            pages().push_back(std::make_shared<TextPage>());
        if (const auto rect = pages()[i]->place(image.width, image.height)) {
            m_page = pages()[i];
            m_frame = {m_page->getTexture(), *rect};
        }
    }
    m_frame.texture->write(static_cast<int>(m_frame.rect.x), static_cast<int>(m_frame.rect.y), image);
}

TextStrip::~TextStrip()
{
    if (m_page)
        m_page->release(m_frame.rect);
}

void TextStrip::releasePages()
{
    pages().clear();
}

} // namespace engine
