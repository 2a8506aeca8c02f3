/*
 * Turns the parsed block list into BlockKind entries: first the straights, then the guide block,
 * then a left and a right version of every curve.
 */
#include "art/world/BlockCatalogue.h"

#include "platform/core/Format.h"

#include <nlohmann/json.hpp>

namespace Tessaro::Art {

std::vector<BlockKind> ReadBlockCatalogue(const Json& document) {
    std::vector<BlockKind> kinds;
    for (const int length : document.at("straights")) {
        kinds.push_back({.name = Format("straight{0}", length), .shape = {length, 0}});
    }
    kinds.push_back({.name = "guide", .shape = {document.at("guide"), 0}, .hasTutorialTrigger = true});
    for (const auto& [bend, curves] : document.at("bends").items()) {
        for (const Json& curve : curves) {
            const int angle = curve.at("angle");
            const int length = curve.at("length");
            // A left curve has a negative angle: angle 45 and length 20 give left45x20 with shape
            // {20, -45}, and right45x20 with {20, 45}.
            kinds.push_back({Format("left{0}x{1}", angle, length), {length, -angle}, bend});
            kinds.push_back({Format("right{0}x{1}", angle, length), {length, angle}, bend});
        }
    }
    return kinds;
}

} // namespace Tessaro::Art
