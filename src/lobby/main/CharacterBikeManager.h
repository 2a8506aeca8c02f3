#pragma once

#include "foundation/Prelude.h"

namespace Tessaro {

class CharacterBikeManager : public Component {
public:
    void Pause() {}
    void Resume() {}
};

} // namespace Tessaro
