/*
 * Turns recipes into live node trees. Templates finds a recipe by path or makes one from a
 * document, and Instantiate inserts a root, lets the recipe and then the caller's adjustment fill
 * it, and only then refreshes its activation.
 */
#include "platform/core/Template.h"

#include "platform/core/Node.h"

#include <nlohmann/json.hpp>

namespace Platform {

Template::Template(std::string name, Builder builder)
    : _recipe(std::make_shared<const Recipe>(Recipe{std::move(name), std::move(builder)})) {}

const std::string& Template::Name() const {
    return GetRecipe().name;
}

void Template::Build(Node& root) const {
    GetRecipe().builder(root);
}

const Template::Recipe& Template::GetRecipe() const {
    if (!_recipe) throw std::invalid_argument("The template to instantiate is missing");
    return *_recipe;
}

Node& Instantiate(const Template& source, Node* parent, const Builder& adjust) {
    // An empty template throws in Name(), before any node is inserted.
    Node& root = Node::Insert(std::make_unique<Node>(source.Name()), parent);
    root._source = source;
    root._beingBuilt = true;
    if (parent) root._layer = parent->_layer;
    try {
        source.Build(root);
        if (adjust) adjust(root);
    } catch (...) {
        // The half-built tree must not stay in the scene when the caller gets the exception
        // instead of a root.
        root.Destroy();
        throw;
    }
    root._beingBuilt = false;
    // The builder may have destroyed the parent meanwhile, and the new root must share its fate.
    if (parent && parent->IsDestroyed()) root.MarkDestroyed();
    root.RefreshActivation();
    return root;
}

Node& Instantiate(const Template& source, const Pose& pose, Node* parent) {
    // Placing the root as its adjustment means that creation and activation steps already find it
    // at the pose.
    return Instantiate(source, parent, [&](Node& root) { root.SetWorldPose(pose); });
}

void Templates::Register(const std::string& path, Builder builder) {
    // "ui/menu/Button" is named "Button"; without a slash, npos + 1 wraps to 0 and the whole path
    // is the name.
    if (!_templates.try_emplace(path, path.substr(path.rfind('/') + 1), std::move(builder)).second) {
        throw std::logic_error("Template registered twice : " + path);
    }
}

Template Templates::Find(std::string_view path) const {
    const auto found = _templates.find(path);
    return found == _templates.end() ? Template() : found->second;
}

Template Templates::Require(std::string_view path) const {
    if (Template found = Find(path)) return found;
    throw std::invalid_argument("No such template : " + std::string(path));
}

void Templates::RegisterBuilder(const std::string& name, DocumentBuilder builder) {
    if (!_builders.try_emplace(name, std::move(builder)).second) {
        throw std::logic_error("Builder registered twice : " + name);
    }
}

Template Templates::FromDocument(std::string name, const Json& document) const {
    const auto found = _builders.find(document.value("builder", ""));
    if (found == _builders.end()) return {};
    // The builder and values are copied into the recipe, so the template does not depend on the
    // document living on.
    return {std::move(name), [builder = found->second, values = document.value("values", Json::object())](Node& root) {
                builder(root, values);
            }};
}

} // namespace Platform
