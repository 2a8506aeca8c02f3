/*
 * Plays clips on sources that are assigned or found on the node. BaseAudioPlayer turns an item
 * from the event bus into a clip, then lays it over other effects or puts it in place of the
 * ordinary sound; BGMPlayer walks through a list in a circle.
 */
#include "foundation/audio/TestPlayers.h"

#include "platform/core/Format.h"
#include "platform/ui/Label.h"

namespace Tessaro {

namespace {

void PlayOn(AudioSource& source, AudioClipPtr clip) {
    source.Stop();
    source.SetClip(std::move(clip));
    source.Play();
}

} // namespace

void BaseAudioPlayer::PlayBGM(AudioClipPtr clip) {
    PlayOn(*_bgmPlayer, std::move(clip));
}

void BaseAudioPlayer::OnStart() {
    if (_audioNameText) _audioNameText->SetText("None");
}

void BaseAudioPlayer::RegisterEvent() {
    GameEventManager::StartListening(GameEvent::PlayEffectAudio, this, &BaseAudioPlayer::PlayEffect);
    GameEventManager::StartListening(GameEvent::PlayOrdinaryAudio, this, &BaseAudioPlayer::PlayOrdinary);
}

void BaseAudioPlayer::PlayEffect(const Payload& payload) {
    _extPlayer->PlayOneShot(ClipOf(payload), _extVolume);
}

// An item without a clip leaves the current sound playing.
void BaseAudioPlayer::PlayOrdinary(const Payload& payload) {
    if (const AudioClipPtr clip = ClipOf(payload)) PlayOn(*_ordinaryPlayer, clip);
}

// The item's value is the index, so _clips must follow the order of AudioItem, placeholder
// included: CHECKPOINT is 4 and takes the fifth clip. A list that is too short makes at() throw.
AudioClipPtr BaseAudioPlayer::ClipOf(const Payload& payload) const {
    const AudioItem* item = payload.Find<AudioItem>();
    return item && *item != AudioItem::___RESERVED___ ? _clips.at(static_cast<std::size_t>(*item)) : nullptr;
}

void BGMPlayer::OnStart() {
    _audioSource = GetNode().Require<AudioSource>();
    _audioSource->SetVolume(_volumn);
    _audioNameText->SetText("None");
}

// The index starts at -1, so three clips play as 0, 1, 2, 0. The check for an empty list also
// prevents a remainder by zero.
void BGMPlayer::PlayNext() {
    if (_clips.empty()) return;
    index = (index + 1) % static_cast<int>(_clips.size());
    PlayOn(*_audioSource, _clips[index]);
    _audioNameText->SetText(Format("AUDIO-{0}", index));
}

} // namespace Tessaro
