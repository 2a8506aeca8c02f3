#pragma once

#include "platform/core/Template.h"
#include "platform/reactive/Signal.h"

#include <optional>

namespace Platform {

struct SceneDefinition {
    std::string name;
    /// Builds the scene under one root node.
    Builder build;
    /// Slow work that warms caches ahead of the build. A background load does one piece a frame.
    std::vector<std::function<void()>> preparations;
};

/// A background load under way.
struct SceneLoad {
    /// 0..1; it rests at ReadyProgress while activation is held.
    static constexpr float ReadyProgress = 0.9f;

    float progress = 0;
    bool allowActivation = true;
    bool done = false;
};

/// Replaces the current scene, always at the end of a frame: every top-level node that is not kept across scenes is
/// destroyed, then the new scene is built. A new request takes the place of one that is still pending.
class SceneLoader : public System {
public:
    static constexpr int NoScene = -1;

    /// Emitted with the index after a scene has been built.
    Signal<int> Loaded;

    void Register(int index, SceneDefinition scene);

    /// Switches at the end of this frame.
    void Load(int index);
    /// Prepares the scene over the next frames, and switches once that is done and activation is allowed.
    std::shared_ptr<SceneLoad> LoadInBackground(int index, bool allowActivation = true);

    int CurrentIndex() const { return _current; }
    /// Empty before the first scene.
    std::string CurrentName() const;

    void OnAdvance() override;

private:
    friend class Engine;

    struct Request {
        int index;
        std::shared_ptr<SceneLoad> load;
        std::size_t prepared = 0;
    };

    const SceneDefinition& Definition(int index) const;
    /// True when it switched.
    bool SwitchIfDue();

    std::map<int, SceneDefinition> _scenes;
    std::optional<Request> _request;
    int _current = NoScene;
};

} // namespace Platform
