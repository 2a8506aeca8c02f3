/*
 * Reduces a fetched page to a flat list of headings and paragraphs. Load drops the earlier
 * request, shows Loading, then passes a body with status 200 to ReadHtml, or shows Failed.
 * ReadHtml scans forward from tag to tag and builds no tree. Show replaces state and blocks
 * together before `PageChanged`, so listeners see a matching pair.
 */
#include "platform/services/LocalWebView.h"

#include "platform/net/HttpClient.h"

#include <cctype>

namespace Platform {

namespace {

constexpr int StatusOk = 200;

constexpr std::pair<std::string_view, char> Entities[] = {{"&amp;", '&'},  {"&lt;", '<'},   {"&gt;", '>'},
                                                          {"&quot;", '"'}, {"&#39;", '\''}, {"&nbsp;", ' '}};

/// Adds text with its entities decoded and its runs of white space folded.
void AppendText(std::string& into, std::string_view text) {
    while (!text.empty()) {
        const auto entity =
            std::ranges::find_if(Entities, [&](const auto& each) { return text.starts_with(each.first); });
        const bool isEntity = entity != std::end(Entities);
        const char letter = isEntity ? entity->second : text.front();
        text.remove_prefix(isEntity ? entity->first.size() : 1);
        // Looking at the end of `into` folds white space across calls too: `a ` and then ` b` give
        // `a b`. The cast is needed because `std::isspace` is undefined for negative values other
        // than EOF.
        if (!std::isspace(static_cast<unsigned char>(letter))) {
            into += letter;
        } else if (!into.empty() && into.back() != ' ') {
            into += ' ';
        }
    }
}

bool IsHeading(std::string_view element) {
    return element.size() == 2 && element[0] == 'h' && element[1] >= '1' && element[1] <= '6';
}

bool IsBlock(std::string_view element) {
    return IsHeading(element) || element == "p" || element == "li";
}

} // namespace

std::vector<LocalWebView::Block> LocalWebView::ReadHtml(std::string_view html) {
    std::vector<Block> blocks;
    bool inBlock = false;
    for (std::size_t open; (open = html.find('<')) != html.npos;) {
        if (inBlock) AppendText(blocks.back().text, html.substr(0, open));
        const std::size_t close = html.find('>', open);
        if (close == html.npos) break;
        const std::string_view tag = html.substr(open + 1, close - open - 1);
        const std::string_view element = tag.substr(0, tag.find_first_of(" \t\n"));
        if (IsBlock(element)) {
            // Opening a block ends the one before, so a paragraph needs no closing tag when
            // another follows. Inline tags leave `inBlock` as it is, and their text joins the
            // block.
            blocks.push_back({.isHeading = IsHeading(element)});
            inBlock = true;
        } else if (element.starts_with('/') && IsBlock(element.substr(1))) {
            inBlock = false;
        }
        html.remove_prefix(close + 1);
    }
    // A `p` inside an `li` takes the text, which can leave the `li` block empty.
    std::erase_if(blocks, [](const Block& block) { return block.text.empty(); });
    return blocks;
}

void LocalWebView::Load(const std::string& url) {
    _loading.Clear();
    Show(State::Loading);
    Use<HttpClient>().Get(_loading, url, [this](const std::optional<HttpResponse>& response) {
        response && response->status == StatusOk ? Show(State::Loaded, ReadHtml(response->body)) : Show(State::Failed);
    });
}

void LocalWebView::SetVisible(bool visible) {
    if (!visible) _loading.Clear();
    _visible.Set(visible);
}

void LocalWebView::Show(State state, std::vector<Block> blocks) {
    _state = state;
    _blocks = std::move(blocks);
    PageChanged.Emit();
}

} // namespace Platform
