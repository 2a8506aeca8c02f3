// Short ways to the shared state that the race's .cpp files read and write in every step. They throw without a hub.
#pragma once

#include "data/models/ModelManager.h"
#include "data/models/PlayModel.h"

namespace Tessaro {

inline ModelManager& Hub() {
    return *ModelManager::Instance();
}

inline PlayModel& Play() {
    return Hub().PlayModel;
}

inline bool IsDuringTutorial(TutorialStep type) {
    return Hub().DuringTutorial() && Hub().TutorialType == type;
}

} // namespace Tessaro
