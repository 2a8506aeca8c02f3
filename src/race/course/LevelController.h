#pragma once

#include "foundation/BaseController.h"
#include "foundation/Payload.h"
#include "foundation/Prelude.h"

#include <map>

namespace Tessaro {

struct LevelInfo {
    std::string LevelId;
    std::vector<Ref<Node>> GroundObjects;
};

/// Turns the race manager's level events into the course builder's events.
class LevelController : public BaseController {
public:
    static constexpr const char* Right30 = "right30d";
    static constexpr const char* Straight = "straight";

    // Set by the template.
    Ref<Node> Right30Ground;
    Ref<Node> StraightGround;

    /// `param` is the level's id, or empty.
    void CreateLevel(const Payload& param);
    void DeleteLevel();
    /// A fixed layout of the two ground pieces, whatever the id.
    LevelInfo GetLevel(std::string id) const;

protected:
    void OnCreate() override;
    void RegisterEvent() override;
    void UnRegisterEvent() override;

private:
    std::map<std::string, Ref<Node>> _groundDic;
};

} // namespace Tessaro
