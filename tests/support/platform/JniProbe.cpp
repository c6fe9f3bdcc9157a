// Loaded into the virtual machine after the game's library. It plays the game's part: it makes the outward calls, and
// writes down what the natives deliver.

#include "engine/core/Scheduler.h"
#include "support/platform/SysPublic.h"

#include <fmt/format.h>
#include <jni.h>

#include <thread>

namespace {

std::string g_heard;

template <char tag>
void hear(int value)
{
    g_heard += fmt::format("{}{};", tag, value);
}

jbyteArray toBytes(JNIEnv* env, const std::string& text)
{
    const auto size = static_cast<jsize>(text.size());
    jbyteArray bytes = env->NewByteArray(size);
    env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    return bytes;
}

} // namespace

extern "C" {

/// Stands in front of the game's, which the virtual machine would otherwise find through this library and run twice.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM*, void*)
{
    return JNI_VERSION_1_6;
}

JNIEXPORT jbyteArray JNICALL Java_BridgeTest_callJava(JNIEnv* env, jclass)
{
    icSysPublic& bridge = *icSysPublic::instance();
    bridge.settings() = {.deviceIdSuffix = "-v", .purchasePayload = "payload"};
    bridge.m_netWorkChangeCallBack = hear<'c'>;
    bridge.m_netStatusTypeCallBack = hear<'t'>;
    bridge.m_enterFriendRoomCallBack = hear<'r'>;
    bridge.m_exitGameCallBack = hear<'x'>;
    bridge.m_payCallBack = [](int kind, int code, int status, std::string& text) {
        g_heard += fmt::format("pay {} {} {} {};", kind, code, status, text);
    };

    bridge.RemoveLaunchImage();
    // Java lacks the first of these, and throws from the second.
    bridge.HideNavigationBar();
    bridge.ResetKeyStatus();
    bridge.LaunchAppURL("https://example.org/🂡");
    bridge.UpdateVersion("https://example.org/new");
    bridge.paySMSV2({"1", "2", "3", "4", "5", 6, "7", true});
    bridge.payByCashcard({"1", "2", "3", "4", "5", "6", "7"});
    bridge.openCamera({});
    bridge.openPhoto([](const std::string& path) { g_heard += path + ';'; });
    std::thread([&] { bridge.BuyGold("chips"); }).join();
    bridge.Exit();
    // Enough to make the checker complain if a call leaked a local reference.
    for (int i = 0; i < 200; ++i)
        bridge.GetDeviceName();
    return toBytes(env, fmt::format("{} {} {} {} {} {}", bridge.GetUUID(), bridge.GetDeviceName(),
                                    bridge.getBatteryInfo(), bridge.IsApplicationAvilible("four"),
                                    bridge.getCountryCode(), bridge.getLanguageCode()));
}

JNIEXPORT jbyteArray JNICALL Java_BridgeTest_runFrame(JNIEnv* env, jclass)
{
    g_heard += "frame;";
    engine::Scheduler::instance().advance(0);
    return toBytes(env, g_heard);
}

} // extern "C"
