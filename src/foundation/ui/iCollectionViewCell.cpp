/*
 * Moves a list's cell in and out of use. SetActive leads to one of two virtual hooks, so a
 * subclass that overrides them should call the base versions to keep the state right.
 */
#include "foundation/ui/iCollectionViewCell.h"

#include "foundation/assets/AssetManager.h"

namespace Tessaro {

void iCollectionViewCell::OnCellDestroy() {
    Data.reset();
    IsActive = false;
    // The next user of the cell must subscribe again.
    OnClickEvent.Clear();
    Index = 0;
    FlowIndexOffset = 0;
    AssetManager::Instance()->DisableObject(GetNode());
}

void iCollectionViewCell::OnCellReuse() {
    IsActive = true;
    GetNode().SetActive(true);
}

void iCollectionViewCell::SetActive(bool active, Node* owner) {
    if (!active) return OnCellDestroy();
    if (owner) GetNode().SetParent(owner);
    OnCellReuse();
}

iCollectionViewCell& iCollectionViewCell::CreateCell() const {
    return Instantiate(GetNode().Source()).Require<iCollectionViewCell>();
}

} // namespace Tessaro
