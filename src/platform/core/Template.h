#pragma once

#include "platform/core/Json.h"
#include "platform/core/System.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Platform {

class Node;
struct Pose;

/// Adds components and children to a node and wires them. No step of theirs runs until the whole tree is built.
using Builder = std::function<void(Node& root)>;

/// A recipe for a tree of nodes. Cheap to copy; copies are the same template. The default one is empty.
class Template {
public:
    Template() = default;
    Template(std::string name, Builder builder);

    /// Also the name of each instance's root.
    const std::string& Name() const;
    void Build(Node& root) const;

    explicit operator bool() const { return _recipe != nullptr; }
    bool operator==(const Template&) const = default;

private:
    struct Recipe {
        std::string name;
        Builder builder;
    };

    const Recipe& GetRecipe() const;

    std::shared_ptr<const Recipe> _recipe;
};

/// Builds a new instance under `parent`, or at the top of the scene, and runs `adjust` on it; then its creation and
/// activation steps run, if it is active. Throws for an empty template, and when the builder throws.
Node& Instantiate(const Template& source, Node* parent = nullptr, const Builder& adjust = {});
/// The same, placed at a pose in the world.
Node& Instantiate(const Template& source, const Pose& pose, Node* parent = nullptr);

/// The built-in templates by path, and the builders that documents in bundles name.
class Templates : public System {
public:
    using DocumentBuilder = std::function<void(Node& root, const Json& values)>;

    /// The template's name is the last part of the path. A path can be registered once.
    void Register(const std::string& path, Builder builder);
    /// Empty when there is none.
    Template Find(std::string_view path) const;
    /// Throws when there is none.
    Template Require(std::string_view path) const;

    void RegisterBuilder(const std::string& name, DocumentBuilder builder);
    /// The template of a document `{"builder": NAME, "values": {...}}`; empty when no such builder is registered.
    Template FromDocument(std::string name, const Json& document) const;

private:
    std::map<std::string, Template, std::less<>> _templates;
    std::map<std::string, DocumentBuilder, std::less<>> _builders;
};

} // namespace Platform
