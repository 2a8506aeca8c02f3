/*
 * Fills the catalogue by calling one registration function for each area of the game, and keeps no
 * state of its own. A new area needs its header included above and its call added to the list,
 * which must run before anything is looked up.
 */
#include "scenes/Catalogue.h"

#include "scenes/bikes/BikeCards.h"
#include "scenes/common/LoaderScene.h"
#include "scenes/common/MessagePopups.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/race/CourseSetup.h"
#include "scenes/race/RaceScenes.h"
#include "scenes/race/RideRig.h"
#include "scenes/rewards/BoxOpening.h"
#include "scenes/rewards/VideoScreen.h"
#include "scenes/riders/RiderCatalogue.h"
#include "scenes/splash/SplashScene.h"
#include "scenes/tutorial/TutorialScene.h"

namespace Tessaro::Scenes {

void RegisterCatalogue() {
    RegisterSplashScene();
    RegisterLoaderScene();
    RegisterTutorialScene();
    RegisterMessagePopups();
    RegisterMenuScene();
    RegisterBikeCards();
    RegisterBoxOpening();
    RegisterVideoScreen();
    RegisterRiders();
    RegisterBikeTuning();
    RegisterCourseContent();
    RegisterRaceScenes();
}

} // namespace Tessaro::Scenes
