/*
 * Splits numbers into decimal digits and gives each image the matching sprite and size. Times are
 * first cut into three numbers, and the glyphs come through a cache.
 */
#include "ingame/hud/DigitWriter.h"

#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

namespace Tessaro {

void DigitWriter::SetSpriteNumbers(int number, const Digits& targets, Size numberSizeType, bool removeZero) {
    int rest = std::max(number, 0);
    for (const Ref<Image>& image : targets) {
        // The ones image is exempt, so 0 still shows a digit. In 105 the middle zero stays,
        // because `rest` is 10 there.
        const bool isLeadingZero = rest == 0 && image != targets.front();
        if (isLeadingZero && removeZero) {
            image->GetRect().SetWidth(0);
        } else {
            Show(*image, GlyphOf(numberSizeType, rest % 10));
        }
        rest /= 10;
    }
}

void DigitWriter::SetSpriteTime(std::int64_t milliseconds, const Digits& minImages, const Digits& secImages,
                                const Digits& mSecImages, Size sizeType) {
    // 83456 ms gives 1, 23 and 45. Minutes wrap at 60, so whole hours are dropped.
    SetSpriteNumbers(static_cast<int>(milliseconds / 60'000 % 60), minImages, sizeType, false);
    SetSpriteNumbers(static_cast<int>(milliseconds / 1000 % 60), secImages, sizeType, false);
    SetSpriteNumbers(static_cast<int>(milliseconds % 1000 / 10), mSecImages, sizeType, false);
}

void DigitWriter::Show(Image& image, const NumberSpriteManager::Glyph& glyph) {
    image.SetSprite(glyph.sprite);
    image.GetRect().SetSize(glyph.size);
}

const NumberSpriteManager::Glyph& DigitWriter::GlyphOf(Size size, int digit) {
    // One lookup both finds and reserves the entry. Map references stay valid when more glyphs are
    // added.
    const auto [entry, isNew] = _glyphs.try_emplace({size, digit});
    if (isNew) entry->second = NumberSpriteManager::GetNumberSprite(_atlas, size, digit);
    return entry->second;
}

} // namespace Tessaro
