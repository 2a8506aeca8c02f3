#pragma once

#include "foundation/Prelude.h"

namespace Platform {
class Button;
class Label;
} // namespace Platform

namespace Tessaro::Ui {

/// The pop-up that chooses among the owned riders. A touch on a tile takes effect at once; the button only closes it.
class CharacterPresenter : public Component {
public:
    // Set by the template.
    Template _cPrefab;
    Ref<Node> _cRoot;
    Ref<Button> _confirm;
    Ref<Label> _title;
    Ref<Label> _description;
    Ref<Label> _confirmText;

    Signal<> Closed;

private:
    void OnStart() override;
    void OnActivate() override;
    void OnDeactivate() override;

    void AddTile(const std::string& characterId);
    void Choose(const std::string& characterId) const;

    Observable<std::string> _selectedId;
};

} // namespace Tessaro::Ui
