// How a bike is shown on a card, large or in a list, and its stats.
#pragma once

#include "art/ui/Kit.h"

namespace Tessaro::Scenes {

/// The large card, with its CardComponent.
inline constexpr const char* LargeCardPath = "UI/prefabs/bikeCard/CardView";

/// The large card's frame for a grade, "C" to "SS".
Sprite LargeCardFrame(std::string_view grade);

/// A panel of three stat bars; bind its BikeStatComponent.
Art::Kit::View StatPanel(float width);

void RegisterBikeCards();

} // namespace Tessaro::Scenes
