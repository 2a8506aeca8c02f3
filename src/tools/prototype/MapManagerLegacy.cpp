/*
 * Builds a road by fitting the entrance of each new piece to the exit of the one before. A NextMap
 * event adds a piece and then drops the oldest if there are too many. The two exit positions kept
 * between calls are what links the pieces; the test track has its own events and leaves them
 * alone.
 */
#include "tools/prototype/MapManagerLegacy.h"

#include "foundation/GameEventManager.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"

namespace Tessaro::Tools {

void MapManagerLegacy::GenNext() {
    Node& piece = Instantiate(Use<Random>().Pick(blocks), &GetNode());
    _maps.emplace_back(piece);
    const auto marker = [&](const std::string& end, const std::string& side) {
        const Node* found = piece.Find(end + "/" + side);
        if (!found) throw std::invalid_argument(Format("{0} has no marker {1}/{2}", piece.Name(), end, side));
        return found->Position();
    };

    // Brings the entry's centre onto the last exit's: with the exit at (0, 0, 0) and the entry at
    // (0, 0, -10), the piece moves by (0, 0, 10).
    const Vec3 shift = lastOutCenter - marker(inObjectName, centerObjectName);
    piece.SetPosition(piece.Position() + shift);
    const float angle = SignedAngle(shift - marker(inObjectName, rightObjectName), shift - lastOutLeft, Up);
    piece.Rotate(Up * angle);
    const float left = AngleBetween(shift - marker(inObjectName, rightObjectName), shift - lastOutLeft);
    Log::Info(Format("ANGLE : signed={0}, normal={1}", angle, left));

    // Read only now, as the move and the turn have changed the markers' world positions.
    lastOutCenter = marker(outObjectName, centerObjectName);
    lastOutLeft = marker(outObjectName, leftObjectName);
}

void MapManagerLegacy::DeletePre() {
    // A fifth piece makes it drop one, back to four.
    if (_maps.size() <= MostPieces) return;
    _maps.front()->Destroy();
    _maps.pop_front();
}

void MapManagerLegacy::CreateMap() {
    _currentMap = Instantiate(testTrarck, &GetNode());
}

void MapManagerLegacy::DeleteMap() {
    if (_currentMap) _currentMap->Destroy();
}

// It goes on listening while it is inactive, so an earlier activation's listeners may still be there.
void MapManagerLegacy::OnActivate() {
    GameEventManager::StopListening(this);
    GameEventManager::StartListening(GameEvent::NextMap, this, &MapManagerLegacy::NextMap);
    GameEventManager::StartListening(GameEvent::CreateMap, this, &MapManagerLegacy::CreateMap);
    GameEventManager::StartListening(GameEvent::DeleteMap, this, &MapManagerLegacy::DeleteMap);
}

void MapManagerLegacy::NextMap() {
    GenNext();
    DeletePre();
}

} // namespace Tessaro::Tools
