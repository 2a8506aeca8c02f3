#pragma once

#include "foundation/Prelude.h"

namespace Tessaro {

/// Opens the menu scene: sees to the managers it needs, counts the first launch and starts the music.
class MainSceneManager : public Component {
private:
    void OnCreate() override;
    void OnStart() override;
};

} // namespace Tessaro
