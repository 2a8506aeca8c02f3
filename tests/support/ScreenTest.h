#pragma once

#include "TemporaryFolder.h"
#include "TouchTest.h"
#include "foundation/assets/AssetManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Application.h"
#include "platform/render/Renderer.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Resources.h"
#include "platform/ui/UiInspector.h"
#include "platform/ui/UiSystem.h"

namespace Testing {

/// All that a screen needs besides the models and the server: content, preferences, sound, a canvas system and a hand.
class ScreenTest : private TemporaryFolder, public TouchTest {
protected:
    ScreenTest() {
        engine.Add<Platform::DataFolder>(Path());
        engine.Add<Platform::Preferences>();
    }

    /// On a device set to "en" or "ko".
    static Tessaro::AssetManager& CreateAssetManager(const std::string& language = "en") {
        Platform::Use<Platform::Application>().Device.language = language;
        return Platform::Node::Create("AssetManager").Add<Tessaro::AssetManager>();
    }

    /// The middle of the visible node of that name. Throws when there is none.
    static Platform::Vec2 PlaceOf(std::string_view name) { return Platform::FindVisible(name).value().bounds.Center(); }
    void TapOn(std::string_view name) { Tap(PlaceOf(name)); }

    Platform::Resources& resources = engine.Add<Platform::Resources>();
    Platform::AudioMixer& mixer = engine.Add<Platform::AudioMixer>();
    Platform::Renderer& renderer = engine.Add<Platform::Renderer>();
    Platform::UiSystem& ui = engine.Add<Platform::UiSystem>(resources.Folder() / "fonts");
};

} // namespace Testing
