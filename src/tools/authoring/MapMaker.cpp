#include "tools/authoring/MapMaker.h"

#include "platform/core/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "race/course/BlockController.h"
#include "tools/NotImplemented.h"
#include "tools/tracks/RoadPolisher.h"

namespace Tessaro::Tools {

namespace {

/// The child that shows a block whose own art the polisher has stripped.
std::string StandInName(const Node& block) {
    return block.Name() + "-c";
}

} // namespace

void MapMaker::ButtonClicked(const std::string& buttonNo) {
    const Template& block = _blockDictionary.at(buttonNo);
    Log::Info("Button clicked = " + block.Name());
    Add(block);
}

Node& MapMaker::Add(const Template& source) {
    Node& node = AddBlock(source, false, false);
    BlockController& block = node.Require<BlockController>();
    block.SetRoadMaterial(Theme);
    if (_isShowBuildings) block.SpawnBuildings(Theme);
    ShowCount();
    return node;
}

void MapMaker::AddTrackTail() {
    if (!_tailTrackData) return;
    // Each tail block is made anew from its template, and a name that the dictionary lacks throws.
    for (const Node* block : _tailTrackData->Children())
        Add(_blockDictionary.at(TemplateNameOf(*block)));
}

void MapMaker::ShowBuildings() {
    for (const Ref<Node>& node : _spawnedBlocks) {
        BlockController& shown = ShownPartOf(*node);
        shown.SpawnBuildings(Theme);
        shown.SetRoadMaterial(Theme);
    }
    // From now on Add gives new blocks their buildings too.
    _isShowBuildings = true;
}

void MapMaker::HideBuildings() {
    for (const Ref<Node>& node : _spawnedBlocks) {
        node->Require<BlockController>().DespawnBuildings();
        if (Node* standIn = node->Find(StandInName(*node))) standIn->Destroy();
    }
    _isShowBuildings = false;
}

bool MapMaker::IsGoldSpawnable() const {
    throw NotImplemented();
}

bool MapMaker::IsObstacleSpawnable() const {
    throw NotImplemented();
}

void MapMaker::OnStart() {
    Init();
    // Read before ShowCount overwrites the label for the first time.
    if (_textBlockCount) _blockCountPrefix = _textBlockCount->Text();
    for (const Template& block : MapBlockPrefabs.at(IndexOf(Theme)).prefabs)
        AddButton(block);
    Load();
}

void MapMaker::RemoveAllSpawnedBlocks() {
    for (const Ref<Node>& block : _spawnedBlocks)
        if (block) block->Destroy();
}

void MapMaker::AddButton(const Template& block) {
    Node& button = Instantiate(_buttonTemplate, _canvas.Get());
    UiRect& rect = UiRect::Of(button);
    // Positions are those of the middles, going down. With a height of 40, the buttons sit at -20,
    // -60 and -100.
    if (_blockDictionary.empty()) _uiLastY = -rect.Height() / 2;
    rect.SetY(_uiLastY);
    _uiLastY -= rect.Height();

    button.SetName(block.Name());
    button.GetInTree<Label>()->SetText(block.Name());
    button.Require<Button>().Clicked.Subscribe(this, [this, name = block.Name()] { ButtonClicked(name); });
    _blockDictionary[block.Name()] = block;
}

// Saved blocks are taken over as they are, not created again, and registered with the path. New
// blocks then join the same parent.
void MapMaker::Load() {
    _blockGroup = _savedTrackData ? _savedTrackData : _parentTransform;
    if (!_savedTrackData) return;
    for (Node* child : _savedTrackData->Children()) {
        _spawnedBlocks.emplace_back(child);
        PathManager->AddBlock(child->Require<BlockController>());
    }
}

void MapMaker::ShowCount() const {
    if (!_textBlockCount) return;
    float length = 0;
    for (const Ref<Node>& block : _spawnedBlocks)
        length += LengthOf(block);
    // Three blocks of length 10 after the prefix "Blocks: " read "Blocks: 3 (30)".
    _textBlockCount->SetText(Format("{0}{1} ({2:0})", _blockCountPrefix, _spawnedBlocks.size(), length));
}

BlockController& MapMaker::ShownPartOf(Node& block) const {
    BlockController& own = block.Require<BlockController>();
    if (!own.ThemeInfos.empty()) return own;
    Node* standIn = block.Find(StandInName(block));
    if (!standIn) {
        standIn = &Instantiate(_blockDictionary.at(block.Name()), &block);
        standIn->SetName(StandInName(block));
    }
    return standIn->Require<BlockController>();
}

} // namespace Tessaro::Tools
