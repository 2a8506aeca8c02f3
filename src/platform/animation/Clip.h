#pragma once

#include "platform/math/Curve.h"
#include "platform/math/Math.h"

#include <functional>
#include <string>
#include <vector>

namespace Platform {

class Node;

/// A stretch of animation. Keys are (seconds, value) and are passed through smoothly; a `path` leads from the
/// animator's node to a child, and "" is that node itself.
///
///     Clip(0.3f).Scale("Panel", {{0, 0.7f}, {0.2f, 1.06f}, {0.3f, 1}}).Event(0.3f, "OnShown")
class Clip {
public:
    template <class T>
    struct Key {
        float time;
        T value;
    };
    template <class T>
    using Keys = std::vector<Key<T>>;

    /// Up to four figures that change together.
    struct Track {
        /// Tracks of one name in two clips blend into each other.
        std::string name;
        std::vector<Curve> curves;
        /// Empty for a Value.
        std::function<void(Node& root, Vec4 value)> apply;

        Vec4 Evaluate(float time) const;
    };

    struct TimedEvent {
        float time;
        std::string name;
    };

    explicit Clip(float seconds = 0) : length(seconds) {}

    Clip& Loop();
    /// The tracks added after this go from key to key at constant speed.
    Clip& Linear();

    Clip& Position(const std::string& path, const Keys<Vec3>& keys);
    Clip& Rotation(const std::string& path, const Keys<Vec3>& eulerKeys);
    Clip& Scale(const std::string& path, const Keys<float>& keys);
    Clip& Stretch(const std::string& path, const Keys<Vec3>& keys);
    /// Hands one keyed figure to any setter: an opacity, a fill, an anchored position.
    Clip& Drive(const std::string& path, const Keys<float>& keys, std::function<void(Node&, float)> set);
    /// Runs code every frame with the share of the clip that has passed, 0..1. It is not blended.
    Clip& Code(std::function<void(Node& root, float progress)> code);
    /// A figure that a rig reads with Animator::Value. In a clip without the track it is zero.
    Clip& Value(std::string name, const Keys<Vec4>& keys);
    /// Raises Animator::EventRaised each time the clip passes that moment.
    Clip& Event(float time, std::string name);

    float length = 0;
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<std::function<void(Node&, float)>> codes;
    std::vector<TimedEvent> events;

private:
    template <class T>
    Clip& AddTrack(std::string name, const Keys<T>& keys, std::function<void(Node&, Vec4)> apply);

    Curve::Shape _shape = Curve::Shape::Smooth;
};

} // namespace Platform
