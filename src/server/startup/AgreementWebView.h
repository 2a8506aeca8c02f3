#pragma once

#include "foundation/Prelude.h"
#include "platform/math/Rect.h"

namespace Tessaro {

/// Shows a terms page in the platform's web view, in a box in the middle of the screen.
class AgreementWebView : public Component {
public:
    /// In canvas units.
    static constexpr Vec2 PageSize{594, 725};

    void ShowWebView(const std::string& url);
    void HideWebView();
    /// In whole pixels.
    Insets GetMargins() const;

private:
    void OnDeactivate() override { HideWebView(); }
    /// The window may be resized while the page shows.
    void OnFrame() override;
};

} // namespace Tessaro
