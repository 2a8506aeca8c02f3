#pragma once

namespace Platform {
class Node;
}

namespace Tessaro::Scenes {

/// Every word of the interface kit, over a turning model: the place to judge a change to the kit or the renderer.
/// No flow of the game leads here.
void BuildKitGallery(Platform::Node& root);

} // namespace Tessaro::Scenes
