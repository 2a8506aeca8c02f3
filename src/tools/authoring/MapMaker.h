#pragma once

#include "race/course/AbsMapBlockManager.h"

#include <map>

namespace Platform {
class Label;
}

namespace Tessaro::Tools {

/// Lays a track by hand: each block template of its theme becomes a button that appends that block.
class MapMaker : public AbsMapBlockManager {
public:
    // Set by the scene.
    /// The parent of the blocks when there is no saved track.
    Ref<Node> _parentTransform;
    /// A track to go on with, and the blocks that AddTrackTail appends. Both may be empty.
    Ref<Node> _savedTrackData;
    Ref<Node> _tailTrackData;
    /// The parent of the buttons.
    Ref<Node> _canvas;
    /// A button with a label, anchored at the top of its parent and with its pivot in its middle.
    Template _buttonTemplate;
    /// Its text at the start is kept as a prefix. May be empty.
    Ref<Label> _textBlockCount;

    const std::map<std::string, Template>& BlockDictionary() const { return _blockDictionary; }

    void ButtonClicked(const std::string& buttonNo);
    Node& Add(const Template& source);
    /// The count label stays as it is.
    void Undo() { RemoveLastBlock(); }
    void AddTrackTail();
    void ShowBuildings();
    void HideBuildings();
    /// Keeping a track is up to whoever bakes it.
    void Save() {}

    // A track in the making is neither streamed nor populated.
    void CreateMap(const Payload&) override {}
    void DeleteMap(const Payload&) override {}
    bool IsGoldSpawnable() const override;
    bool IsObstacleSpawnable() const override;

private:
    void OnStart() override;
    void SpawnBlock(bool) override {}
    bool DespawnBlock() override { return false; }
    void RemoveAllSpawnedBlocks() override;

    void AddButton(const Template& block);
    void Load();
    void ShowCount() const;
    BlockController& ShownPartOf(Node& block) const;

    std::map<std::string, Template> _blockDictionary;
    std::string _blockCountPrefix;
    float _uiLastY = 0;
    bool _isShowBuildings = false;
};

} // namespace Tessaro::Tools
