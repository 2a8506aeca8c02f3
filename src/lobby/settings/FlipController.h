#pragma once

#include "platform/core/Component.h"

/// Sets the toggle on its node to the stored flipped-steering setting, once.
class FlipController : public Platform::Component {
private:
    void OnCreate() override;
};
