/*
 * Runs the calls that a template wired to an event: a wire with a live target and a matching
 * condition is delivered at once or after its delay, to a method, into a field or on to another
 * event.
 */
#include "engine/describe/event.h"

#include "engine/async/waits.h"
#include "engine/describe/conversion.h"
#include "engine/scene/component.h"

namespace tidelark {
namespace {

bool meetsCondition(const EventWire& wire, const void* argument) {
    const void* wanted = wire.condition.address();
    if (!wanted) return true;
    if (wire.conditionType->kind == TypeKind::String)
        return *static_cast<const std::string*>(argument) == *static_cast<const std::string*>(wanted);
    return wire.conditionType->readInteger(argument) == wire.conditionType->readInteger(wanted);
}

void deliver(const EventWire& wire, const void* argument) {
    if (wire.method) return callMethod(*wire.method, *wire.target, wire.argumentType, argument);
    const Ref<Object> target = wire.target.retain();
    const Type& type = *wire.field->type;
    // The field's offset counts from the start of the target's own class, so the address comes
    // from instanceOf and not from the Object pointer.
    void* const field = wire.field->in(Type::instanceOf(*target).address);
    if (type.kind == TypeKind::Event) return (*static_cast<Event<>*>(field))();
    copyValue(type, field, convertValue(*wire.argumentType, argument, type).address());
    if (const auto component = as<Component>(target)) component->onFieldsAnimated();
}

void callWire(const EventWire& wire, const void* eventArgument) {
    if (!wire.target || !meetsCondition(wire, eventArgument)) return;
    const void* argument = wire.constant ? wire.constant.address() : eventArgument;
    if (wire.after <= 0) return deliver(wire, argument);

    const Type* type = wire.argumentType;
    // The argument may live on the raiser's stack, as in Event::operator(), so a delayed call
    // carries a value of its own. A wire without an argument type carries none.
    const RefBase kept = type ? convertValue(*type, argument, *type) : RefBase();
    realDelay(wire.after).then(wire.target, [wire, kept] { deliver(wire, kept.address()); }).done();
}

} // namespace

void EventBase::callWires(const void* argument) const {
    for (size_t index = 0; index < wires.size(); ++index) runGuarded([&] { callWire(wires[index], argument); });
}

} // namespace tidelark
