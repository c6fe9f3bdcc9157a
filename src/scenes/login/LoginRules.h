#pragma once

#include "app/Locale.h"
#include "engine/core/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

/// The decisions of the login screens that need no scene.
namespace login {

/// The loading scene always lets the logo be seen.
inline constexpr float kLeastLoadingSeconds = 1.28f;

/// The packs that stay loaded for the whole run. One may be named twice.
std::vector<std::string> commonPacks(Language language);

/// The tips of the phone accounts. These exist in mainland China only, so the texts are not translated.
namespace tip {

inline constexpr const char* kNoPhone = "手机号码不能为空";
inline constexpr const char* kNoCode = "验证码不能为空";
inline constexpr const char* kNoPassword = "密码不能为空";
inline constexpr const char* kPhoneTooLong = "手机号码错误";
inline constexpr const char* kCodeTooLong = "验证码不正确";
inline constexpr const char* kPasswordTooLong = "密码不能超过20个字符";
inline constexpr const char* kNoLink = "无法连接, 请检查网络";

} // namespace tip

/// What the player enters to register a phone number or to reset its password.
struct SmsForm {
    std::string phone;
    std::string code;
    std::string password;
};

/// The tip for the first thing that is wrong with the form; empty when it may be sent.
std::string_view refusalOf(const SmsForm& form);

/// The buttons of the server areas: two columns, filled row by row from the top.
struct AreaGrid {
    engine::Size innerSize;
    std::vector<engine::Vec2> places;
};

/// A place for each area that is offered: all of them, or no more than the first four.
AreaGrid areaGrid(int areas, bool offersAll);

struct ReleaseNotes {
    std::string text;
    /// Of the scrolling area that holds the text.
    float height = 0;
};

/// The notes of a new version, whose lines the server separates with '|'.
ReleaseNotes releaseNotesOf(std::string_view message);

} // namespace login
