/*
 * Looks up a digit's sprite in the atlas and pairs it with a size from a fixed table, one row for
 * each size type.
 */
#include "ingame/hud/NumberSpriteManager.h"

#include "platform/core/Format.h"

#include <array>

namespace Tessaro {

namespace {

struct DigitSizes {
    std::array<float, 10> widths;
    float height;
};

/// By NumberSizeType.
constexpr std::array<DigitSizes, 5> Sizes{{
    {{78, 41, 76, 73, 83, 78, 80, 77, 71, 80}, 100},
    {{38, 20, 37, 37, 42, 39, 40, 39, 36, 40}, 50},
    {{23, 12, 23, 22, 25, 23, 23, 23, 22, 23}, 30},
    {{23, 23, 23, 23, 23, 23, 24, 24, 23, 23}, 32},
    {{16, 16, 16, 16, 16, 16, 16, 16, 16, 16}, 23},
}};

} // namespace

NumberSpriteManager::Glyph NumberSpriteManager::GetNumberSprite(const SpriteAtlas& atlas, NumberSizeType sizeType,
                                                                int digit) {
    // Medium is row 1, so its digit 1 measures 20 by 50. Both lookups are checked: a digit outside
    // 0 to 9 throws.
    const DigitSizes& sizes = Sizes.at(static_cast<std::size_t>(sizeType));
    return {atlas.GetSprite(Format("img{0}{1}@2x", sizeType, digit)), {sizes.widths.at(digit), sizes.height}};
}

} // namespace Tessaro
