#pragma once

#include "platform/core/System.h"
#include "platform/math/Rect.h"

#include <string>

namespace Platform {

/// A web page shown over the game.
class WebView : public System {
public:
    /// Anything but an http or https address gives a page that says it could not be loaded.
    virtual void Load(const std::string& url) = 0;
    /// Hiding the view cancels a load.
    virtual void SetVisible(bool visible) = 0;
    /// From the screen's edges, in pixels.
    virtual void SetMargins(Insets margins) = 0;
};

} // namespace Platform
