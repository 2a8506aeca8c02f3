#pragma once

#include "foundation/Prelude.h"
#include "foundation/prefs/LoginType.h"

namespace Platform {
class Image;
class Label;
} // namespace Platform

namespace Tessaro {

/// The face of a sign-in provider's button.
class SocialLoginComponent : public Component {
public:
    // Set by the template.
    Ref<Image> iconImage;
    Ref<Label> title;
    Ref<Label> description;

    LoginType GetLoginType() const { return _loginType; }
    void SetLoginType(LoginType loginType);

    /// As the sign-up screen shows it.
    void SetUi();
    /// As the settings screen shows it: linked or not.
    void SetUi(LoginType loginType, bool logged);

private:
    void OnCreate() override;
    void ShowTexts(const char* titleKey, const char* descriptionKey) const;

    LoginType _loginType = LoginType::FB;
};

} // namespace Tessaro
