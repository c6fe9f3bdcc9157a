// The functions that the virtual machine binds to by name.

#include "support/platform/JniJavaSide.h"
#include "support/platform/Natives.h"

extern "C" {

// Connects both directions: JNI_OnLoad installs the JniJavaSide for calls into Java, and the other
// functions turn Java's arguments into C++ values for natives. The virtual machine finds those by
// a name made of package, class and method, so renaming one side alone breaks the link. Returning
// JNI_ERR makes loading the library fail.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*)
{
    void* env = nullptr;
    if (machine->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK)
        return JNI_ERR;
    // It lives as long as the process, because Java's threads may call until the very end.
    JavaSide::install(new JniJavaSide(machine, static_cast<JNIEnv*>(env)));
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_org_zelco_app_AppActivity_nativeOnNetChange(JNIEnv*, jclass, jint type)
{
    natives::onNetChange(type);
}

JNIEXPORT void JNICALL Java_org_zelco_app_AppActivity_nativeOnSetNetType(JNIEnv*, jclass, jint type)
{
    natives::onSetNetType(type);
}

JNIEXPORT void JNICALL Java_org_zelco_app_AppActivity_nativeOnLogoutGame(JNIEnv*, jclass, jint code)
{
    natives::onLogoutGame(code);
}

JNIEXPORT void JNICALL Java_org_zelco_app_AppActivity_nativeOnEnterRoom(JNIEnv*, jclass, jint room)
{
    natives::onEnterRoom(room);
}

JNIEXPORT void JNICALL Java_org_zelco_app_ImageCrop_onImageSaved(JNIEnv* env, jclass, jstring path)
{
    // A null path is dropped here, because fromJavaString would turn it into an empty one.
    if (path)
        natives::onImageSaved(fromJavaString(env, path));
}

JNIEXPORT void JNICALL Java_org_PayPlugin_GooglePlayIABPlugin_nativeOnReceiveItemInfo(JNIEnv* env, jclass, jstring json)
{
    // Null needs no check: it becomes empty text, which does not parse to an array and is ignored.
    natives::onReceiveItemInfo(fromJavaString(env, json));
}

JNIEXPORT void JNICALL Java_org_PayPlugin_GooglePlayIABPlugin_nativeOnPurchased(JNIEnv* env, jclass, jstring json,
                                                                                jstring signature)
{
    // A null json is ignored further on, as it gives no JSON object; a null signature is passed on
    // as empty text.
    natives::onPurchased(fromJavaString(env, json), fromJavaString(env, signature));
}

JNIEXPORT void JNICALL Java_org_PayPlugin_GooglePlayIABPlugin_nativeOnRestore(JNIEnv* env, jclass, jstring json,
                                                                              jstring signature)
{
    natives::onRestore(fromJavaString(env, json), fromJavaString(env, signature));
}

JNIEXPORT void JNICALL Java_org_PayPlugin_GooglePlayIABPlugin_nativeOnVerify(JNIEnv* env, jclass, jstring json)
{
    if (json)
        natives::onVerify(fromJavaString(env, json));
}

JNIEXPORT void JNICALL Java_org_PayPlugin_GooglePlayIABPlugin_nativeOnFailed(JNIEnv* env, jclass, jstring productId,
                                                                             jstring message)
{
    // A failure closes the purchase by its product id, so one without an id is dropped. A null
    // message only becomes empty.
    if (productId)
        natives::onFailed(fromJavaString(env, productId), fromJavaString(env, message));
}

} // extern "C"
