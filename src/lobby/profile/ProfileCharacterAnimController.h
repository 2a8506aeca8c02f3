#pragma once

#include "foundation/Prelude.h"
#include "platform/animation/AnimatorController.h"

namespace Tessaro {

/// Lets the profile's rider strike a pose now and then. It lies disabled on every rider until the profile enables it.
class ProfileCharacterAnimController : public Component {
public:
    // Set by the template.
    AnimatorController _animatorController;
    std::vector<std::string> _poseTriggerKeys;

private:
    void OnActivate() override;
    Routine StrikePoses();
};

} // namespace Tessaro
