/*
 * Stores the player's control, sound and alert choices, one preference key per setting. The
 * default sits in the key, so a getter returns it until the matching setter has run once, and
 * nothing has to be written at first start.
 */
#include "foundation/prefs/SettingPref.h"

#include "foundation/prefs/PrefKey.h"

namespace Tessaro::Model::Pref {
namespace {

constexpr PrefKey<int> SETTING_PREF_KEY_STEER_TYPE{"setting_pref_key_steer_type", 0};
// This default and the next come from the header's public constants, so the fallback here and code
// that refers to those constants cannot drift apart.
constexpr PrefKey<bool> SETTING_PREF_KEY_FLIP_CONTROL{"setting_pref_key_flip_control", SettingPref::defaultFlipControl};
constexpr PrefKey<float> SETTING_PREF_KEY_SENSITIVITY{"setting_pref_key_sensitivity", SettingPref::defaultSensitivity};
// The music, effect and alert switches start on; a player who never opens the settings has all
// four enabled.
constexpr PrefKey<bool> SETTING_PREF_KEY_BG_MUSIC{"setting_pref_key_bg_music", true};
constexpr PrefKey<bool> SETTING_PREF_KEY_EFFECT_MUSIC{"setting_pref_key_effect_music", true};
constexpr PrefKey<bool> SETTING_PREF_KEY_EVENT_ALERT{"setting_pref_key_event_alert", true};
constexpr PrefKey<bool> SETTING_PREF_KEY_NIGHT_EVENT_ALERT{"setting_pref_key_night_event_alert", true};

} // namespace

int SettingPref::GetSteerType() {
    return SETTING_PREF_KEY_STEER_TYPE.Get();
}

void SettingPref::SetSteerType(int type) {
    SETTING_PREF_KEY_STEER_TYPE.Set(type);
}

bool SettingPref::GetFlipControl() {
    return SETTING_PREF_KEY_FLIP_CONTROL.Get();
}

void SettingPref::SetFlipControl(bool flipped) {
    SETTING_PREF_KEY_FLIP_CONTROL.Set(flipped);
}

float SettingPref::GetSensitivity() {
    return SETTING_PREF_KEY_SENSITIVITY.Get();
}

void SettingPref::SetSensitivity(float sensitivity) {
    // Stored exactly as passed, with no clamping, so the caller is responsible for the range.
    SETTING_PREF_KEY_SENSITIVITY.Set(sensitivity);
}

bool SettingPref::GetMusicSetting() {
    return SETTING_PREF_KEY_BG_MUSIC.Get();
}

void SettingPref::SetMusicSetting(bool on) {
    SETTING_PREF_KEY_BG_MUSIC.Set(on);
}

bool SettingPref::GetEffectSoundSetting() {
    // Effect sounds use a key of their own, so they can be off while the music stays on.
    return SETTING_PREF_KEY_EFFECT_MUSIC.Get();
}

void SettingPref::SetEffectSoundSetting(bool on) {
    SETTING_PREF_KEY_EFFECT_MUSIC.Set(on);
}

bool SettingPref::GetEventAlert() {
    return SETTING_PREF_KEY_EVENT_ALERT.Get();
}

void SettingPref::SetEventAlert(bool on) {
    SETTING_PREF_KEY_EVENT_ALERT.Set(on);
}

bool SettingPref::GetNightEventAlert() {
    return SETTING_PREF_KEY_NIGHT_EVENT_ALERT.Get();
}

void SettingPref::SetNightEventAlert(bool on) {
    SETTING_PREF_KEY_NIGHT_EVENT_ALERT.Set(on);
}

} // namespace Tessaro::Model::Pref
