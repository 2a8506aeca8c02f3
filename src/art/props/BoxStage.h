#pragma once

#include "platform/core/Object.h"

namespace Platform {
class Animator;
class Camera;
class MeshRenderer;
class Node;
} // namespace Platform

namespace Tessaro::Art {

using namespace Platform;

/// What the opening of a reward box works with. The three animators take the trigger "Open".
struct BoxStageParts {
    /// It covers the screen, and so hides every canvas of a lower depth.
    Ref<Camera> camera;
    /// Takes one of RewardBoxMaterials.
    Ref<MeshRenderer> boxRenderer;
    Ref<Animator> boxAnimator;
    Ref<Animator> camAnimator;
    Ref<Animator> itemAnimator;
    /// These two are switched off: the burst, and what goes on after it.
    Ref<Node> effect;
    Ref<Node> loopEffect;
    /// For CrankGroups. It springs from the box to a little above the middle of the screen.
    Ref<Node> itemParent;
    /// For GoldHeapPieces. Lowering its local z lifts it.
    Ref<Node> goldParent;
};

/// A box that drops in and rattles for 1.8 s, and on until it is opened. The stage is a child of `root`, far from
/// any scene and on the layer Gacha, and runs in real time.
BoxStageParts BuildBoxStage(Node& root, float cameraDepth);

} // namespace Tessaro::Art
