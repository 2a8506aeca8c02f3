#pragma once

#include "platform/ui/Graphic.h"

namespace Platform {

enum class ImageFit {
    Stretch,
    Contain, ///< As large as fits with its aspect kept, centred.
    Cover,   ///< Covers the rectangle with its aspect kept, and is cropped.
    Sliced   ///< The sprite's border keeps its size and the middle stretches.
};

/// A sprite or a camera's texture. With neither it draws nothing; for plain colour, see UiShape.
class Image final : public Graphic {
public:
    explicit Image(Sprite sprite = {}, ImageFit fit = ImageFit::Stretch) : _sprite(std::move(sprite)), _fit(fit) {}

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(const Sprite& sprite) { Change(_sprite, sprite); }
    /// All of a texture; null clears the image.
    void SetTexture(TexturePtr texture) { SetSprite(texture ? Sprite::Whole(std::move(texture)) : Sprite()); }
    void SetFit(ImageFit fit) { Change(_fit, fit); }
    /// Gives the rectangle the sprite's own size, if there is a sprite.
    void SetNativeSize();

private:
    void Build(UiMesh& mesh, const Surface& surface) override;

    Sprite _sprite;
    ImageFit _fit;
};

} // namespace Platform
