#include "platform/ui/DropDown.h"

#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Placement.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TouchArea.h"

#include <utility>

namespace Platform {
namespace {

constexpr int ListSortOrder = 1000;

} // namespace

void DropDown::SetOptions(std::vector<std::string> options) {
    Close();
    _options = std::move(options);
    _selected = 0;
    ShowCaption();
}

void DropDown::AddOption(std::string option) {
    _options.push_back(std::move(option));
    ShowCaption();
}

void DropDown::Select(int index) {
    index = std::max(std::min(index, static_cast<int>(_options.size()) - 1), 0);
    if (std::exchange(_selected, index) == index) return;
    ShowCaption();
    Changed.Emit(index);
}

void DropDown::OnDeactivate() {
    Control::OnDeactivate();
    Close();
}

void DropDown::Open() {
    if (_options.empty()) return;
    _list = GetNode().AddChild("List");
    const Canvas& canvas = _list->Add<Canvas>(ListSortOrder);
    _list->Add<TouchArea>().Clicked.Subscribe(this, [this](const PointerEvent&) { Close(); });
    Use<Input>().Received.Subscribe(*_list, [this](const InputEvent&) {
        if (Use<Input>().TakeBack()) Close();
    });

    // It opens toward the side with more room.
    const Rect pixels = Placement::Of(GetNode()).ScreenBounds();
    const Rect own{pixels.min / canvas.Scale(), pixels.max / canvas.Scale()};
    const float roomAbove = canvas.Size().y - own.max.y;
    const float height = std::min(own.Height() * _options.size(), std::max(own.min.y, roomAbove));
    const Vec2 corner{own.min.x, height <= own.min.y ? own.min.y - height : own.max.y};

    Node& window = _list->AddChild("Rows");
    window.Add<UiRect>().Place(Anchor::BottomLeft, corner, {own.Width(), height});
    Node& rows = window.Add<ScrollView>().Content().GetNode();
    rows.Add<LayoutGroup>(AlongY, 0.0f, Fit::Height);
    for (int index = 0; index < std::ssize(_options); ++index)
        AddRow(rows, index, own.Size());
}

void DropDown::AddRow(Node& rows, int index, Vec2 size) {
    Node& row = Instantiate(rowTemplate, &rows);
    row.SetName("Option" + std::to_string(index));
    UiRect::Of(row).Place(Anchor::Center, Vec2(0), size);
    if (Label* label = row.GetInTree<Label>()) label->SetText(_options[index]);
    row.Require<Button>().Clicked.Subscribe(this, [this, index] {
        Close();
        Select(index);
    });
}

void DropDown::Close() {
    if (const Ref<Node> list = std::exchange(_list, {})) list->Destroy();
}

void DropDown::ShowCaption() const {
    if (caption) caption->SetText(_options.empty() ? "" : _options[_selected]);
}

} // namespace Platform
