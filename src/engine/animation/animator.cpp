/*
 * Drives the layers of a controller's graph once a frame and passes parameter changes and queries
 * on to them. The running state lives in a Machine, built on demand and replaced when the graph
 * changes, so the methods reach it through machine() and cope with having none. In a step the
 * layers run in order into one shared mixer, which is applied to the nodes after the last of them.
 */
#include "engine/animation/animator.h"

#include "engine/animation/layer_player.h"
#include "engine/animation/pose_mixer.h"
#include "engine/describe/describe.h"
#include "engine/math/scalar.h"
#include "engine/runtime/frame_system.h"
#include "engine/runtime/frame_time.h"
#include "engine/scene/active_components.h"
#include "engine/scene/node.h"

namespace tidelark {
namespace {

// Each thread has its own list. An animator joins it in onEnable, and the frame system below
// advances its members.
thread_local ActiveComponents<Animator> animators;
const FrameSystem
    animatorSystem(FramePhase::Animators, [] { animators.forEach(&Animator::advance); }, [] { animators.clear(); });

} // namespace

// Held by reference count, so that a running step can keep it alive while machine() puts another
// in its place.
struct Animator::Machine {
    Ref<const AnimatorController> graph;
    AnimatorParameters parameters;
    /// Handed on from graph to graph, since it knows the pose from before any clip.
    Ref<PoseMixer> mixer;
    std::vector<LayerPlayer> layers;
};

DESCRIBE(Animator, Component) {
    FIELD_AS(_controller, "controller");
    FIELDS(speed, unscaledTime, keepStateOnDisable);
    // These forms take one string, so that a clip event can call them by name. A bool needs two of
    // them because the event's text is already used for the parameter.
    METHOD_AS("play", [](Animator& animator, const std::string& state) { animator.play(state); });
    METHOD_AS("setTrigger", [](Animator& animator, const std::string& name) { animator.setTrigger(name); });
    METHOD_AS("resetTrigger", [](Animator& animator, const std::string& name) { animator.resetTrigger(name); });
    METHOD_AS("setBoolTrue", [](Animator& animator, const std::string& name) { animator.setBool(name, true); });
    METHOD_AS("setBoolFalse", [](Animator& animator, const std::string& name) { animator.setBool(name, false); });
}

Animator::Machine* Animator::machine() const {
    if (!_controller) return nullptr;
    const AnimatorController& graph = _controller->graph();
    // Graphs are compared, not controllers: two overrides of one base share its graph, so swapping
    // them keeps the current states and parameters.
    if (_machine && _machine->graph.get() == &graph) return _machine.get();

    const auto machine = makeRef<Machine>();
    machine->graph = &graph;
    machine->parameters = graph.startingParameters();
    machine->mixer = _machine ? _machine->mixer : makeRef<PoseMixer>(node(), PoseMixer::Released::Restore);
    for (const AnimatorLayer& layer : graph.layers) machine->layers.emplace_back(layer, int(machine->layers.size()));
    // Comes after the starting values are declared, since inherit fills in only parameters that
    // already exist here.
    if (_machine) machine->parameters.inherit(_machine->parameters);
    _machine = machine;
    return machine.get();
}

void Animator::onEnable() {
    animators.add(this);
}

void Animator::onDisable() {
    // Looks at `_machine` directly, because machine() would build one only to reset it.
    if (keepStateOnDisable || !_machine) return;
    _machine->parameters = _machine->graph->startingParameters();
    for (LayerPlayer& layer : _machine->layers) layer.restart();
}

void Animator::advance() {
    // Called for its effect too: it brings `_machine` up to date before the reference below is
    // taken.
    if (!machine()) return;
    // A behaviour may swap the controller under this step.
    const Ref<Machine> machine = _machine;
    const Ref<AnimatorController> controller = _controller;
    const float seconds = speed * (unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    for (LayerPlayer& layer : machine->layers)
        layer.step({*this, *controller, machine->parameters, *machine->mixer}, seconds);
    machine->mixer->apply();
}

bool Animator::hasParameter(AnimationId parameter) const {
    return machine() && machine()->parameters.has(parameter);
}

double Animator::get(AnimationId parameter) const {
    return machine() ? machine()->parameters.get(parameter) : 0;
}

int Animator::getInteger(AnimationId parameter) const {
    // Values are kept as doubles, so a parameter set to 2.9 reads as 2 here.
    return truncateToInt(get(parameter));
}

void Animator::set(AnimationId parameter, double value) {
    if (machine()) machine()->parameters.set(parameter, value);
}

void Animator::setTrigger(AnimationId parameter) {
    // The reset in onDisable has already happened by then, so a trigger set on an inactive node
    // would wait and fire when it comes back.
    if (node()->activeInHierarchy()) set(parameter, 1);
}

void Animator::play(AnimationId state, int layer, float normalizedTime) {
    // Stops at the first layer that accepts the state, so with -1 a name found in two layers plays
    // only in the lower one.
    for (int index = 0; index < layerCount(); ++index) {
        if ((layer < 0 || layer == index) && findLayer(index)->play(state, normalizedTime)) return;
    }
}

int Animator::layerCount() const {
    return machine() ? int(machine()->layers.size()) : 0;
}

LayerPlayer* Animator::findLayer(int index) const {
    // Without a machine the count is zero, so every index gives null. The pointer leads into the
    // current machine's layers; fetch it again after a change of controller, since a new graph
    // brings new layers.
    return index >= 0 && index < layerCount() ? &machine()->layers[std::size_t(index)] : nullptr;
}

AnimatorStateInfo Animator::currentState(int layer) const {
    return findLayer(layer) ? findLayer(layer)->currentState() : AnimatorStateInfo();
}

bool Animator::isInTransition(int layer) const {
    return findLayer(layer) && findLayer(layer)->isInTransition();
}

int Animator::layerIndex(std::string_view name) const {
    for (int index = 0; index < layerCount(); ++index) {
        if (findLayer(index)->name() == name) return index;
    }
    return -1;
}

float Animator::layerWeight(int layer) const {
    return findLayer(layer) ? findLayer(layer)->weight : 0;
}

void Animator::setLayerWeight(int layer, float weight) {
    if (LayerPlayer* player = findLayer(layer)) player->weight = clamp01(weight);
}

std::vector<Ref<StateBehaviour>> Animator::allBehaviours() const {
    std::vector<Ref<StateBehaviour>> all;
    for (int index = 0; index < layerCount(); ++index)
        std::ranges::move(findLayer(index)->behaviours(), std::back_inserter(all));
    return all;
}

} // namespace tidelark
