#pragma once

#include "platform/animation/Clip.h"

#include <memory>
#include <optional>

namespace Platform {

/// The trigger of the state's own name enters it, from any state.
struct AnimatorState {
    std::string name;
    Clip clip{};
    /// The state that follows when a clip that does not loop is over; without one, the last pose is held.
    std::string next;
    /// Seconds over which the pose before melts into this state.
    float blend = 0;
    /// The value of the controller's selector parameter that chooses this state.
    std::optional<int> number;
};

/// A trigger that enters whichever state has the number held by an integer parameter.
struct StateSelector {
    std::string trigger;
    std::string parameter;
};

/// A set of states, the first of which plays at the start. Cheap to copy; copies are the same controller. The default
/// one is empty.
///
///     AnimatorController({{"Closed"}, {"Open", Clip(1).Rotation("Lid", {{0, {0, 0, 0}}, {1, {-110, 0, 0}}})}})
class AnimatorController {
public:
    AnimatorController() = default;
    explicit AnimatorController(std::vector<AnimatorState> states, StateSelector selector = {})
        : _data(std::make_shared<const Data>(Data{std::move(states), std::move(selector)})) {}

    const std::vector<AnimatorState>& States() const { return _data->states; }
    const StateSelector& Selector() const { return _data->selector; }

    explicit operator bool() const { return _data && !_data->states.empty(); }
    bool operator==(const AnimatorController&) const = default;

private:
    struct Data {
        std::vector<AnimatorState> states;
        StateSelector selector;
    };

    std::shared_ptr<const Data> _data;
};

} // namespace Platform
