#pragma once

#include "support/platform/JavaSide.h"

#include <jni.h>

#include <map>

/// The Java side in a real virtual machine. A native thread is attached on its first call and detached when it ends.
/// An exception that Java throws is printed and makes the call fail.
class JniJavaSide final : public JavaSide {
public:
    /// Must run on the thread that loads the library, the only one that is sure to see the app's classes.
    JniJavaSide(JavaVM* machine, JNIEnv* env);

    std::optional<JavaValue> call(const JavaMethod& method, const JavaArguments& arguments) override;

private:
    JavaVM* m_machine;
    /// Global references, kept for the life of the process. A class that is absent has no entry.
    std::map<std::string, jclass> m_classes;
};

/// Real UTF-8, which JNI's own string functions do not speak beyond the basic plane. Null gives the empty text.
std::string fromJavaString(JNIEnv* env, jstring text);
