// The few components that the kit's views need to keep their looks up to date.
#pragma once

#include "foundation/Prelude.h"

namespace Tessaro::Art::Kit {

/// A row of buttons, its children, of which one is lit. A tap selects.
class TabBar : public Component {
public:
    Observable<int> Selected;

private:
    void OnCreate() override;
    void Show(int selected) const;
};

/// A row of stars, its children, of which the first few are lit.
class StarRow : public Component {
public:
    void SetLit(int count) const;
};

/// Keeps another node active exactly while a condition holds.
class ShowWhile : public Component {
public:
    ShowWhile(Node& target, std::function<bool()> condition) : _target(target), _condition(std::move(condition)) {}

private:
    void OnLateFrame() override { _target->SetActive(_condition()); }

    Ref<Node> _target;
    std::function<bool()> _condition;
};

} // namespace Tessaro::Art::Kit
