#pragma once

#include "foundation/Prelude.h"

namespace Platform {
class Graphic;
class Image;
class Label;
} // namespace Platform

namespace Tessaro {

/// One map's tile on a theme page. Its node carries the UiShape that outlines it.
class MapComponent : public Component {
public:
    class IStageMap {
    public:
        virtual ~IStageMap() = default;
        /// Whether the tile may be tapped.
        virtual bool IsUnlocked() const = 0;
    };

    // Set by the template.
    /// Hidden; its particles play when it is activated.
    Ref<Node> UnLockEffect;
    /// A time on a road's tile, a score on a challenge's.
    Ref<Label> Record;
    Ref<Image> MapBackgroundImage;
    Ref<Image> LockedImage;
    /// The two veils over a tile that is not in the centre.
    Ref<Graphic> _50Off;
    Ref<Graphic> HueOff;
    // On a road's tile only.
    Ref<Node> StarRoot;
    Ref<Image> Name;
    Ref<Image> MapMainImage;
    // On a challenge's tile only.
    Ref<Image> CItemImage;
    Ref<Image> CBestImage;

    /// Set by the theme page.
    std::unique_ptr<IStageMap> MapInterface;

    void ShowMain() const { Veil(false, false); }
    void Show50() const { Veil(true, false); }
    void ShowHueOff() const { Veil(true, true); }

    /// Whether a tap at that point of the screen hits the tile. The corners that its slant leaves empty do not count.
    bool IsClicked(Vec2 position) const;

    void ShowUnlockEffect() const;
    void StopUnlockEffect() const;

private:
    /// Or the effect would play again with each showing of the page.
    void OnDeactivate() override { StopUnlockEffect(); }

    void Veil(bool half, bool hue) const;
};

} // namespace Tessaro
