#include "engine/describe/event.h"

#include "engine/async/waits.h"
#include "engine/describe/conversion.h"

namespace tidelark {
namespace {

void callWire(const EventWire& wire, const void* eventArgument) {
    if (!wire.target) return;
    const void* argument = wire.constant ? wire.constant.address() : eventArgument;
    if (wire.after <= 0) return callMethod(*wire.method, *wire.target, wire.argumentType, argument);

    const Type* parameter = wire.method->parameter;
    const RefBase kept = parameter ? convertValue(*wire.argumentType, argument, *parameter) : RefBase();
    realDelay(wire.after).then(wire.target, [target = wire.target, method = wire.method, kept] {
        callMethod(*method, *target, method->parameter, kept.address());
    });
}

} // namespace

void EventBase::callWires(const void* argument) const {
    for (size_t index = 0; index < wires.size(); ++index) runGuarded([&] { callWire(wires[index], argument); });
}

} // namespace tidelark
