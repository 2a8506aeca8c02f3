// Measures the clips as the game decodes them.

#include "foundation/audio/AudioItem.h"
#include "platform/core/EnumName.h"
#include "support/ScreenTest.h"

#include <numeric>

namespace Tessaro {
namespace {

using Wave = std::vector<float>;

const std::vector<std::string> Music{
    "MAIN", "HUMMINGBIRD", "ZEPHYROS", "GHOST", "CHALLENGE_HUMMINGBIRD", "CHALLENGE_ZEPHYROS", "CHALLENGE_GHOST"};
const std::vector<std::string> LoopedEffects{"PEDAL", "DRIFT_0", "DRIFT_1", "DRIFT_2", "BOOSTER_1"};

std::vector<std::string> Effects() {
    std::vector<std::string> names{"DRIFT_0"};
    for (int item = 0; item < static_cast<int>(AudioItem::NONE); ++item)
        if (AudioItem(item) != AudioItem::___RESERVED___) names.emplace_back(EnumName(AudioItem(item)));
    return names;
}

float Loudness(std::span<const float> wave) {
    return std::sqrt(std::inner_product(wave.begin(), wave.end(), wave.begin(), 0.0) / double(wave.size()));
}

float Peak(std::span<const float> wave) {
    return std::max(std::ranges::max(wave), -std::ranges::min(wave));
}

/// Of their first half second: 1 for the same sound at any volume, near 0 for unrelated ones.
float Likeness(std::span<const float> a, std::span<const float> b) {
    const std::size_t count = std::min({a.size(), b.size(), std::size_t(22050)});
    const double shared = std::inner_product(a.begin(), a.begin() + count, b.begin(), 0.0) / double(count);
    return std::abs(shared) / (Loudness(a.first(count)) * Loudness(b.first(count)));
}

/// The step from the end to the start is no larger than steps that the sound takes anyway, and no silence lies there.
void ExpectSeamless(std::span<const float> wave) {
    constexpr std::size_t Near = 2205;
    float largestStep = 0;
    for (const auto side : {wave.first(Near), wave.last(Near)}) {
        EXPECT_GT(Loudness(side), Loudness(wave) / 20);
        for (std::size_t index = 1; index < Near; ++index)
            largestStep = std::max(largestStep, std::abs(side[index] - side[index - 1]));
    }
    EXPECT_LE(std::abs(wave.front() - wave.back()), largestStep);
}

class SoundContentTest : public Testing::ScreenTest {
protected:
    /// Checks what holds for every clip, and gives its left channel.
    Wave Measured(const std::string& name) {
        const AudioClipPtr clip = assets.LoadAudio(name);
        if (!clip) throw std::runtime_error("No clip " + name);
        const std::vector<std::int16_t>& samples = clip->Samples();
        Wave wave(samples.size() / clip->Channels());
        for (std::size_t frame = 0; frame < wave.size(); ++frame)
            wave[frame] = samples[frame * clip->Channels()] / 32768.0f;

        EXPECT_THAT(Peak(wave), testing::AllOf(testing::Gt(0.2f), testing::Lt(0.95f)));
        // A lone click would pass the peak: the sound as a whole must be heard too.
        EXPECT_GT(Loudness(wave), 0.02f);
        for (const auto& [otherName, other] : _earlier)
            EXPECT_LT(Likeness(wave, other), 0.8f) << otherName;
        return _earlier[name] = wave;
    }

    AssetManager& assets = CreateAssetManager();

private:
    std::map<std::string, Wave> _earlier;
};

TEST_F(SoundContentTest, EveryEffectIsItsOwnCleanSound) {
    for (const std::string& name : Effects()) {
        SCOPED_TRACE(name);
        const Wave wave = Measured(name);
        if (std::ranges::count(LoopedEffects, name))
            ExpectSeamless(wave);
        else
            EXPECT_LT(std::abs(wave.back()), 0.01f) << "it ends with a click";
        // What answers a touch or a hit must not lag behind it: the first 50 ms are heard.
        EXPECT_GT(Peak(std::span(wave).first(2205)), 0.05f) << "it starts late";
    }
}

TEST_F(SoundContentTest, EveryPieceIsAboutAMinuteLongAndLoops) {
    for (const std::string& name : Music) {
        SCOPED_TRACE(name);
        ExpectSeamless(Measured(name));
        EXPECT_NEAR(assets.LoadAudio(name)->Seconds(), 60, 10);
    }
}

} // namespace
} // namespace Tessaro
