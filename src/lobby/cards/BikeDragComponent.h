#pragma once

#include "foundation/Prelude.h"
#include "platform/ui/Pointer.h"

namespace Tessaro::Ui {

/// Hears the drags that a BikeDragComponent passes on.
class IDragComponent {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~IDragComponent() = default;
};

/// The area over a bike list's preview.
class BikeDragComponent : public Component, public DragHandler {
public:
    Ref<IDragComponent> Drager;

private:
    void OnBeginDrag(const PointerEvent& event) override { Drager->OnBeginDrag(event); }
    void OnDrag(const PointerEvent& event) override { Drager->OnDrag(event); }
    void OnEndDrag(const PointerEvent& event) override { Drager->OnEndDrag(event); }
};

} // namespace Tessaro::Ui
