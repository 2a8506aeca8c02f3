#pragma once

#include "data/models/BikeStatus.h"
#include "foundation/Prelude.h"
#include "platform/animation/Animator.h"
#include "race/bike/BikeHandleType.h"

namespace Tessaro {

enum class Characters { JH, MW, SL };
enum class CharacterAnimationTriggers { SPECIAL, SIGNATURE };

/// Whether the rider's hands are held to the handlebar, by BikeHandleType.
using AnimationOnIK = std::array<bool, BikeHandleTypeCount>;

/// What the animation of one bike status needs besides its clip.
struct BikeAnimationInfo {
    BikeStatus status = BikeStatus::NONE;
    AnimationOnIK enabledIK{};
    /// Seconds; for a crash, how long the bike stays in that status.
    float duration = 1;

    std::string_view TriggerName() const;
    bool IsEnabledIK(BikeHandleType type) const;
};

/// Holds a race scene's animation data, which the player's bike and the rivals ask for.
class BikeAnimationController : public Component {
public:
    // Set by the template.
    /// By Characters.
    std::array<AnimatorController, 3> CharacterAnimators;
    /// Both by BikeHandleType; each serves a bike and its rider.
    std::array<AnimatorController, BikeHandleTypeCount> BikeAnimators;
    std::array<AnimatorController, BikeHandleTypeCount> EnemyAnimators;
    std::vector<BikeAnimationInfo> AnimationInfos;
    float SpecialRatio = 0.2f;
    float SignatureRatio = 0.2f;

    /// These three give an empty controller for a value outside the enumeration.
    AnimatorController GetBikeAnimatorController(BikeHandleType type) const;
    AnimatorController GetEnemyAnimatorController(BikeHandleType type) const;
    AnimatorController GetCharacterAnimatorController(Characters character) const;

    /// Throws when the status has no entry, or when any status has two.
    const BikeAnimationInfo& GetAnimInfo(BikeStatus status);

    /// Fires the rider's occasional animations, each by its own chance.
    void CheckAndPlayCharacterAnimation(Ref<Animator> characterAnimator) const;

private:
    std::map<BikeStatus, BikeAnimationInfo> _typeMap;
};

} // namespace Tessaro
