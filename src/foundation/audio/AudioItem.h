#pragma once

namespace Tessaro {

/// The sounds. Each member's name is the name of its clip in the audio bundle.
enum class AudioItem {
    PEDAL,
    LOADING,
    BREATH,
    PANT,
    CHECKPOINT,
    RECOVER_HEALTH,
    ___RESERVED___, ///< A placeholder that every player ignores.
    SHOUT_MAN,
    SHOUT_WOMAN,
    GAME_START,
    BUTTON_CLICK_1,
    BUTTON_CLICK_2,
    UI_ALERT_1,
    UI_ALERT_2,
    DRIFT_1,
    DRIFT_2,
    BOOSTER_GAUGE_1,
    BOOSTER_GAUGE_2,
    BOOSTER_GAUGE_3,
    BOOSTER_GAUGE_4,
    BOOSTER_GAUGE_5,
    BOOSTER_1,
    BOOSTER_2,
    CRASH_1,
    CRASH_2_1,
    CRASH_2_2,
    CRASH_3,
    UPGRADE,
    UPGRADE_SUCCESS,
    UPGRADE_FAIL,
    DISASSEMBLE,
    GACHA_1,
    GACHA_2,
    STAR,
    BOX,
    COIN,
    STAGE_CLEAR,
    STAGE_FAIL,
    NONE, ///< No clip.
};

} // namespace Tessaro
