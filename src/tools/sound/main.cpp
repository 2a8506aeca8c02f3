// Renders the game's sound for the content build:
//   render_sound effects FOLDER RECIPES
//   render_sound music CLIP SCORE SOUND_FONT

#include "tools/sound/Effects.h"
#include "tools/sound/Performance.h"

#include <iostream>

using namespace Tessaro::Content;

namespace {

constexpr int EffectQuality = 5;
constexpr int MusicQuality = 3;

// The number of arguments is checked along with the first word, before any other argument is read.
void Render(const std::vector<std::string>& arguments) {
    if (arguments.size() == 3 && arguments[0] == "effects") {
        for (const auto& [name, sound] : SynthesiseEffects(ReadFile(arguments[2])))
            sound.Encode(Path(arguments[1]) / (name + ".ogg"), EffectQuality);
    } else if (arguments.size() == 4 && arguments[0] == "music") {
        const Path clip = arguments[1];
        // The clip's path also serves as the scratch name: the working files differ from it only
        // in their extensions, and so lie beside it.
        Perform(Score::Parse(ReadFile(arguments[2])), arguments[3], clip).Encode(clip, MusicQuality);
    } else {
        throw std::runtime_error("usage: render_sound effects FOLDER RECIPES | music CLIP SCORE SOUND_FONT");
    }
}

} // namespace

int main(int count, char** arguments) {
    try {
        // Leaves out the program's own name.
        Render({arguments + 1, arguments + count});
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        // The exit code tells the calling build that rendering failed.
        return 1;
    }
}
