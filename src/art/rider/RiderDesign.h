#pragma once

#include "art/Palette.h"
#include "platform/core/Json.h"

namespace Tessaro::Art {

/// Hair, and the marks of the face that go with it.
enum class Look { Spiky, Ponytail, Scholar };
enum class JerseyPattern { Band, Sash, Chevron };

/// All that tells one rider from another.
struct RiderDesign {
    Look look = Look::Spiky;
    JerseyPattern pattern = JerseyPattern::Band;
    /// Scales the width of shoulders and limbs; the bones keep their lengths, so every build fits every bike.
    float build = 1;
    Platform::Color skin = Platform::Color::Hex(0xFFC79E);
    Platform::Color hair = Palette::Panel;
    Platform::Color eyes = Palette::Panel;
    Platform::Color jersey = Palette::Hot;
    Platform::Color trim = Palette::Paper;
    Platform::Color accent = Palette::Gold;
    Platform::Color shorts = Palette::Panel;
};

/// Reads a rider's entry in the character bundle; absent figures keep their defaults. Throws on an unknown name.
RiderDesign ReadRiderDesign(const Platform::Json& values);

} // namespace Tessaro::Art
