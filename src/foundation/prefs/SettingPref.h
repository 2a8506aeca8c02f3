/*
 * Declares static getters and setters for the player's settings; the values live in the stored
 * preferences, not in the class.
 */
#pragma once

namespace Tessaro::Model::Pref {

/// The player's settings.
class SettingPref {
public:
    // Public compile-time constants, because the preference keys use them as fallbacks. Changing
    // one alters the setting only for players who have never stored their own.
    static constexpr bool defaultFlipControl = true;
    static constexpr float defaultSensitivity = 1.0f;

    static int GetSteerType();
    static void SetSteerType(int type);
    /// Left and right are swapped.
    static bool GetFlipControl();
    static void SetFlipControl(bool flipped);
    static float GetSensitivity();
    static void SetSensitivity(float sensitivity);

    static bool GetMusicSetting();
    static void SetMusicSetting(bool on);
    static bool GetEffectSoundSetting();
    static void SetEffectSoundSetting(bool on);

    static bool GetEventAlert();
    static void SetEventAlert(bool on);
    static bool GetNightEventAlert();
    static void SetNightEventAlert(bool on);
};

} // namespace Tessaro::Model::Pref

namespace Tessaro {
using Model::Pref::SettingPref;
}
