/*
 * Loads and hands out screen layouts: the room, lobby and by-name calls pass straight to the
 * shared registry, while `loadOwnLayout` fills a member map that `ownLayout` only looks up.
 */
#include "app/ScreenLayouts.h"

namespace {

constexpr const char* kRoomLayout = "RoomScene.json";
constexpr const char* kSumHallLayout = "SumHallScene.json";

} // namespace

void ScreenLayouts::LoadPosMapFile(const std::string& file)
{
    LoadJsonMapFile(file);
}

const JsonValueMap& ScreenLayouts::GetJsonValueByName(const std::string& file) const
{
    return GetJsonContent(file);
}

void ScreenLayouts::LoadJsonPos()
{
    LoadJsonMapFile(kRoomLayout);
}

void ScreenLayouts::LoadSumHallJsonPos()
{
    LoadJsonMapFile(kSumHallLayout);
}

const JsonValueMap& ScreenLayouts::GetRoomJsonValueMap() const
{
    return GetJsonContent(kRoomLayout);
}

const JsonValueMap& ScreenLayouts::GetSumHallJsonValue() const
{
    return GetJsonContent(kSumHallLayout);
}

void ScreenLayouts::loadOwnLayout(const char* file)
{
    // The entry exists before the file is read, so a read that fills nothing is not tried again.
    const auto [layout, isNew] = m_ownLayouts.try_emplace(file);
    if (isNew)
        LoadJsonFileToMap(std::string(kFolder) + file, layout->second);
}

const JsonValueMap& ScreenLayouts::ownLayout(const char* file) const
{
    // Static, so that the reference returned for a layout not yet loaded outlives the call.
    static const JsonValueMap kEmpty;
    const auto layout = m_ownLayouts.find(file);
    return layout == m_ownLayouts.end() ? kEmpty : layout->second;
}
