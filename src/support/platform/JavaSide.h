#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

/// A method of the app's Java side, named as JNI looks it up.
struct JavaMethod {
    const char* className;
    const char* name;
    const char* signature;
    /// Null for a static method; otherwise the static method that hands out the object to call it on.
    const char* objectGetter = nullptr;
};

/// An argument or a result. A method without a result gives the monostate.
using JavaValue = std::variant<std::monostate, std::string, int, bool>;
using JavaArguments = std::vector<JavaValue>;

/// Whoever answers the game's calls into Java: a real virtual machine on a phone, a stand-in on the desktop. Calls in
/// the other direction go through Natives.h.
class JavaSide {
public:
    /// Sets the side that is called from now on, which stays the caller's. Without one, no method is found.
    static void install(JavaSide* side);
    static JavaSide* installed();

    virtual ~JavaSide() = default;
    /// Gives nothing when the method does not exist or fails. Any thread may call.
    virtual std::optional<JavaValue> call(const JavaMethod& method, const JavaArguments& arguments) = 0;
};
