/*
 * Receives Java's messages and passes them on by three routes: straight into icSysPublic, through
 * the scheduler as named events, or to PaymentMgr. Store items and purchases arrive as JSON, and
 * text of the wrong shape is ignored. onVerify hands its text on without parsing it.
 */
#include "support/platform/Natives.h"

#include "engine/core/Events.h"
#include "engine/core/Scheduler.h"
#include "support/platform/PaymentMgr.h"
#include "support/platform/SysPublic.h"

#include <json/json.h>

namespace natives {
namespace {

constexpr int kKindAndroidStore = 2;
constexpr int kCodeSuccess = 1;

void postEvent(const char* name, std::any value)
{
    // Only the pointer to the name is captured, so the name must outlive the posted task. The
    // value keeps its type, an int or a std::string here, and a handler must cast to exactly that.
    engine::Scheduler::instance().post([name, value = std::move(value)] { engine::events::dispatch(name, value); });
}

/// Null when the text is no JSON.
Json::Value parse(const std::string& text)
{
    try {
        Json::Value value;
        return Json::Reader().parse(text, value) ? value : Json::Value();
    } catch (const Json::Exception&) {
        return {};
    }
}

std::string textOf(const Json::Value& object, const char* member)
{
    const Json::Value& value = object[member];
    // A missing member is null and reads as empty text, and the number 5 reads as "5". For an
    // array or object asString would throw.
    return value.isArray() || value.isObject() ? std::string() : value.asString();
}

} // namespace

void onNetChange(int type)
{
    icSysPublic::instance()->NetWorkStatusChange(type);
}
void onEnterRoom(int room)
{
    icSysPublic::instance()->MWEnterFriendRoom(room);
}
void onDeviceIdKept(bool kept)
{
    icSysPublic::instance()->m_deviceIdKept = kept;
}
void onProfileWritable(bool writable)
{
    icSysPublic::instance()->m_profileWritable = writable;
}
void onLogoutGame(int code)
{
    postEvent(icSysPublic::kExitGameEvent, code);
}
void onImageSaved(const std::string& path)
{
    postEvent(icSysPublic::kImageCropEvent, path);
}

void onSetNetType(int type)
{
    // Loaded once, so the pointer tested is the one called even if another thread changes it
    // meanwhile.
    if (const auto callback = icSysPublic::instance()->m_netStatusTypeCallBack.load())
        callback(type);
}

void onReceiveItemInfo(const std::string& json)
{
    const Json::Value items = parse(json);
    if (!items.isArray())
        return;
    for (const Json::Value& item : items) {
        if (!item.isObject())
            continue;
        const std::string id = textOf(item, "productId");
        // The title is cut at its last space below: "100 Coins (Game)" gives "100 Coins". Without
        // a space rfind gives npos, and the title stays whole.
        const std::string title = textOf(item, "title");
        // The store appends the name of the app to every title.
        PaymentMgr::GetInstance()->AddItemInfo(
            {id, title.substr(0, title.rfind(' ')), textOf(item, "description"), textOf(item, "price")});
        PaymentMgr::GetInstance()->PayStart(id.c_str());
    }
}

void onPurchased(const std::string& json, const std::string& signature)
{
    // The text goes on unchanged beside the parsed id, because the store's signature covers its
    // exact bytes.
    if (const Json::Value purchase = parse(json); purchase.isObject())
        PaymentMgr::GetInstance()->OnPurchased(textOf(purchase, "productId"), json, signature);
}

void onRestore(const std::string& json, const std::string& signature)
{
    if (const Json::Value purchase = parse(json); purchase.isObject())
        PaymentMgr::GetInstance()->OnRestore(textOf(purchase, "productId"), json, signature);
}

void onFailed(const std::string& productId, const std::string& message)
{
    PaymentMgr::GetInstance()->OnFailed(productId, message);
}

void onVerify(std::string json)
{
    icSysPublic::instance()->SendPaySuccess(kKindAndroidStore, kCodeSuccess, 0, json);
}

} // namespace natives
