// The start-up routines of the managers, each run as soon as those it depends on have finished.
#pragma once

#include "engine/async/promise.h"

#include <deque>
#include <string>
#include <vector>

namespace tidelark {

using InitializerRoutine = Callback<Task<>()>;

struct IStartupGraphHelper {
    virtual ~IStartupGraphHelper() = default;
    virtual void onStartingInitializer(const std::string& name, float percent) = 0;
    virtual void onFinishingInitializer(const std::string& name, float percent) = 0;
};

class StartupDAG : public Object {
public:
    explicit StartupDAG(IStartupGraphHelper& helper) : startupGraphHelper(helper) {}

    /// Nodes are named by class. Two names are one node when either described class derives from the other.
    void insert(const std::string& name, InitializerRoutine routine, const std::vector<std::string>& dependencies);
    /// Resolves when every routine has finished.
    Task<> process();

    bool startedProcessing() const { return processOperation.has_value(); }
    bool finishedProcessing() const { return processOperation && processOperation->isResolved(); }
    bool hasProcessedAllNodes() const { return processOperation && _completedCount == nodes.size(); }
    float progressPct() const;

private:
    struct StartupDAGNode {
        std::string name;
        InitializerRoutine callbackRoutine;
        std::vector<StartupDAGNode*> children;
        std::vector<StartupDAGNode*> parents;
        bool started = false;
        bool completed = false;
    };

    StartupDAGNode& nodeFor(const std::string& name);
    static void addChild(StartupDAGNode& parent, StartupDAGNode& child);
    static std::string pathBetween(const StartupDAGNode& from, const StartupDAGNode& to);
    void startWhenReady(StartupDAGNode& node);
    void onCompleting(StartupDAGNode& node);

    IStartupGraphHelper& startupGraphHelper;
    std::optional<Promise<>> processOperation;
    std::deque<StartupDAGNode> nodes;
    size_t _completedCount = 0;
};

} // namespace tidelark
