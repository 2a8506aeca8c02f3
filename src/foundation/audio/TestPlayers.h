// Two simple players of clips that their template assigns; they serve test scenes.
#pragma once

#include "foundation/BaseController.h"
#include "foundation/audio/AudioItem.h"
#include "platform/audio/AudioSource.h"

namespace Platform {
class Label;
}

namespace Tessaro {

struct AudioInfo {
    AudioItem Type = AudioItem::NONE;
    AudioClipPtr Clip;
};

/// Plays the items that the bus asks for.
class BaseAudioPlayer : public BaseController {
public:
    // Set by the template.
    std::vector<AudioClipPtr> _bgms;
    /// By AudioItem value.
    std::vector<AudioClipPtr> _clips;
    /// May be empty.
    Ref<Label> _audioNameText;
    Ref<AudioSource> _bgmPlayer;
    Ref<AudioSource> _ordinaryPlayer;
    Ref<AudioSource> _extPlayer;

    void PlayBGM(AudioClipPtr clip);

    float BGMVolume() const { return _bgmVolume; }
    float OrdinaryVolume() const { return _ordinaryVolume; }
    float ExtVolume() const { return _extVolume; }
    void SetBGMVolume(float volume) { _bgmPlayer->SetVolume(_bgmVolume = volume); }
    void SetOrdinaryVolume(float volume) { _ordinaryPlayer->SetVolume(_ordinaryVolume = volume); }
    void SetExtVolume(float volume) { _extPlayer->SetVolume(_extVolume = volume); }
    /// Sets the source's volume and leaves OrdinaryVolume as it is.
    void SetOrdinaryVolumn(float volume) { _ordinaryPlayer->SetVolume(volume); }

private:
    void OnStart() override;
    void RegisterEvent() override;
    void UnRegisterEvent() override { GameEventManager::StopListening(this); }
    void PlayEffect(const Payload& payload);
    void PlayOrdinary(const Payload& payload);
    AudioClipPtr ClipOf(const Payload& payload) const;

    float _bgmVolume = 0.5f;
    float _ordinaryVolume = 0.5f;
    float _extVolume = 0.5f;
};

/// Steps through its clips on the audio source of its own node.
class BGMPlayer : public Component {
public:
    // Set by the template.
    std::vector<AudioClipPtr> _clips;
    Ref<Label> _audioNameText;

    void PlayNext();
    void ChangeVolumn(float volume) { _audioSource->SetVolume(_volumn = volume); }

private:
    void OnStart() override;

    float _volumn = 0.5f;
    Ref<AudioSource> _audioSource;
    int index = -1;
};

} // namespace Tessaro
