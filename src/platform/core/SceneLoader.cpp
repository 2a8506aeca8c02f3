/*
 * Changes scenes in two stages: each advance runs at most one preparation of the requested scene
 * and raises the progress, and a separate call switches once the load is ready and activation is
 * allowed. One request is held at a time, so a new one replaces one still pending.
 */
#include "platform/core/SceneLoader.h"

#include "platform/core/SceneTree.h"

#include <utility>

namespace Platform {

void SceneLoader::Register(int index, SceneDefinition scene) {
    _scenes[index] = std::move(scene);
}

void SceneLoader::Load(int index) {
    // Counts as ready at once, so the preparations are skipped.
    LoadInBackground(index)->progress = SceneLoad::ReadyProgress;
}

std::shared_ptr<SceneLoad> SceneLoader::LoadInBackground(int index, bool allowActivation) {
    // Called for its exception: an unknown index fails before the pending request is replaced.
    Definition(index);
    _request = Request{index, std::make_shared<SceneLoad>(SceneLoad{.allowActivation = allowActivation})};
    return _request->load;
}

std::string SceneLoader::CurrentName() const {
    return _current == NoScene ? "" : Definition(_current).name;
}

void SceneLoader::OnAdvance() {
    if (!_request || _request->load->progress >= SceneLoad::ReadyProgress) return;
    const auto& preparations = Definition(_request->index).preparations;
    const std::size_t next = _request->prepared++;
    // Three preparations give shares of 1/4, 2/4, 3/4 and 1; the fourth advance runs nothing. The
    // extra one also avoids dividing by zero when there are none.
    const float share = static_cast<float>(next + 1) / static_cast<float>(preparations.size() + 1);
    _request->load->progress = SceneLoad::ReadyProgress * share;
    if (next < preparations.size()) preparations[next]();
}

const SceneDefinition& SceneLoader::Definition(int index) const {
    const auto found = _scenes.find(index);
    if (found == _scenes.end()) throw std::invalid_argument("No such scene : " + std::to_string(index));
    return found->second;
}

bool SceneLoader::SwitchIfDue() {
    if (!_request || _request->load->progress < SceneLoad::ReadyProgress || !_request->load->allowActivation)
        return false;
    // Emptied first, so that a load requested while the new scene is built or announced stays
    // pending.
    const Request request = *std::exchange(_request, std::nullopt);
    const SceneDefinition& scene = Definition(request.index);

    Use<SceneTree>().DestroyCurrentScene();
    _current = request.index;
    request.load->progress = 1;
    request.load->done = true;
    Guarded(Place::current(), [&] { Instantiate(Template(scene.name, scene.build)); });
    Loaded.Emit(request.index);
    return true;
}

} // namespace Platform
