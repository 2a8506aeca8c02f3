#pragma once

#include "foundation/Prelude.h"

namespace Tessaro::Scenes {

/// The stage screen, with its StagePresenter.
void BuildStageScreen(Node& root);

/// The theme pages, and the stage-detail pop-up, which the races show too.
void RegisterStageTemplates();

} // namespace Tessaro::Scenes
