#pragma once

#include "platform/core/SceneTree.h"
#include "playtest/driver/LobbySteps.h"
#include "playtest/driver/RewardSteps.h"
#include "playtest/flows/FlowTest.h"
#include "race/RaceAccess.h"

namespace Playtest {

/// A signed-up player who has finished the tutorials, at the title.
class LobbyTest : public FlowTest {
protected:
    LobbyTest() { game.SignUpAhead(); }

    template <class T>
    static T& Find() {
        return *Ref(Use<SceneTree>().FindComponent<T>(Include::Inactive));
    }

    void ExpectGoodsAsOnServer() {
        EXPECT_EQ(Tessaro::Hub().GoodsModel.Gold.Value(), ServerAccount().gold);
        EXPECT_EQ(Tessaro::Hub().GoodsModel.Crank.Value(), ServerAccount().crank);
    }
};

} // namespace Playtest
