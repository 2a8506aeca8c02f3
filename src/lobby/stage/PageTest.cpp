/*
 * Instantiates seven copies of one template and gives them to a pager through an adapter that
 * lives only as long as OnStart runs.
 */
#include "lobby/stage/PageTest.h"

#include "lobby/stage/PagerAdapter.h"

namespace Tessaro::Scripts::Utils {

void PageTest::OnStart() {
    constexpr int PageCount = 7;
    std::vector<Ref<Node>> pages;
    for (int page = 0; page < PageCount; ++page)
        pages.emplace_back(Instantiate(eachItem));
    Ui::StageAdapter adapter;
    adapter.SetItems(std::move(pages));
    _pager->SetPagerAdapter(adapter);
}

} // namespace Tessaro::Scripts::Utils
