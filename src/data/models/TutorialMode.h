#pragma once

namespace Tessaro {

enum class TutorialMode { None, ReadyTutorial, InTutorial };

/// Which tutorial is being run.
enum class TutorialStep { BasicStart, BasicSuccess, BasicFail, Advanced };

} // namespace Tessaro
