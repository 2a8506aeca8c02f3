#pragma once

namespace Tessaro::Ui::main {

/// What the garage tutorial asks of the garage: the payloads of `GameEvent::MyBikeButtonTutorial`.
enum TutorialCue { OfferEnhance, WithdrawEnhance, OfferBreakUp, OfferUse, WithdrawUse };

} // namespace Tessaro::Ui::main
