/*
 * Builds a row of dots, one per page, and lights the one for the scroller's current page. Init
 * sets the count that later page changes are checked against.
 */
#include "lobby/main/EventIndicatorControllers.h"

#include "foundation/assets/AssetManager.h"
#include "platform/core/Format.h"
#include "platform/ui/Image.h"
#include "platform/ui/PageScroller.h"

namespace Tessaro::Ui::main {

void EventIndicatorControllers::Init(int totalCount, int startPage, const PageScroller& scroller) {
    GetNode().DestroyChildren();
    _totalCount = totalCount;
    for (int page = 0; page < totalCount; ++page)
        AssetManager::Instance()->GetEventIndicator().SetParent(&GetNode());
    Mark(startPage);

    // Init runs on each reload, so the earlier subscription ends first; otherwise one page change
    // would be handled several times.
    _following.Dispose();
    _following = scroller.PageChanged.Subscribe(this, [this](int page) { OnPageChanged(page); });
}

void EventIndicatorControllers::OnPageChanged(int pageNum) {
    if (pageNum >= _totalCount)
        throw std::invalid_argument(Format("PageNum : {0} exceeds total page num : {1}", pageNum, _totalCount));
    Mark(pageNum);
}

void EventIndicatorControllers::Mark(int page) const {
    // The index is compared before it is increased: for page 1 of 3 the dots get false, true,
    // false.
    for (int index = 0; const Node* dot : GetNode().Children())
        dot->Require<Image>().SetSprite(AssetManager::Instance()->GetEventIndicatorSprite(index++ == page));
}

} // namespace Tessaro::Ui::main
