/*
 * Limits a button's touch area to the visible pixels of a picture. LoadImage() fetches the decoded
 * picture from a table shared by all buttons. For each touch hitTest() asks the base class first,
 * and then AlphaTouchCheck() maps the point to a pixel and compares its alpha with the threshold.
 */
#include "ui/widgets/IrregularButton.h"

#include "engine/files/Files.h"

#include <algorithm>
#include <map>

using namespace engine;

namespace {

/// The pictures of the buttons alive, so that the two halves of the table decode theirs once.
std::shared_ptr<const Image> sharedShape(std::string_view file)
{
    // Weak pointers let a picture be freed with its last button. The expired entry stays until the
    // next load of that path overwrites it.
    static std::map<std::string, std::weak_ptr<const Image>> shapes;
    const std::string path = files::fullPath(file);
    const auto found = shapes.find(path);
    if (found != shapes.end()) {
        if (std::shared_ptr<const Image> shape = found->second.lock())
            return shape;
    }
    std::optional<Image> image = Image::load(file);
    if (!image)
        return nullptr;
    auto shape = std::make_shared<const Image>(std::move(*image));
    // An empty path is no usable key, since different files would share it.
    if (!path.empty())
        shapes.insert_or_assign(path, shape);
    return shape;
}

} // namespace

IrregularButton* IrregularButton::create(std::string_view normal, std::string_view pressed, std::string_view disabled,
                                         ImageSource source)
{
    return makeWith<IrregularButton>([&](IrregularButton& button) {
        if (!button.setPictures(normal, pressed, disabled, source))
            return false;
        // The result is not checked: a picture that cannot be decoded costs the button its shape,
        // not its creation.
        if (source == ImageSource::File && !normal.empty())
            button.LoadImage(normal);
        return true;
    });
}

bool IrregularButton::LoadImage(std::string_view file)
{
    m_hitImage = sharedShape(file);
    return m_hitImage != nullptr;
}

bool IrregularButton::hitTest(Vec2 worldPoint) const
{
    return Button::hitTest(worldPoint) && AlphaTouchCheck(worldPoint);
}

bool IrregularButton::AlphaTouchCheck(Vec2 worldPoint) const
{
    const Size size = getContentSize();
    // An empty box has to leave here, because the mapping below divides by its width and height.
    if (!m_hitImage || Rect({}, size).isEmpty())
        return true;
    const Vec2 local = toLocal(worldPoint);
    const auto pixel = [](float place, float extent, int count) {
        // In a box 200 wide over 100 pixels, place 51 gives 25.5, cut to 25, less 1 is 24. The
        // clamp turns the -1 of place 0 into 0.
        return std::clamp(static_cast<int>(place * static_cast<float>(count) / extent) - 1, 0, count - 1);
    };
    const int column = pixel(isFlippedX() ? size.width - local.x : local.x, size.width, m_hitImage->width);
    // Image rows run from the top and local y from the bottom, so an unflipped button needs the
    // subtraction and a flipped one does not.
    const int row = pixel(isFlippedY() ? local.y : size.height - local.y, size.height, m_hitImage->height);
    return m_hitImage->pixelAt(column, row).a > m_alphaThreshold;
}
