/*
 * Carries a call from C++ to a Java method and brings the result back. The constructor caches the
 * classes; call then finds the class, gets the thread's JNIEnv, opens a LocalFrame, converts the
 * arguments and goes through callStatic or callOnObject. If a method lookup or the call itself
 * throws, threw clears the exception and the result is empty. m_classes does not change after
 * construction, so calls from several threads need no lock for it.
 */
#include "support/platform/JniJavaSide.h"

#include "support/platform/JavaMethods.h"

#include <string_view>

namespace {

// A converted string leaves four references, so the seven strings of kPayByCard take 28.
constexpr jint kLocalReferences = 48;

/// Releases every local reference made in its scope.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env) : m_env(env), m_pushed(env->PushLocalFrame(kLocalReferences) == JNI_OK) {}
    LocalFrame(const LocalFrame&) = delete;
    ~LocalFrame()
    {
        // Popping without a successful push would drop a frame that belongs to the caller.
        if (m_pushed)
            m_env->PopLocalFrame(nullptr);
    }

private:
    JNIEnv* m_env;
    bool m_pushed;
};

/// Clears a pending exception, and tells whether there was one.
bool threw(JNIEnv* env)
{
    if (!env->ExceptionCheck())
        return false;
    env->ExceptionDescribe();
    // Until this has run, ordinary JNI calls are not allowed on the thread.
    env->ExceptionClear();
    return true;
}

JNIEnv* environmentOf(JavaVM* machine)
{
    struct Attachment {
        JavaVM* machine;
        ~Attachment() { machine->DetachCurrentThread(); }
    };
    void* env = nullptr;
    if (machine->GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED &&
        machine->AttachCurrentThread(&env, nullptr) == JNI_OK) {
        // Made only on a thread attached here, so its destructor, which runs when the thread ends,
        // never detaches one of Java's own. Later calls find the thread attached and skip this.
        thread_local const Attachment attachment{machine};
    }
    return static_cast<JNIEnv*>(env);
}

jobject toJavaString(JNIEnv* env, const std::string& text)
{
    const auto size = static_cast<jsize>(text.size());
    jbyteArray bytes = env->NewByteArray(size);
    if (threw(env))
        return nullptr;
    env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    jclass type = env->FindClass("java/lang/String");
    jobject result = env->NewObject(type, env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V"), bytes,
                                    env->NewStringUTF("UTF-8"));
    return threw(env) ? nullptr : result;
}

// The calls read each jvalue unchecked, so order and types must match the method's signature. A
// monostate argument makes std::get throw.
std::vector<jvalue> toJava(JNIEnv* env, const JavaArguments& arguments)
{
    std::vector<jvalue> values;
    for (const JavaValue& argument : arguments) {
        if (const auto* text = std::get_if<std::string>(&argument))
            values.push_back({.l = toJavaString(env, *text)});
        else if (const auto* number = std::get_if<int>(&argument))
            values.push_back({.i = *number});
        else
            values.push_back({.z = std::get<bool>(argument)});
    }
    return values;
}

std::optional<JavaValue> callStatic(JNIEnv* env, jclass type, const JavaMethod& method, const jvalue* arguments)
{
    jmethodID id = env->GetStaticMethodID(type, method.name, method.signature);
    if (threw(env))
        return std::nullopt;
    const std::string_view signature = method.signature;
    JavaValue result;
    if (signature.ends_with(")V")) {
        env->CallStaticVoidMethodA(type, id, arguments);
    } else if (signature.ends_with(")I")) {
        result = env->CallStaticIntMethodA(type, id, arguments);
    } else {
        jobject text = env->CallStaticObjectMethodA(type, id, arguments);
        // fromJavaString makes JNI calls of its own, which must not run with an exception pending.
        if (!env->ExceptionCheck())
            result = fromJavaString(env, static_cast<jstring>(text));
    }
    return threw(env) ? std::nullopt : std::optional(result);
}

std::optional<JavaValue> callOnObject(JNIEnv* env, jclass type, const JavaMethod& method, const jvalue* arguments)
{
    // The getter must be declared to return Object itself, since JNI matches the signature
    // exactly.
    jmethodID getter = env->GetStaticMethodID(type, method.objectGetter, "()Ljava/lang/Object;");
    if (threw(env))
        return std::nullopt;
    jobject object = env->CallStaticObjectMethod(type, getter);
    if (threw(env) || !object)
        return std::nullopt;
    jmethodID id = env->GetMethodID(env->GetObjectClass(object), method.name, method.signature);
    if (threw(env))
        return std::nullopt;
    // Only void methods can be called this way, so the signature must end in )V.
    env->CallVoidMethodA(object, id, arguments);
    return threw(env) ? std::nullopt : std::optional(JavaValue());
}

} // namespace

std::string fromJavaString(JNIEnv* env, jstring text)
{
    if (!text)
        return {};
    const LocalFrame frame(env);
    jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, env->NewStringUTF("UTF-8")));
    if (threw(env))
        return {};
    std::string result(env->GetArrayLength(bytes), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(result.size()), reinterpret_cast<jbyte*>(result.data()));
    return result;
}

JniJavaSide::JniJavaSide(JavaVM* machine, JNIEnv* env) : m_machine(machine)
{
    const LocalFrame frame(env);
    for (const char* name : {java::kActivity, java::kImageCrop, java::kEngineUtility, java::GP_IAB_JavaClassName}) {
        // FindClass gives a local reference that dies with the frame, hence the global one that is
        // stored.
        jclass type = env->FindClass(name);
        if (!threw(env))
            m_classes[name] = static_cast<jclass>(env->NewGlobalRef(type));
    }
}

std::optional<JavaValue> JniJavaSide::call(const JavaMethod& method, const JavaArguments& arguments)
{
    const auto type = m_classes.find(method.className);
    JNIEnv* env = environmentOf(m_machine);
    if (!env || type == m_classes.end())
        return std::nullopt;
    // Without a frame, a native thread that stays attached would pile up references with every
    // call.
    const LocalFrame frame(env);
    const std::vector<jvalue> values = toJava(env, arguments);
    return (method.objectGetter ? callOnObject : callStatic)(env, type->second, method, values.data());
}
