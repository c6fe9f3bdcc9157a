/*
 * Describes Java methods as constant data: class, name and JNI signature. JavaSide::call takes one
 * of these with its arguments, and JniJavaSide looks the method up from the strings. They must
 * match the Java code letter for letter, odd spellings included, or the lookup fails and the call
 * gives nothing.
 */
#pragma once

#include "support/platform/JavaSide.h"

/// Every method that the game calls on the Java side. Each is one object, so its address identifies it.
namespace java {

// JNI wants slashes, not dots, between the package parts. The constructor of JniJavaSide lists
// these four names, and a class missing from that list is never found.
inline constexpr const char* kActivity = "org/zelco/app/AppActivity";
inline constexpr const char* kImageCrop = "org/zelco/app/ImageCrop";
inline constexpr const char* kEngineUtility = "org/zelco/engine/Device";
inline constexpr const char* GP_IAB_JavaClassName = "org/PayPlugin/GooglePlayIABPlugin";

inline constexpr JavaMethod kGetDeviceId{kActivity, "getUDID", "()Ljava/lang/String;"};
inline constexpr JavaMethod kGetDeviceName{kActivity, "getDeviceName", "()Ljava/lang/String;"};
inline constexpr JavaMethod kGetBattery{kActivity, "getBatteryInfo", "()I"};
// One String goes in and an int comes out, so the answer arrives as an int and not as a bool.
inline constexpr JavaMethod kIsAppInstalled{kActivity, "IsApplicationAvilible", "(Ljava/lang/String;)I"};
inline constexpr JavaMethod kRemoveLaunchImage{kActivity, "removeLaunchImage", "()V"};
inline constexpr JavaMethod kExit{kActivity, "ExitGame", "()V"};
inline constexpr JavaMethod kResetKeyStatus{kActivity, "ResetKeyStatus", "()V"};
inline constexpr JavaMethod kHideNavigationBar{kActivity, "hideNavigationBar", "()V"};
inline constexpr JavaMethod kLaunchUrl{kActivity, "LaunchAppURL", "(Ljava/lang/String;)V"};
// The fourth string makes this an instance method: the static cppCall_logsth hands out the object
// first. Calls of this kind are made as void.
inline constexpr JavaMethod kUpdateVersion{kActivity, "updateversion", "(Ljava/lang/String;)V", "cppCall_logsth"};
// The arguments are five strings, an int, a string and a boolean, in this order.
inline constexpr JavaMethod kPayBySms{kActivity, "onSMSV2Pay",
                                      "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/"
                                      "lang/String;ILjava/lang/String;Z)V"};
inline constexpr JavaMethod kPayByCard{kActivity, "onPayByCashcard",
                                       "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/"
                                       "lang/String;Ljava/lang/String;Ljava/lang/String;)V"};

inline constexpr JavaMethod kOpenCamera{kImageCrop, "openCamera", "()V"};
inline constexpr JavaMethod kOpenPhoto{kImageCrop, "openPhoto", "()V"};

inline constexpr JavaMethod kGetCountry{kEngineUtility, "getCountryCode", "()Ljava/lang/String;"};
inline constexpr JavaMethod kGetLanguage{kEngineUtility, "getLanguageCode", "()Ljava/lang/String;"};

inline constexpr JavaMethod kRequestItems{GP_IAB_JavaClassName, "ReqItemInfo", "(Ljava/lang/String;)V"};
inline constexpr JavaMethod kPayStart{GP_IAB_JavaClassName, "PayStart", "(Ljava/lang/String;Ljava/lang/String;)V"};
inline constexpr JavaMethod kPayEnd{GP_IAB_JavaClassName, "PayEnd", "(Ljava/lang/String;)V"};

} // namespace java
