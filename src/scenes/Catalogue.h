// Scenes and templates say what stands where and what is wired to what; they hold no rules. Each is a builder
// function, registered here under the index, path or name by which the game and its bundles ask for it.
#pragma once

namespace Tessaro::Scenes {

/// Registers the six scenes, every template, and the builders and painters that bundles name.
void RegisterCatalogue();

} // namespace Tessaro::Scenes
