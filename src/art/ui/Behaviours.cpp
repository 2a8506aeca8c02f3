/*
 * Recolours tabs and swaps star sprites, telling the children apart by their sibling index.
 */
#include "art/ui/Behaviours.h"

#include "art/Palette.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiShape.h"

namespace Tessaro::Art::Kit {

void TabBar::OnCreate() {
    // Only tabs that exist by now respond to taps, and each keeps the index it has here even if
    // the children are reordered later.
    for (Node* tab : GetNode().Children())
        tab->Require<Button>().Clicked.Subscribe(*this, [this, index = tab->SiblingIndex()] { Selected.Set(index); });
    Selected.Subscribe(*this, [this](int selected) { Show(selected); });
}

void TabBar::Show(int selected) const {
    for (Node* tab : GetNode().Children()) {
        const bool lit = tab->SiblingIndex() == selected;
        tab->Require<UiShape>().SetColor(lit ? Palette::Cool : Palette::Panel);
        tab->GetInTree<Label>()->SetColor(lit ? Palette::Ink : Palette::Slate);
    }
}

// A count of 2 lights indices 0 and 1; 0 or less lights none.
void StarRow::SetLit(int count) const {
    for (Node* star : GetNode().Children())
        star->Require<Image>().SetSprite(Use<Resources>().RequireSprite(
            star->SiblingIndex() < count ? "Sprites/detailStarOn" : "Sprites/detailStarOff"));
}

} // namespace Tessaro::Art::Kit
