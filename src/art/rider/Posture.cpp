/*
 * Carries a Posture into a clip and back out of an animator, one named value for each field.
 * ForEachField is the single list of names for both directions, so writer and reader cannot drift
 * apart.
 */
#include "art/rider/Posture.h"

#include "platform/animation/Animator.h"

namespace Tessaro::Art {

namespace {

// A field that is not listed here is neither keyed nor read back. The visitor has to take members
// of type float, Vec3 and Vec4.
void ForEachField(const auto& visit) {
    visit("cadence", &Posture::cadence);
    visit("sway", &Posture::sway);
    visit("rollers", &Posture::rollers);
    visit("bikeTurn", &Posture::bikeTurn);
    visit("bikeShift", &Posture::bikeShift);
    visit("thrown", &Posture::thrown);
    visit("hips", &Posture::hips);
    visit("tumble", &Posture::tumble);
    visit("back", &Posture::back);
    visit("head", &Posture::head);
    visit("carve", &Posture::carve);
    visit("elbows", &Posture::elbows);
    visit("leftHand", &Posture::leftHand);
    visit("rightHand", &Posture::rightHand);
    visit("leftFoot", &Posture::leftFoot);
    visit("rightFoot", &Posture::rightFoot);
    visit("eyesShut", &Posture::eyesShut);
    visit("mouthOpen", &Posture::mouthOpen);
    visit("leftHandOpen", &Posture::leftHandOpen);
}

template <class T>
Vec4 Widened(T figures) {
    if constexpr (std::is_same_v<T, Vec3>)
        return {figures, 0};
    else
        return Vec4(figures);
}

} // namespace

Posture Posture::Of(const Animator& animator) {
    Posture posture;
    ForEachField([&]<class T>(const char* name, T Posture::*field) {
        // A single figure travels in x.
        if constexpr (std::is_same_v<T, float>)
            posture.*field = animator.Value(name).x;
        else
            posture.*field = T(animator.Value(name));
    });
    return posture;
}

// Needs at least one key, the latest last, since that sets the length. A field that is zero in
// every key gets no value: Cruising keys just cadence, sway, back and elbows.
Clip PostureClip(const Clip::Keys<Posture>& keys) {
    Clip clip(keys.back().time);
    ForEachField([&](const char* name, auto field) {
        Clip::Keys<Vec4> figures;
        for (const auto& [time, posture] : keys)
            figures.push_back({time, Widened(posture.*field)});
        if (std::ranges::any_of(figures, [](const auto& key) { return key.value != Vec4(0); }))
            clip.Value(name, figures);
    });
    return clip;
}

} // namespace Tessaro::Art
