#pragma once

#include "foundation/Prelude.h"
#include "platform/ui/Pointer.h"

#include <any>

namespace Tessaro {

/// Base of a list's cells: it keeps the data that the cell shows, and reports taps on it.
class iCollectionViewCell : public Component, public PointerHandler {
public:
    /// Carries the cell that was tapped.
    Signal<Ref<iCollectionViewCell>> OnClickEvent;
    int Index = 0;
    bool Snap = false;
    float FlowIndexOffset = 0;
    /// In use by its list.
    bool IsActive = false;
    std::any Data;

    /// A subclass redraws or fills the cell, and calls these.
    virtual void Refresh(const std::any& data) { Data = data; }
    virtual void SetData(const std::any& data) { Data = data; }
    virtual void OnCellDestroy();
    virtual void OnCellReuse();

    /// Puts the cell to use, under `owner` when one is given, or destroys it.
    void SetActive(bool active, Node* owner = nullptr);
    /// A new cell of the template that this one was made from.
    iCollectionViewCell& CreateCell() const;
    void OnClick() { OnClickEvent.Emit(this); }

protected:
    iCollectionViewCell() = default;

private:
    void OnPointerClick(const PointerEvent&) override { OnClick(); }
};

} // namespace Tessaro
