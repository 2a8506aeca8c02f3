#pragma once

#include "foundation/Prelude.h"

namespace Tessaro::Scripts::Utils {

/// Where a Pager gets its pages.
class PagerAdapter {
public:
    virtual ~PagerAdapter() = default;

    virtual int GetCount() const = 0;
    virtual Node& InstantiateItem(int position) = 0;
    virtual int GetStartPage() const = 0;
};

} // namespace Tessaro::Scripts::Utils

namespace Tessaro::Ui {

/// Hands out pages that exist already.
class StageAdapter final : public Scripts::Utils::PagerAdapter {
public:
    int StartPage = 0;

    void SetItems(std::vector<Ref<Node>> pages) { items = std::move(pages); }

    int GetCount() const override { return static_cast<int>(items.size()); }
    Node& InstantiateItem(int position) override { return *items.at(position); }
    int GetStartPage() const override { return StartPage; }

private:
    std::vector<Ref<Node>> items;
};

} // namespace Tessaro::Ui
