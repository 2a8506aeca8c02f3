#pragma once

#include "foundation/Prelude.h"

#include <optional>

namespace Platform {
class Label;
}

namespace Tessaro {

/// A stand-alone pop-up with one button, which destroys itself when confirmed.
class DefaultPopupController : public Component {
public:
    // Set by the template. Either label may be empty.
    float _fadeOutDuration = 0.5f;
    Ref<Label> _mainText;
    Ref<Label> _btnText;

    void Confirm();
    void SetMessage(const std::string& text);
    void SetButtonText(const std::string& text);
    std::optional<std::string> GetMessage() const;

private:
    void OnActivate() override;
};

} // namespace Tessaro
