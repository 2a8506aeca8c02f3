/*
 * Pairs sprites from an atlas with fixed sizes, so that callers can lay out digits and symbols
 * without measuring pictures. Digits go through a size table; each symbol has its own getter.
 */
#pragma once

#include "foundation/Prelude.h"
#include "platform/storage/Resources.h"

namespace Tessaro {

/// Names the pictures of the HUD's digits and symbols, and gives their sizes.
class NumberSpriteManager {
public:
    // The values index the rows of Sizes in the source file, so both must keep the same order.
    enum class NumberSizeType { Large, Medium, Small, Mission, MissionSmall };

    struct Glyph {
        Sprite sprite;
        /// In canvas units.
        Vec2 size;
    };

    static Glyph GetNumberSprite(const SpriteAtlas& atlas, NumberSizeType sizeType, int digit);

    static Glyph GetMediumPlus(const SpriteAtlas& atlas) { return {atlas.GetSprite("imgMediumPlus@2x"), {40, 50}}; }
    static Glyph GetMediumComma(const SpriteAtlas& atlas) { return {atlas.GetSprite("imgMediumComma@2x"), {15, 50}}; }
    // Drawn from a picture named as a comma; its 16 by 23 matches the MissionSmall digits.
    static Glyph GetSmallColon(const SpriteAtlas& atlas) { return {atlas.GetSprite("imgSmallComma@2x"), {16, 23}}; }
    static Glyph GetSpeedUnit(const SpriteAtlas& atlas) { return {atlas.GetSprite("imgSpeed@3x"), {84, 44}}; }
    static Glyph GetMissionSlash(const SpriteAtlas& atlas) { return {atlas.GetSprite("imgMissionSlash@2x"), {23, 32}}; }
    static Glyph GetCoinIcon(const SpriteAtlas& atlas) { return {atlas.GetSprite("imgCoin@3x"), {44, 61}}; }
};

} // namespace Tessaro
