#pragma once

#include "platform/reactive/Observable.h"
#include "platform/services/WebView.h"

namespace Platform {

/// Fetches a page and keeps its headings and paragraphs; it runs no scripts and follows no links. It draws nothing:
/// whoever shows its screen follows `IsVisible` and `PageChanged`.
class LocalWebView : public WebView {
public:
    enum class State { Loading, Loaded, Failed };

    struct Block {
        bool isHeading = false;
        std::string text;

        bool operator==(const Block&) const = default;
    };

    /// The text of the `h1` to `h6`, `p` and `li` elements.
    static std::vector<Block> ReadHtml(std::string_view html);

    void Load(const std::string& url) override;
    void SetVisible(bool visible) override;
    void SetMargins(Insets margins) override { _margins = margins; }

    // For the screen.
    Signal<> PageChanged;
    const Observable<bool>& IsVisible() const { return _visible; }
    Insets Margins() const { return _margins; }
    State GetState() const { return _state; }
    const std::vector<Block>& Blocks() const { return _blocks; }

private:
    void Show(State state, std::vector<Block> blocks = {});

    Observable<bool> _visible;
    Insets _margins;
    State _state = State::Loading;
    std::vector<Block> _blocks;
    DisposableGroup _loading;
};

} // namespace Platform
