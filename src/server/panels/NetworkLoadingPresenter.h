#pragma once

#include "foundation/Prelude.h"
#include "platform/render/Sprite.h"

namespace Platform {
class Image;
}

namespace Tessaro::Ui {

/// The pooled spinner. It turns while it is spawned, and goes on from the frame where it stopped.
class NetworkLoadingPresenter : public Component {
public:
    // Set by the template.
    std::vector<Sprite> loadingImage;
    Ref<Image> image;

private:
    void OnActivate() override;

    std::size_t index = 0;
};

} // namespace Tessaro::Ui
