#include "tools/workshop/Workshop.h"

#include "scenes/common/KitGallery.h"

namespace Tessaro::Workshop {

using namespace Art;

std::vector<Entry> Entries() {
    return {
        {"kit-gallery", "Interface kit", "Every word that screens are laid out in", "sliders", Palette::Steel,
         Scenes::BuildKitGallery},
    };
}

} // namespace Tessaro::Workshop
