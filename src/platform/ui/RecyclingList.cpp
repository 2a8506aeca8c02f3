/*
 * Lays the entries out as spans along the axis and keeps active cells only for the spans in view.
 * Reload measures the entries; ShowCellsInView compares the spans with the position, recycles the
 * cells that left and asks the source for those that came in. The source calls back into TakeCell,
 * which prefers a spare to a new instance. OnSettled repeats the comparison each frame, so drags,
 * coasting and tweens all bring in cells.
 */
#include "platform/ui/RecyclingList.h"

#include <utility>

namespace Platform {
namespace {

/// A cell that shows no more than a rounding error of itself is out of view.
constexpr float Sliver = 0.05f;

} // namespace

void RecyclingList::Reload() {
    _loaded = true;
    for (const auto& [index, cell] : std::exchange(_cells, {}))
        Recycle(cell);

    _spans.clear();
    const int count = _source ? _source->CellCount() : 0;
    for (int index = 0; index < count; ++index) {
        // With padding 10, spacing 5 and sizes 100 and 40, the spans are 10 to 110 and 115 to 155,
        // and the content becomes 165 long.
        const float start = _spans.empty() ? padding : _spans.back().end + spacing;
        _spans.push_back({start, start + _source->CellSize(index)});
    }
    Content().SetSize(Axis(), _spans.empty() ? 0 : _spans.back().end + padding);
    // SetPosition also ends coasting and tweens, so it is called only when the position lies past
    // the new end.
    if (Position() > Range()) SetPosition(Range());
    ShowCellsInView();
}

Node& RecyclingList::TakeCell(const Template& cellTemplate) {
    // Dead spares must go first, as the search below dereferences each one.
    std::erase_if(_spareCells, [](const Ref<Node>& cell) { return !cell || cell->IsDestroyed(); });
    const auto spare =
        std::ranges::find(_spareCells, cellTemplate, [](const Ref<Node>& cell) { return cell->Source(); });
    if (spare == _spareCells.end()) return Instantiate(cellTemplate, &Content().GetNode());

    Node& cell = **spare;
    _spareCells.erase(spare);
    cell.SetActive(true);
    return cell;
}

Node* RecyclingList::VisibleCell(int index) const {
    const auto cell = _cells.find(index);
    return cell == _cells.end() ? nullptr : cell->second.Get();
}

void RecyclingList::JumpTo(int index, float alignment) {
    SetPosition(PositionOf(index, alignment));
    ShowCellsInView();
}

Tween RecyclingList::GlideTo(int index, float alignment, float seconds) {
    return ScrollTo(PositionOf(index, alignment), seconds).With(Ease::Linear);
}

void RecyclingList::OnSettled() {
    if (_loaded)
        ShowCellsInView();
    else if (_source)
        Reload();
}

void RecyclingList::ShowCellsInView() {
    const float from = Position() + Sliver;
    const float to = from + ViewLength() - 2 * Sliver;
    // Binary searches, which need starts and ends in rising order. With spans 10 to 110 and 115 to
    // 155 and a view from 110 to 150, `from` is 110.05 and `first` is 1; `to` is 149.95 and `end`,
    // one past the last, is 2.
    const auto first = std::ranges::upper_bound(_spans, from, {}, &Span::end) - _spans.begin();
    const auto end = std::ranges::lower_bound(_spans, to, {}, &Span::start) - _spans.begin();

    // Cells that left are recycled before new ones are asked for, so that TakeCell can hand them
    // out again at once.
    while (!_cells.empty() && FirstVisible() < first)
        Recycle(_cells.extract(FirstVisible()).mapped());
    while (!_cells.empty() && LastVisible() >= end)
        Recycle(_cells.extract(LastVisible()).mapped());

    // The source may have lost entries and not have reloaded yet.
    for (int index = static_cast<int>(first); index < end; ++index)
        if (!_cells.contains(index) && _source && index < _source->CellCount()) Show(index);
}

void RecyclingList::Show(int index) {
    const auto [start, end] = _spans.at(index);
    Node& cell = _source->CellAt(*this, index);
    _cells[index] = cell;

    UiRect& rect = UiRect::Of(cell);
    if (Axis() == AlongX)
        rect.Place(Anchor::Left, {start, 0}, {end - start, 0}).Stretch(AlongY);
    else
        rect.Place(Anchor::Top, {0, -start}, {0, end - start}).Stretch(AlongX);
    rect.MovePivot(Anchor::Center);
}

// Listeners are told while the cell is still active and not yet among the spares, so a TakeCell
// from a listener cannot return this one.
void RecyclingList::Recycle(const Ref<Node>& cell) {
    if (!cell) return;
    CellRecycled.Emit(cell);
    cell->SetActive(false);
    _spareCells.push_back(cell);
}

// With a span from 200 to 300, padding 10 and a view of 150, alignment 0 gives 190, 0.5 gives 175
// and 1 gives 160. The result may lie outside the range; SetPosition and ScrollTo clamp it.
float RecyclingList::PositionOf(int index, float alignment) const {
    if (_spans.empty()) return 0;
    const Span& span = _spans[std::clamp(index, 0, Count() - 1)];
    return Lerp(span.start - padding, span.end + padding - ViewLength(), alignment);
}

} // namespace Platform
