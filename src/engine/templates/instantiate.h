// Copies of templates and of live nodes. A copy has the current values of every described field; its references and
// wires to nodes inside the tree lead to their copies, and those to the outside are kept.
//
//     const auto row = instantiate(_rowTemplate, _list);     // Handle<UIRow> gives Handle<UIRow>
#pragma once

#include "engine/scene/node.h"
#include "engine/templates/template.h"

namespace tidelark {

/// The copy goes under `parent`, or else into the active scene. If that makes it active, its creation hooks have run.
Handle<Node> instantiate(const Handle<Node>& original, const Handle<Node>& parent = {});
Handle<Node> instantiate(const Ref<Template>& source, const Handle<Node>& parent = {});
/// By resource path.
Handle<Node> instantiate(std::string_view templatePath, const Handle<Node>& parent = {});
Handle<Component> instantiateWithNode(const Component& original, const Handle<Node>& parent);

/// Copies the component's whole node.
template <std::derived_from<Component> T>
Handle<T> instantiate(const Handle<T>& original, const Handle<Node>& parent = {}) {
    return as<T>(instantiateWithNode(*original, parent));
}

/// A copy in no scene, which can be changed before it is given a parent and wakes.
Ref<Node> cloneDormant(const Node& original);

} // namespace tidelark
