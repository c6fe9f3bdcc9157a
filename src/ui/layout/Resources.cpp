/*
 * readResource() hands on a failed read as nothing and unpacks whatever else it gets, while
 * pictureNamed() drops the "#" before it looks up a frame.
 */
#include "ui/layout/Resources.h"

#include "engine/files/Files.h"
#include "support/PakItem.h"

std::optional<std::string> readResource(std::string_view path)
{
    std::optional<std::string> bytes = engine::files::read(path);
    if (!bytes)
        return std::nullopt;
    return unpackResource(std::move(*bytes));
}

engine::SpriteFrame pictureNamed(std::string_view name)
{
    return name.starts_with('#') ? engine::SpriteFrame::named(name.substr(1)) : engine::SpriteFrame::fromFile(name);
}
