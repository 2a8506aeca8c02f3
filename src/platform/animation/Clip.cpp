/*
 * Builds clips through chained calls. Each track holds one curve per component, a name and, unless
 * it only carries a value, a setter for a node. The name pairs tracks between clips when an
 * Animator blends, so it joins the path with the property that is set.
 */
#include "platform/animation/Clip.h"

#include "platform/core/Node.h"

namespace Platform {

namespace {

/// A track whose node is missing does nothing, so that one controller can serve trees that differ.
std::function<void(Node&, Vec4)> At(std::string path, std::function<void(Node&, Vec4)> set) {
    // The path is looked up at every call, so a node that appears or goes later is respected. An
    // empty path means the root itself.
    return [path = std::move(path), set = std::move(set)](Node& root, Vec4 value) {
        if (Node* node = path.empty() ? &root : root.Find(path)) set(*node, value);
    };
}

} // namespace

Vec4 Clip::Track::Evaluate(float time) const {
    // Components without a curve stay 0, so a float track fills only x.
    Vec4 value{0};
    for (int i = 0; i < std::ssize(curves); ++i)
        value[i] = curves[i].Evaluate(time);
    return value;
}

template <class T>
Clip& Clip::AddTrack(std::string name, const Keys<T>& keys, std::function<void(Node&, Vec4)> apply) {
    Track track{.name = std::move(name), .apply = std::move(apply)};
    // One curve is made for each float in the key type: one for float, three for Vec3, four for
    // Vec4.
    for (int i = 0; i < static_cast<int>(sizeof(T) / sizeof(float)); ++i) {
        std::vector<Curve::Key> figures;
        for (const auto& [time, value] : keys) {
            if constexpr (std::is_same_v<T, float>)
                figures.push_back({time, value});
            else
                figures.push_back({time, value[i]});
        }
        // The shape is taken now, so Linear affects only the tracks added after it.
        track.curves.emplace_back(std::move(figures), _shape);
    }
    tracks.push_back(std::move(track));
    return *this;
}

Clip& Clip::Loop() {
    loops = true;
    return *this;
}

Clip& Clip::Linear() {
    _shape = Curve::Shape::Linear;
    return *this;
}

Clip& Clip::Position(const std::string& path, const Keys<Vec3>& keys) {
    return AddTrack(path + ":position", keys, At(path, [](Node& node, Vec4 value) { node.SetLocalPosition(value); }));
}

Clip& Clip::Rotation(const std::string& path, const Keys<Vec3>& eulerKeys) {
    return AddTrack(path + ":rotation", eulerKeys, At(path, [](Node& node, Vec4 value) { node.SetLocalEuler(value); }));
}

Clip& Clip::Scale(const std::string& path, const Keys<float>& keys) {
    return AddTrack(path + ":scale", keys, At(path, [](Node& node, Vec4 value) { node.SetLocalScale(value.x); }));
}

Clip& Clip::Stretch(const std::string& path, const Keys<Vec3>& keys) {
    // The name differs from that of Scale, so a stretch and a scale of the same node are not
    // blended with each other.
    return AddTrack(path + ":stretch", keys, At(path, [](Node& node, Vec4 value) { node.SetLocalScale(Vec3(value)); }));
}

Clip& Clip::Drive(const std::string& path, const Keys<float>& keys, std::function<void(Node&, float)> set) {
    // Setters cannot be compared, so a path's driven tracks are paired between clips by their order.
    const std::string name = path + ":driven";
    // The first driven track of "Lid" becomes "Lid:driven0" and the second "Lid:driven1". Clips
    // that should blend must therefore add them in the same order.
    const auto earlier =
        std::ranges::count_if(tracks, [&](const Track& track) { return track.name.starts_with(name); });
    return AddTrack(name + std::to_string(earlier), keys,
                    At(path, [set = std::move(set)](Node& node, Vec4 value) { set(node, value.x); }));
}

Clip& Clip::Code(std::function<void(Node&, float)> code) {
    // Code receives the clip's progress and takes no part in blending, so it acts fully from the
    // state's first pose.
    codes.push_back(std::move(code));
    return *this;
}

Clip& Clip::Value(std::string name, const Keys<Vec4>& keys) {
    // Without a setter, applying the clip skips this track; its figures are read by name through
    // Animator::Value.
    return AddTrack(std::move(name), keys, nullptr);
}

Clip& Clip::Event(float time, std::string name) {
    events.push_back({time, std::move(name)});
    return *this;
}

} // namespace Platform
