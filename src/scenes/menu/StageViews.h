// What the stage screen is put together from.
#pragma once

#include "foundation/Prelude.h"
#include "platform/math/Color.h"
#include "platform/render/Sprite.h"

#include <array>

namespace Tessaro::Scenes {

/// How a theme presents itself: by the crew that rules its roads.
struct Crew {
    const char* themeId;
    /// The key of its name.
    const char* name;
    /// Its name in the paths of sprites.
    const char* sprites;
    Color color;

    /// Its sprite "Sprites/map/" + `folder` + name + `ending`.
    Sprite SpriteIn(const std::string& folder, const std::string& ending = {}) const;
};

/// In the order of the themes.
extern const std::array<Crew, 3> Crews;

void BuildThemePage(Node& root, std::size_t theme);
void BuildMapDetail(Node& root);

} // namespace Tessaro::Scenes
