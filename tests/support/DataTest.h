#pragma once

#include "StorageTest.h"
#include "data/CTime.h"
#include "data/db/TessaroDatabase.h"
#include "data/models/ModelManager.h"
#include "foundation/assets/AssetManager.h"
#include "platform/storage/Resources.h"

namespace Testing {

/// A new player's game data: database, server clock, English texts and the model hub, which has heard nothing from a
/// server until `Synchronise`.
class DataTest : public StorageTest {
protected:
    DataTest() {
        engine.Add<Platform::Resources>();
        engine.Add<Tessaro::TessaroDatabase>();
        engine.Add<Tessaro::CTime>();
        AddManager<Tessaro::AssetManager>();
        AddManager<Tessaro::ModelManager>();
    }

    template <class Manager>
    static Manager& AddManager() {
        return Platform::Node::Create("Manager").Add<Manager>();
    }

    static Tessaro::ModelManager& Hub() { return *Tessaro::ModelManager::Instance(); }

    /// Replaces the hub, as the next start of the game would.
    void RestartHub() {
        Tessaro::CTime::Instance().InitTimers();
        Hub().GetNode().Destroy();
        RunFrames();
        AddManager<Tessaro::ModelManager>();
    }

    /// Gives the hub a catalogue of three bikes, the first of them owned, and finishes its start-up.
    static void Synchronise() {
        Hub().InitBikes({{"2002", "Starter", 30, 20, 10, "C", 0, "", false},
                         {"1003", "Middle", 40, 30, 20, "B", 500, "", true},
                         {"3006", "Fast", 60, 40, 30, "A", 900, "", true}});
        Hub().InitMyBikes({{.myBikeId = "2002-1", .bikeId = "2002"}});
        Hub().InitAfterServerSync();
    }
};

} // namespace Testing
