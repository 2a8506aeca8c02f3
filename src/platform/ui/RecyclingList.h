#pragma once

#include "platform/ui/ScrollView.h"

#include <map>

namespace Platform {

class RecyclingList;

/// What a list asks of its owner.
class ListSource {
public:
    virtual int CellCount() const = 0;
    /// Along the list.
    virtual float CellSize(int index) const = 0;
    /// Takes a cell with `list.TakeCell` and fills it.
    virtual Node& CellAt(RecyclingList& list, int index) = 0;

protected:
    ~ListSource() = default;
};

/// A scrolling list that holds only the cells in view. It gives each cell its length and stretches it across.
class RecyclingList final : public ScrollView {
public:
    using ScrollView::ScrollView;

    /// A cell left the view and is about to be deactivated and kept for reuse.
    Signal<Ref<Node>> CellRecycled;
    float spacing = 0;
    /// Before the first cell and after the last.
    float padding = 0;

    /// `source` is an Object that is also a ListSource. The list is read when it first runs, and by Reload.
    template <class T>
    void SetSource(T& source) {
        _source = Ref<ListSource>(source, source);
    }
    /// Asks for the count, the sizes and the cells in view again. The position is kept as far as it can be.
    void Reload();
    /// An active cell of that template, reused if there is one.
    Node& TakeCell(const Template& cellTemplate);

    int Count() const { return static_cast<int>(_spans.size()); }
    /// Of the cells that are at least partly in view; -1 when there is none.
    int FirstVisible() const { return _cells.empty() ? -1 : _cells.begin()->first; }
    int LastVisible() const { return _cells.empty() ? -1 : _cells.rbegin()->first; }
    /// Null when that cell is not in view.
    Node* VisibleCell(int index) const;

    /// `alignment` 0 brings the cell to the start of the view, 0.5 to its middle, 1 to its end, as far as the list
    /// can scroll. The index is clamped.
    void JumpTo(int index, float alignment = 0);
    /// The same at an even pace, unless the tween is given another ease.
    Tween GlideTo(int index, float alignment, float seconds);

private:
    struct Span {
        float start = 0;
        float end = 0;
    };

    void OnSettled() override;
    void ShowCellsInView();
    void Show(int index);
    void Recycle(const Ref<Node>& cell);
    float PositionOf(int index, float alignment) const;

    Ref<ListSource> _source;
    bool _loaded = false;
    std::vector<Span> _spans;
    std::map<int, Ref<Node>> _cells;
    std::vector<Ref<Node>> _spareCells;
};

} // namespace Platform
