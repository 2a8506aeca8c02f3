// The track baker, which the content build calls:
//   bake_tracks FOLDER CATALOGUE SOURCE...
// It writes the entries of the tracks bundle and of the road-block bundle into FOLDER.

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "tools/content/Text.h"
#include "tools/tracks/TrackBaker.h"

#include <iostream>

using namespace Platform;
using namespace Tessaro::Content;
using namespace Tessaro::Tools;

namespace {

void Bake(const Path& folder, const Path& catalogueFile, const std::vector<Path>& sources) {
    // BakeTrack needs an engine, so this one lives until the baking is done.
    const Engine engine;
    // The last argument lets the catalogue contain comments, and the one before it makes bad JSON
    // throw.
    const Catalogue catalogue =
        Tessaro::Art::ReadBlockCatalogue(Json::parse(ReadFile(catalogueFile), nullptr, true, true));
    Json tracks;
    for (const Path& source : sources) {
        try {
            // The file name without its extension is both the entry's key and the map id, so of
            // two sources with the same stem the later one stays.
            tracks[source.stem().string()] = BakeTrack(source.stem(), TrackSource::Parse(ReadFile(source), catalogue));
        } catch (const std::exception& error) {
            throw std::runtime_error(source.string() + ": " + error.what());
        }
    }
    // Nothing is written until every source has been baked, so a bad track leaves both files as
    // they were.
    WriteFile(folder / "tracks.entries.json", tracks.dump());
    WriteFile(folder / "road_blocks.entries.json", BakeRoadBlocks(catalogue).dump());
}

} // namespace

int main(int count, char** arguments) {
    try {
        // The program's own name counts, so 4 means at least one source.
        if (count < 4) throw std::runtime_error("usage: bake_tracks FOLDER CATALOGUE SOURCE...");
        Log::SetPrintLevel(LogLevel::Error);
        Bake(arguments[1], arguments[2], {arguments + 3, arguments + count});
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
}
