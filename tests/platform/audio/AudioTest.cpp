/*
 * Plays real clips and judges them by the samples the mixer renders, or by whether a voice still
 * counts as playing when there is no output. Start() has to come first in a test, because it adds
 * the mixer that Heard() uses. Heard() renders sound without running a frame, so effects that need
 * a frame are checked after RunFrames().
 */
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "platform/storage/Bundle.h"
#include "platform/storage/ContentFolder.h"
#include "support/EngineTest.h"

namespace Platform {
namespace {

class AudioTest : public Testing::EngineTest {
protected:
    AudioClipPtr ClipOf(const std::string& name) const {
        // The bundle's entry is dereferenced unchecked, so the name must be that of an existing
        // clip, without its extension.
        return AudioClip::FromOgg(name, *_clips->Read(name + ".ogg"));
    }

    AudioSource& Start(AudioOutput output) {
        engine.Add<AudioMixer>(output);
        return Node::Create("Speaker").Add<AudioSource>();
    }

    /// The peak of what comes out next, once the mixer's short ramp to a new volume is over.
    static float Heard(double seconds = 0.5) {
        Use<AudioMixer>().Render(0.05);
        // This takes the largest sample, not the largest magnitude, and needs `seconds` long
        // enough to render at least one.
        return std::ranges::max(Use<AudioMixer>().Render(seconds));
    }

private:
    std::unique_ptr<Bundle> _clips = Bundle::Open(ContentFolder() / "androidAsset/audio_clips");
};

TEST_F(AudioTest, ALoopIsHeardAtItsVolumeUntilItsNodeGoes) {
    AudioSource& source = Start(AudioOutput::Loopback);
    const AudioClipPtr clip = ClipOf("DRIFT_0");
    source.SetClip(clip);
    source.Loop = true;
    EXPECT_EQ(Heard(), 0);

    source.Play();
    // Rendering one whole pass of the loop finds the same peak wherever the loop happens to stand,
    // which makes the two volumes comparable.
    const float full = Heard(clip->Seconds());
    EXPECT_GT(full, 0.1f);
    source.SetVolume(0.25f);
    EXPECT_NEAR(Heard(clip->Seconds()), full / 4, full / 20);

    source.GetNode().Destroy();
    // No frame runs in between, so Destroy() itself has to silence the voice.
    EXPECT_LT(Heard(), 0.001f);
}

TEST_F(AudioTest, MusicStartsOnceDecodedAndIsSilentInTheBackground) {
    AudioSource& source = Start(AudioOutput::Loopback);
    source.SetClip(ClipOf("MAIN"));
    source.Play();
    EXPECT_GT(Heard(), 0.05f);

    Use<Application>().InBackground.Set(true);
    RunFrames();
    EXPECT_LT(Heard(), 0.001f);

    Use<Application>().InBackground.Set(false);
    // The voice is still playing at this point and must keep the samples it needs.
    source.Clip()->Unload();
    RunFrames();
    EXPECT_GT(Heard(), 0.05f) << "unloading must not cut off a voice that plays";
}

TEST_F(AudioTest, WithoutACardClipsLastTheirLengthInRealTime) {
    AudioSource& source = Start(AudioOutput::None);
    const AudioClipPtr brief = ClipOf("COIN");
    const AudioClipPtr lasting = ClipOf("STAGE_CLEAR");
    // Game time stands still here, so the clips can only run out in real time.
    Use<Clock>().SetTimeScale(0);
    source.PlayOneShot(lasting);
    source.PlayOneShot(brief);

    RunFor(brief->Seconds() + 0.05);
    EXPECT_FALSE(Use<AudioMixer>().IsPlaying(*brief));
    // The short clip is over and the long one is not, so the source still counts as playing.
    EXPECT_TRUE(source.IsPlaying());
    RunFor(lasting->Seconds());
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(lasting->IsDecoded());
    // Data that is not a sound gives an empty pointer and no exception.
    EXPECT_FALSE(AudioClip::FromOgg("noise", "not a sound"));
}

} // namespace
} // namespace Platform
