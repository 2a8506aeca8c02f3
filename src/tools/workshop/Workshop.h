// The workshop is the game with a list of development scenes in place of its lobby: track tools, prototypes and test
// benches that no flow of the game reaches. It starts up as the game does, on a guest account of its own, so every
// scene finds the managers and a filled model hub. Its texts are for developers and are not translated.
#pragma once

#include "art/ui/Kit.h"

namespace Tessaro::Workshop {

/// One line of the list.
struct Entry {
    /// Names its button in the list, and the scene for `playtest script --scene`.
    std::string name;
    std::string title;
    std::string note;
    /// One of the kit's icons, and the colour behind it.
    std::string icon;
    Color color;
    /// Builds the scene under one root.
    Builder build;
};

/// In the order of the list.
std::vector<Entry> Entries();

/// Makes the workshop of a game that has not run a frame yet. It opens the list, or the entry of that name.
void Start(const std::string& firstEntry = {});
/// Whether start-up is over.
bool IsReady();
/// Throws when there is no such entry.
void Open(const std::string& name);
/// Loads a scene that is not in the list.
void OpenScene(const std::string& name, Builder build);
/// What the back key does in every scene.
void ReturnToList();

/// The top line of a scene: a button "Back" that returns to the list, and the title.
Art::Kit::View SceneHeader(const std::string& title, Art::Kit::Views trailing = {});

/// Creates a guest on the local server and stores its sign-in on this device, as an earlier run would have.
void SignUpGuest(const std::string& nickname, bool tutorialsFinished);

} // namespace Tessaro::Workshop
