#pragma once

#include "foundation/Prelude.h"

namespace Tessaro {

/// The main screen's box, which steps through Free, Bronze, Silver, Gold and Timer.
struct FreeBoxModel {
    /// The number of a step that costs gold is its price.
    enum class BoxType { Free = 0, Bronze = 300, Silver = 700, Gold = 2000, Timer = 2001, None = 2002 };

    explicit FreeBoxModel(BoxType type = BoxType::None, int remainTime = 0)
        : RemainTime(remainTime), FreeBoxType(type) {}

    void InitBox() { SetFreeBox(); }
    void SetFreeBox() { FreeBoxType.Set(BoxType::Free); }
    void NextBox() { FreeBoxType.Set(StepAfter(FreeBoxType.Value())); }

    Observable<int> RemainTime; ///< Minutes until the box is free again.
    Observable<BoxType> FreeBoxType;

private:
    static constexpr BoxType StepAfter(BoxType type) {
        switch (type) {
        case BoxType::Free: return BoxType::Bronze;
        case BoxType::Bronze: return BoxType::Silver;
        case BoxType::Silver: return BoxType::Gold;
        case BoxType::Gold: return BoxType::Timer;
        default: return BoxType::Free;
        }
    }
};

} // namespace Tessaro
