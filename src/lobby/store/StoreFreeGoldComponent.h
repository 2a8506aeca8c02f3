#pragma once

#include "foundation/Prelude.h"

namespace Platform {
class Button;
class Label;
} // namespace Platform

namespace Tessaro::Ui {

/// Offers a box of gold for a rewarded video. Its node's parent is the panel, which rests for a while after each use.
class StoreFreeGoldComponent : public Component {
public:
    // Set by the template.
    Ref<Label> _description;
    Ref<Button> _button;
    /// Real seconds for which the panel stays hidden after a use.
    double _activeTerm = 300;

    /// Shows the panel when its rest is over, and hides it otherwise.
    void CheckAndShow() const;

private:
    void OnStart() override;
    void AskForVideo() const;
};

} // namespace Tessaro::Ui
