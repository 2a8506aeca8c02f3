#pragma once

#include "platform/ui/Control.h"

namespace Platform {

class Label;

/// A choice among texts, made in a list that opens over everything else.
class DropDown final : public Control {
public:
    /// The place of the newly selected option.
    Signal<int> Changed;

    /// Shows the selected option.
    Ref<Label> caption;
    /// One line of the list, with a Button on its root and a Label inside. It gets the drop-down's size.
    Template rowTemplate;

    const std::vector<std::string>& Options() const { return _options; }
    /// Selects the first one, without a notice.
    void SetOptions(std::vector<std::string> options);
    void AddOption(std::string option);
    int Selected() const { return _selected; }
    /// Clamped to the options.
    void Select(int index);
    bool IsOpen() const { return static_cast<bool>(_list); }

private:
    void OnStart() override { ShowCaption(); }
    void OnDeactivate() override;
    void OnTapped(const PointerEvent&) override { Open(); }
    void Open();
    void AddRow(Node& rows, int index, Vec2 size);
    void Close();
    void ShowCaption() const;

    std::vector<std::string> _options;
    int _selected = 0;
    Ref<Node> _list;
};

} // namespace Platform
