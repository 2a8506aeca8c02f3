#pragma once

#include "foundation/ui/Messages.h"
#include "platform/ui/Label.h"

namespace Tessaro::Ui::main {

/// A panel whose close button is captioned in the player's language.
class BoxUiPresenter : public Platform::Component {
public:
    // Set by the template.
    Ref<Label> _closeText;

private:
    void OnCreate() override { _closeText->SetText(TextOf("close")); }
};

} // namespace Tessaro::Ui::main
