/*
 * Plays sound through four sources, for pedals, overlay, effects and music, each made when its
 * accessor is first called. InitMainMenu and SetInGameMode hand a clip to SwitchMusic, which
 * records it in _bgmClip; PlayAndStopBGM then compares that clip and the music setting with the
 * current source and fades in or out. Fades run as routines, one step a frame, and a source that
 * has faded out is removed. Effects come in by direct calls or as payloads from GameEventManager.
 */
#include "foundation/audio/BikeAudioPlayer.h"

#include "foundation/GameEventManager.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/prefs/SettingPref.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Format.h"
#include "platform/core/Routine.h"
#include "platform/reactive/Timers.h"

namespace Tessaro {

namespace {

constexpr std::string_view LobbyMusic = "MAIN";
constexpr double PauseCheckSeconds = 0.05;

AudioClipPtr ClipNamed(std::string_view name) {
    return AssetManager::Instance()->LoadAudio(std::string(name));
}

} // namespace

void BikeAudioPlayer::OnCreate() {
    Singleton::OnCreate();
    GetNode().KeepAcrossScenes();
    // Loaded ahead of InitMainMenu, which fades this clip in.
    if (const AudioClipPtr music = ClipNamed(LobbyMusic)) music->Load();
}

void BikeAudioPlayer::OnActivate() {
    GameEventManager::StartListening(GameEvent::PlayEffectAudio, this, &BikeAudioPlayer::PlayAudio);
    GameEventManager::StartListening(GameEvent::EnableBGM, this, &BikeAudioPlayer::PlayAndStopBGM);

    // A bike that stands still in time makes no sound. Its next step sets the pedals' volume again.
    const auto hushWhilePaused = [this] {
        const bool paused = Use<Clock>().TimeScale() == 0;
        if (_pedalSource && paused) _pedalSource->SetVolume(0);
        if (_overlaySource) _overlaySource->SetVolume(paused ? 0 : _pedalSoundLimitVolume);
    };
    // Runs on real time, because a timer on game time would stand still at time scale 0, just when
    // it is needed.
    Every(WhileActive(), PauseCheckSeconds, hushWhilePaused, TimeBase::Real);
}

void BikeAudioPlayer::OnDeactivate() {
    GameEventManager::StopListening(this);
}

void BikeAudioPlayer::InitMainMenu() {
    EffectSource().Stop();
    // A race that is left in mid-drift or at speed would go on sounding in the lobby.
    StopOverlay();
    // Uses the field, not PedalSource(), so that no source is made merely to be stopped.
    if (_pedalSource) _pedalSource->Stop();
    SwitchMusic(ClipNamed(LobbyMusic));
}

// The pedal loop starts at volume 0 and is heard once SetSpeed raises it. The overlay is only
// stopped here and waits for PlayOverlay.
void BikeAudioPlayer::SetInGameMode(MapConstants::THEME theme, MapConstants::MAP_TYPE mapType) {
    if (_enablePedalSound) {
        PedalSource().Stop();
        PedalSource().SetVolume(0);
        PedalSource().Play();
    }
    OverlaySource().Stop();
    EffectSource().Stop();
    SwitchMusic(GetInGameBGMClip(theme, mapType));
}

// Challenge clips are picked by theme index, and at() throws if the template's list is too short.
// Other map types than these two give null, which makes SwitchMusic fade the music out.
AudioClipPtr BikeAudioPlayer::GetInGameBGMClip(MapConstants::THEME theme, MapConstants::MAP_TYPE mapType) const {
    switch (mapType) {
    case MapConstants::MAP_TYPE::CHALLENGE: return ClipNamed(_challengeBgm.at(MapConstants::IndexOf(theme)));
    case MapConstants::MAP_TYPE::ROAD: return ClipNamed(MapConstants::NameOf(theme));
    default: return nullptr;
    }
}

// Does nothing when the wanted clip is already playing, so it can be called repeatedly without
// restarting the music.
void BikeAudioPlayer::PlayAndStopBGM() {
    if (!SettingPref::GetMusicSetting()) {
        FadeOutBGM();
    } else if (BgmSource().Clip() != _bgmClip || !BgmSource().IsPlaying()) {
        FadeInBGM();
    }
}

// The volume grows with the share of top speed: 10 of 20 at a limit of 0.5 gives 0.25. The check
// on maxSpeed keeps the division from a zero divisor.
void BikeAudioPlayer::SetSpeed(float speed, float maxSpeed) {
    if (!_enablePedalSound) return;
    const bool audible = maxSpeed > 0 && SettingPref::GetEffectSoundSetting();
    PedalSource().SetVolume(audible ? speed / maxSpeed * _pedalSoundLimitVolume : 0);
}

// Either drift item plays the clip chosen by DebugDriftAudioSource: at 2 both give "DRIFT_2". Any
// other item plays the clip of its own name.
void BikeAudioPlayer::PlayOverlay(AudioItem item) {
    if (!SettingPref::GetEffectSoundSetting()) return;
    const bool isDrift = item == AudioItem::DRIFT_1 || item == AudioItem::DRIFT_2;
    OverlaySource().Stop();
    OverlaySource().SetClip(ClipNamed(isDrift ? Format("DRIFT_{0}", DebugDriftAudioSource) : Format("{0}", item)));
    OverlaySource().Play();
}

void BikeAudioPlayer::StopOverlay() {
    if (_overlaySource) _overlaySource->Stop();
}

void BikeAudioPlayer::PlayOneShot(AudioItem item) {
    if (SettingPref::GetEffectSoundSetting()) EffectSource().PlayOneShot(ClipNamed(EnumName(item)));
}

void BikeAudioPlayer::PlayAudio(const Payload& payload) {
    const AudioItem* item = payload.Find<AudioItem>();
    if (item && *item != AudioItem::___RESERVED___) PlayOneShot(*item);
}

// Acts on the current source only; _bgmVolume, the level that fade-ins aim for, stays as it is.
void BikeAudioPlayer::SetBgmVolume(float volume) {
    BgmSource().SetVolume(volume);
}

void BikeAudioPlayer::SetEffectVolume(float volume) {
    EffectSource().SetVolume(volume);
}

AudioSource& BikeAudioPlayer::PedalSource() {
    if (!_pedalSource) _pedalSource = MakeSource(true, ClipNamed(EnumName(AudioItem::PEDAL)), 0);
    return *_pedalSource;
}

// DRIFT_2 is only the starting clip; PlayOverlay sets its own before it plays.
AudioSource& BikeAudioPlayer::OverlaySource() {
    if (!_overlaySource)
        _overlaySource = MakeSource(true, ClipNamed(EnumName(AudioItem::DRIFT_2)), _pedalSoundLimitVolume);
    return *_overlaySource;
}

AudioSource& BikeAudioPlayer::EffectSource() {
    if (!_effectSource) _effectSource = MakeSource(false, nullptr, _effectVolume);
    return *_effectSource;
}

AudioSource& BikeAudioPlayer::BgmSource() {
    if (!_bgmSource) _bgmSource = MakeSource(true, nullptr, _bgmVolume);
    return *_bgmSource;
}

AudioSource& BikeAudioPlayer::MakeSource(bool loops, AudioClipPtr clip, float volume) {
    AudioSource& source = GetNode().Add<AudioSource>();
    source.Loop = loops;
    source.SetClip(std::move(clip));
    source.SetVolume(volume);
    return source;
}

// An unchanged clip plays on without a break. The new clip is recorded even while music is off, so
// turning music on later starts the right one.
void BikeAudioPlayer::SwitchMusic(AudioClipPtr clip) {
    if (clip == _bgmClip) return;
    _bgmClip = std::move(clip);
    PlayAndStopBGM();
}

// FadeOutBGM comes first: it lets go of a source that is playing, so BgmSource() makes a new one
// and the two overlap. A source that is not playing is used again.
void BikeAudioPlayer::FadeInBGM() {
    FadeOutBGM();
    if (!_bgmClip) return;
    BgmSource().SetClip(_bgmClip);
    _bgmClip->Load();
    _fadeIn = Run(StartFadeAudio(BgmSource(), 0, _bgmVolume, _fadeDurtaion));
}

void BikeAudioPlayer::FadeOutBGM() {
    // A fade-in still running would raise the volume against the fade-out, so it is cancelled
    // first.
    _fadeIn.Dispose();
    if (!_bgmSource || !_bgmSource->IsPlaying()) return;
    // The source is let go, so that a new one can fade in while it fades out.
    const Ref<AudioSource> source = std::exchange(_bgmSource, nullptr);
    // Starts from the present volume, so a fade-in cut off at 0.2 falls from 0.2, again over the
    // full duration.
    Run(StartFadeAudio(source, source->Volume(), 0, _fadeDurtaion));
}

// The rate is in volume per second: 0 to 0.5 in 2 seconds is 0.25, so a frame of 0.02 seconds
// moves it by 0.005. The loop ends on exact equality and so relies on MoveTowards landing on
// toVolume. A target of 0 marks a fade-out, after which the source is retired.
Routine BikeAudioPlayer::StartFadeAudio(Ref<AudioSource> source, float fromVolume, float toVolume, float duration) {
    const float rate = std::abs(toVolume - fromVolume) / duration;
    source->SetVolume(fromVolume);
    do {
        co_await NextFrame();
        if (toVolume > 0 && !source->IsPlaying()) source->Play();
        source->SetVolume(MoveTowards(source->Volume(), toVolume, rate * Use<Clock>().Delta()));
    } while (source->Volume() != toVolume);
    if (toVolume == 0) Retire(*source);
}

// The clip is fetched before its source is destroyed. It stays loaded if another source plays it,
// as when music is switched off and on again within one fade.
void BikeAudioPlayer::Retire(AudioSource& source) {
    const AudioClipPtr clip = source.Clip();
    source.DestroyComponent();
    if (clip && !Use<AudioMixer>().IsPlaying(*clip)) clip->Unload();
}

// The item is passed as a Payload, so PlayAudio drops the placeholder here as well.
void PlaySound(AudioItem item) {
    if (const auto player = BikeAudioPlayer::Instance()) player->PlayAudio(item);
}

} // namespace Tessaro
