#pragma once

#include "foundation/Prelude.h"
#include "platform/storage/Resources.h"

namespace Platform {
class Image;
}

namespace Tessaro {

/// The ring that shows the booster's charge.
class BoosterProgressController : public Component {
public:
    // Set by the scene.
    SpriteAtlas _spriteAtlas;
    Ref<Image> _bgImage;
    /// Fills clockwise.
    Ref<Image> _progressImage;
    /// The round caps at the two ends of the fill.
    std::vector<Ref<Image>> _pointImages;
    /// Turns about the ring's centre, and carries the second cap.
    Ref<Node> _endPoint;

    /// 0..1.
    void SetProgress(float progress);

private:
    void OnCreate() override;
};

} // namespace Tessaro
