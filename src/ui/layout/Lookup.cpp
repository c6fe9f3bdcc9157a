/*
 * Fetches a controller layout through a member pointer at call time, forms indexed node names and
 * supplies the edit box builders with their background picture.
 */
#include "ui/layout/Lookup.h"

#include "app/ZelcoMain.h"

namespace lookup {

const JsonValueMap& layoutOf(Screen screen)
{
    return (CZelcoMain::instance()->*screen)();
}

std::string indexedName(const std::string& name, int index)
{
    // Only -1 is special: "SeatNode" with the index 0 becomes "SeatNode0".
    return index == -1 ? name : name + std::to_string(index);
}

engine::EditBox* plainEditBox(const Json::Value& description, engine::Node* parent)
{
    return AddEditBoxByJson(description, parent, "Image/blank.png");
}

engine::EditBox* accountEditBox(const Json::Value& description, engine::Node* parent)
{
    return AddEditBoxByJson(description, parent, "ZZAccount/blank.png");
}

} // namespace lookup
