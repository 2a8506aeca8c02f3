#pragma once

#include "foundation/Prelude.h"

namespace Platform {
class Label;
class UiRect;
} // namespace Platform

namespace Tessaro {

/// The loader scene's widget: a tip, a message with running dots, and a bike that rides along the progress bar.
class LoadingTipComponent : public Component {
public:
    // Set by the template.
    /// Anchored at the middle of the track, with its pivot on its left edge.
    Ref<UiRect> _bikeIcon;
    Ref<UiRect> _progressBar;
    Ref<Label> _tipBody;
    Ref<Label> _loadingMessage;
    /// The width of the track.
    float _maxWidth = 750;
    /// At least one.
    std::vector<std::string> _tipKeys;

    /// 0..1.
    void SetProgress(float progress) { _progress = progress; }

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;

    float _progress = 0;
    float _time = 0;
    std::string _loadingBaseMsgStr;
    float _bikeIconMaxRightPos = 750;
};

} // namespace Tessaro
