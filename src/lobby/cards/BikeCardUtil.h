// Every bike card shows a live picture: its bike stands before a camera of its own, far from everything else, which
// draws into a texture in those frames that show the card. Whoever gives a card a camera also releases it.
#pragma once

#include "data/models/BikeCardModel.h"
#include "foundation/Prelude.h"

namespace Tessaro::Scripts::Utils {

class BikeCardUtil {
public:
    /// A camera whose first child holds the bike.
    static constexpr const char* CameraTemplatePath = "UI/prefabs/bikeCard/BikeCamera";

    /// Sets the card's `BikeCamera` and `RenderTexture`.
    static Model::BikeCardModel& MakeCameraRenderTexture(Model::BikeCardModel& card);
    /// A spot that no camera has had before.
    static Vec3 MakeCameraPosition();
    /// Puts a new model of the bike before a card's camera, in place of any other.
    static Node& PlaceBike(Node& camera, const std::string& bikeId);
    /// Releases the camera with its texture and its bike. Harmless for one that has gone with its scene.
    static void DespawnCamera(Ref<Node> camera);

private:
    static inline int _counter = 0;
};

} // namespace Tessaro::Scripts::Utils

namespace Tessaro {
using Scripts::Utils::BikeCardUtil;
}
