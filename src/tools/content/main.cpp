// The content packer. The build calls it once for each thing that it makes:
//   pack_content strings FOLDER SOURCE...
//   pack_content sprites INDEX ICON_FOLDER SOURCE...
//   pack_content sprite-index MERGED INDEX...
//   pack_content bundle ARCHIVE SOURCE...

#include "tools/content/BundleWriter.h"
#include "tools/content/SpritePages.h"
#include "tools/content/StringTables.h"

#include <iostream>
#include <span>

using namespace Tessaro::Content;

namespace {

void PackSprites(const Path& index, const std::vector<Path>& inputs) {
    const Path& iconFolder = inputs.at(0);
    std::string text;
    for (const Path& source : std::span(inputs).subspan(1))
        text += ReadFile(source);
    WriteSpritePages(index, ParseSpriteSource(text, iconFolder));
}

void Pack(const std::string& command, const Path& output, const std::vector<Path>& inputs) {
    if (command == "strings") return WriteStringTables(output, inputs);
    if (command == "sprites") return PackSprites(output, inputs);
    if (command == "sprite-index") return MergeSpriteIndexes(output, inputs);
    if (command == "bundle") return WriteBundle(output, inputs);
    throw std::runtime_error("unknown command " + command);
}

} // namespace

int main(int count, char** arguments) {
    try {
        if (count < 3) throw std::runtime_error("usage: pack_content COMMAND OUTPUT INPUT...");
        Pack(arguments[1], arguments[2], {arguments + 3, arguments + count});
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
}
