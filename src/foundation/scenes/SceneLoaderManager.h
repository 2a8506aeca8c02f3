#pragma once

#include "foundation/Prelude.h"

namespace Tessaro {

class LoadingTipComponent;

/// Runs the loader scene: loads the scene manager's target in the background and reports the progress.
class SceneLoaderManager : public Component {
public:
    // Set by the template.
    Ref<LoadingTipComponent> _loadingTipComponent;

private:
    void OnCreate() override;
    void OnStart() override;
    Routine LoadTarget();
};

} // namespace Tessaro
