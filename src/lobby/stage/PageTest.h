#pragma once

#include "lobby/stage/Pager.h"
#include "lobby/stage/PagerAdapter.h"

namespace Tessaro::Scripts::Utils {

/// For trying a pager out: fills it with copies of one template.
class PageTest : public Component {
public:
    static constexpr int PageCount = 7;

    // Set by the template.
    Template eachItem;
    Ref<Pager> _pager;

private:
    void OnStart() override {
        std::vector<Ref<Node>> pages;
        for (int page = 0; page < PageCount; ++page)
            pages.emplace_back(Instantiate(eachItem));
        Ui::StageAdapter adapter;
        adapter.SetItems(std::move(pages));
        _pager->SetPagerAdapter(adapter);
    }
};

} // namespace Tessaro::Scripts::Utils
