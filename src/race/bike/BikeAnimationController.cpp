/*
 * Looks up animation data by handle type, character or bike status, and fires the rider's
 * occasional triggers. Array lookups answer an unknown key with an empty value, while a status
 * lookup throws. The status map is built from AnimationInfos on first use, so that list must be
 * filled before GetAnimInfo is called.
 */
#include "race/bike/BikeAnimationController.h"

#include "platform/core/EnumName.h"
#include "platform/core/Random.h"

namespace Tessaro {

namespace {

template <class T, std::size_t Size, class Enum>
T EntryOrEmpty(const std::array<T, Size>& entries, Enum key) {
    // A negative key turns into a huge index, so the one bound check covers both ends.
    const auto index = static_cast<std::size_t>(key);
    return index < Size ? entries[index] : T{};
}

std::map<BikeStatus, BikeAnimationInfo> ByStatus(const std::vector<BikeAnimationInfo>& infos) {
    std::map<BikeStatus, BikeAnimationInfo> map;
    for (const BikeAnimationInfo& info : infos)
        if (!map.emplace(info.status, info).second)
            throw std::logic_error("Two animation infos for " + std::string(info.TriggerName()));
    return map;
}

} // namespace

std::string_view BikeAnimationInfo::TriggerName() const {
    return EnumName(status);
}

bool BikeAnimationInfo::IsEnabledIK(BikeHandleType type) const {
    return EntryOrEmpty(enabledIK, type);
}

AnimatorController BikeAnimationController::GetBikeAnimatorController(BikeHandleType type) const {
    return EntryOrEmpty(BikeAnimators, type);
}

AnimatorController BikeAnimationController::GetEnemyAnimatorController(BikeHandleType type) const {
    return EntryOrEmpty(EnemyAnimators, type);
}

AnimatorController BikeAnimationController::GetCharacterAnimatorController(Characters character) const {
    return EntryOrEmpty(CharacterAnimators, character);
}

const BikeAnimationInfo& BikeAnimationController::GetAnimInfo(BikeStatus status) {
    // Once filled, the map is not changed again: returned references stay valid as long as this
    // component, and later edits to AnimationInfos have no effect.
    if (_typeMap.empty()) _typeMap = ByStatus(AnimationInfos);
    const auto found = _typeMap.find(status);
    if (found == _typeMap.end()) throw std::logic_error("No animation info for " + std::string(EnumName(status)));
    return found->second;
}

void BikeAnimationController::CheckAndPlayCharacterAnimation(Ref<Animator> characterAnimator) const {
    if (!characterAnimator) return;
    // Two separate draws: at 0.2 each, both fire in about 4 percent of calls and neither in 64.
    if (Use<Random>().Chance(SignatureRatio))
        characterAnimator->SetTrigger(EnumName(CharacterAnimationTriggers::SIGNATURE));
    if (Use<Random>().Chance(SpecialRatio))
        characterAnimator->SetTrigger(EnumName(CharacterAnimationTriggers::SPECIAL));
}

} // namespace Tessaro
