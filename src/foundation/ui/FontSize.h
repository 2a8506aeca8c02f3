#pragma once

#include "platform/ui/Label.h"

namespace Tessaro {

/// For the labels whose size depends on the language.
inline void SetFontSize(Platform::Label& label, float size) {
    Platform::TextStyle style = label.Style();
    style.size = size;
    style.minSize = std::min(style.minSize, size);
    label.SetStyle(style);
}

} // namespace Tessaro
