#pragma once

namespace Tessaro {

/// The string keys of the sign-in providers: each one's name, then the line below it on its button.
struct SplashLanguageController {
    static constexpr const char* accountBtnPlayGame = "accountBtnPlayGame";
    static constexpr const char* accountBtnPlayGameLogin = "accountBtnPlayGameLogin";
    static constexpr const char* accountBtnGameCenter = "accountBtnGameCenter";
    static constexpr const char* accountBtnGameCenterLogin = "accountBtnGameCenterLogin";
    static constexpr const char* accountBtnFacebook = "accountBtnFacebook";
    static constexpr const char* accountBtnFacebookLogin = "accountBtnFacebookLogin";
    static constexpr const char* accountBtnGuest = "accountBtnGuest";
    static constexpr const char* accountBtnDevice = "accountBtnDevice";
};

} // namespace Tessaro
