/*
 * Builds a graph of named routines and runs it once. Inserting links a routine's node under the
 * nodes it depends on, creating those that are not yet known, so the order of insertion is free.
 * Processing tries every node, and from then on each completion tries the children of the node
 * that finished, until the count of completed nodes reaches the total.
 */
#include "core/startup/startup_dag.h"

#include "engine/describe/type.h"
#include "platform/log.h"

#include <algorithm>

namespace tidelark {
namespace {

// Names that Type does not know match only when they are equal.
bool areRelated(const std::string& a, const std::string& b) {
    const Type* first = Type::find(a);
    const Type* second = Type::find(b);
    return a == b || (first && second && (first->derivesFrom(*second) || second->derivesFrom(*first)));
}

} // namespace

void StartupDAG::insert(const std::string& name, InitializerRoutine routine,
                        const std::vector<std::string>& dependencies) {
    auto& node = nodeFor(name);
    if (node.callbackRoutine) throw InvalidOperation("Callback already added for Type: " + node.name);
    node.callbackRoutine = std::move(routine);
    for (const auto& dependency : dependencies) addChild(nodeFor(dependency), node);
}

// Takes the first related node, which keeps the name it was created with. Nodes point at each
// other, and adding to the end of a deque leaves those addresses valid; a vector would not.
StartupDAG::StartupDAGNode& StartupDAG::nodeFor(const std::string& name) {
    const auto found = std::ranges::find_if(nodes, [&](const auto& node) { return areRelated(node.name, name); });
    return found != nodes.end() ? *found : nodes.emplace_back(name);
}

void StartupDAG::addChild(StartupDAGNode& parent, StartupDAGNode& child) {
    // Looks for a way back before linking. If A already depends on B, making B depend on A finds
    // "B->A" and throws. A node that depends on itself is refused too.
    if (const auto path = pathBetween(child, parent); !path.empty())
        throw InvalidOperation(
            fmt::format("Adding {0} to {1} forms a cycle in the graph: {1} -> {2}", child.name, parent.name, path));
    parent.children.push_back(&child);
    child.parents.push_back(&parent);
}

std::string StartupDAG::pathBetween(const StartupDAGNode& from, const StartupDAGNode& to) {
    if (&from == &to) return to.name;
    for (const auto* child : from.children)
        if (const auto rest = pathBetween(*child, to); !rest.empty()) return from.name + "->" + rest;
    return {};
}

Task<> StartupDAG::process() {
    if (processOperation) throw InvalidOperation("Processing has already started on this graph");
    const Promise<> finished = processOperation.emplace();
    // A node made only as a dependency has at least one child, so there is a name to report.
    for (const auto& node : nodes)
        if (!node.callbackRoutine)
            logError("Start-up cannot finish: {} waits for {}, which registered no initializer",
                     node.children.front()->name, node.name);

    // With no nodes, no completion would ever come to resolve the promise.
    if (nodes.empty()) finished.resolve();
    for (auto& node : nodes) startWhenReady(node);
    return finished;
}

void StartupDAG::startWhenReady(StartupDAGNode& node) {
    // A node is tried once by process and again as each parent completes, so the started flag
    // keeps its routine from running twice.
    if (node.started || !node.callbackRoutine || !std::ranges::all_of(node.parents, &StartupDAGNode::completed)) return;
    node.started = true;
    startupGraphHelper.onStartingInitializer(node.name, progressPct());
    Promise<>::resolved()
        .then(this, [&node] { return node.callbackRoutine(); })
        .catch_(this,
                [&node](const Error& error) {
                    if (!error.is<Cancelled>())
                        logError("Start-up cannot finish: the initializer of {} failed: {}", node.name,
                                 error.toString());
                    // Rethrowing skips onCompleting, so the nodes that depend on this one stay
                    // unstarted.
                    error.rethrow();
                })
        .then(this, [this, &node] { onCompleting(node); })
        .done();
}

void StartupDAG::onCompleting(StartupDAGNode& node) {
    // Flag and count change first, because the percentage and the children's readiness are
    // computed from them.
    node.completed = true;
    ++_completedCount;
    startupGraphHelper.onFinishingInitializer(node.name, progressPct());
    if (hasProcessedAllNodes()) processOperation->resolve();
    for (auto* child : node.children) startWhenReady(*child);
}

// The start itself counts as one finished step.
float StartupDAG::progressPct() const {
    // With four nodes this gives 20 before any has finished, 40 after one and 100 after all; the
    // extra one also avoids dividing by zero.
    return (1 - float(nodes.size() - _completedCount) / float(nodes.size() + 1)) * 100;
}

} // namespace tidelark
