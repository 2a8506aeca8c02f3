/*
 * Passes level events on as map events while its listeners are registered, and lays out a fixed
 * list of ground pieces on request. OnCreate must fill the dictionary before GetLevel looks pieces
 * up in it.
 */
#include "race/course/LevelController.h"

#include "foundation/GameEventManager.h"

namespace Tessaro {

void LevelController::CreateLevel(const Payload& param) {
    GameEventManager::TriggerEvent(GameEvent::CreateMap,
                                   param.IsEmpty() ? Payload() : Payload(param.As<std::string>()));
}

void LevelController::DeleteLevel() {
    GameEventManager::TriggerEvent(GameEvent::DeleteMap);
}

LevelInfo LevelController::GetLevel(std::string id) const {
    LevelInfo level{std::move(id), {}};
    for (const char* piece :
         {Straight, Straight, Right30, Right30, Right30, Straight, Straight, Right30, Right30, Right30}) {
        // Repeated pieces refer to the same node, not to copies of it; a missing key throws.
        level.GroundObjects.push_back(_groundDic.at(piece));
    }
    return level;
}

void LevelController::OnCreate() {
    _groundDic = {{Right30, Right30Ground}, {Straight, StraightGround}};
}

void LevelController::RegisterEvent() {
    GameEventManager::StartListening(GameEvent::CreateLevel, this, &LevelController::CreateLevel);
    GameEventManager::StartListening(GameEvent::DeleteLevel, this, &LevelController::DeleteLevel);
}

void LevelController::UnRegisterEvent() {
    GameEventManager::StopListening(this);
}

} // namespace Tessaro
