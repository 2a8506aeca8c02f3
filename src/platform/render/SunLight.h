#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace Platform {

/// While it is active, the scene's sun shines along this node's +z in this colour. Of several, the newest counts.
class SunLight : public Component {
public:
    explicit SunLight(Color color = {0.36f, 0.32f, 0.22f}) : color(color) {}

    Color color;

private:
    void OnActivate() override;
    void OnDeactivate() override;
};

} // namespace Platform
