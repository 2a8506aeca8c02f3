// Small behaviours that templates put on screen objects. Their waits are in game time.
#pragma once

#include "foundation/Prelude.h"
#include "platform/storage/Resources.h"

namespace Platform {
class Image;
class Label;
class Slider;
} // namespace Platform

namespace Tessaro {

/// Activates an object a while after it starts.
class SetActiveTimer : public Component {
public:
    // Set by the template.
    Ref<Node> targetObject;
    float time = 0;

private:
    void OnStart() override;
};

/// Destroys its own object ten seconds after its creation.
class CountDownController : public Component {
private:
    void OnCreate() override;
};

/// Types out the text that its label holds when it starts.
class TypingText : public Component {
public:
    // Set by the template.
    Ref<Label> textMesh;
    /// Seconds for each character.
    float delay = 0.02f;

private:
    void OnStart() override;
    Routine Type();
};

/// Shows, in the label on its node, the value of the slider that it lies in.
class SliderValuePresenter : public Component {
private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Label> textComponent;
    Ref<Slider> slider;
};

/// When activated, makes every canvas match the height of a squat screen and the width of a tall one.
class CanvasRatioChecker : public Component {
private:
    void OnActivate() override;
};

/// Moves the anchor of an element in one of the lower corners into the screen's safe area.
class SafeAreaComponent : public Component {
private:
    void OnCreate() override;
};

/// Gives each image the atlas sprite of the name at the same place in the list.
class ImageAtlasHelper : public Component {
public:
    // Set by the template.
    SpriteAtlas _atlas;
    std::vector<Ref<Image>> _images;
    std::vector<std::string> _spriteNames;

private:
    void OnCreate() override;
};

// Markers: they hold what a template sets, and do nothing.

struct ScreenCapturer : Component {
    std::string _dir = "/ScreenShots/";
    std::string _prefix = "prototype";
};

struct ScreenCapturerForChildren : Component {
    std::string _dir = "/ScreenShots/";
};

struct SkidMark : Component {};

} // namespace Tessaro
