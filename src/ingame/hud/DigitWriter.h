#pragma once

#include "ingame/hud/NumberSpriteManager.h"

#include <map>

namespace Platform {
class Image;
}

namespace Tessaro {

/// The images of a number, from the ones digit upward.
using Digits = std::vector<Ref<Image>>;

/// Lays numbers out over rows of images, whose widths follow the digits so that a layout can pack them. It keeps the
/// pictures that it has looked up, since the HUD writes in every frame.
class DigitWriter {
public:
    using Size = NumberSpriteManager::NumberSizeType;

    explicit DigitWriter(SpriteAtlas atlas = {}) : _atlas(std::move(atlas)) {}

    /// A negative number is written as 0, and digits beyond the row are left out. With `removeZero`, the images of
    /// leading zeros get no width.
    void SetSpriteNumbers(int number, const Digits& targets, Size numberSizeType, bool removeZero);
    /// Minutes, seconds and hundredths, zeros kept; `minImages` may be empty.
    void SetSpriteTime(std::int64_t milliseconds, const Digits& minImages, const Digits& secImages,
                       const Digits& mSecImages, Size sizeType);

    static void Show(Image& image, const NumberSpriteManager::Glyph& glyph);

private:
    const NumberSpriteManager::Glyph& GlyphOf(Size size, int digit);

    SpriteAtlas _atlas;
    std::map<std::pair<Size, int>, NumberSpriteManager::Glyph> _glyphs;
};

} // namespace Tessaro
