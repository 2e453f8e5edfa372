/*
 * Wraps a caught exception as a value that can be described later, by its class name, its message
 * and the chain of its causes.
 */
#include "platform/errors.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <memory>

namespace tidelark {

Error::Error(std::exception_ptr exception) : _exception(std::move(exception)) {
    if (!_exception) return;
    try {
        std::rethrow_exception(_exception);
    } catch (const std::exception& object) {
        // The pointer outlasts this block because `_exception` keeps the object alive. Anything
        // not derived from `std::exception` leaves it null and reads as "unknown error".
        _object = &object;
    } catch (...) {
        _object = nullptr;
    }
}

std::string Error::message() const {
    if (_object) return _object->what();
    return _exception ? "unknown error" : "";
}

std::string Error::typeName() const {
    return _object ? readableTypeName(typeid(*_object)) : "Error";
}

std::string Error::toString() const {
    auto text = fmt::format("{}: {}", typeName(), message());
    // Each cause adds its own causes in turn, so the text runs from the outermost failure inwards.
    if (const auto* exception = as<Exception>(); exception && exception->cause())
        text += ", caused by " + exception->cause().toString();
    return text;
}

std::string readableTypeName(const std::type_info& type) {
    // The demangled text comes from `malloc`, hence `free`. It is null on failure, and the raw
    // name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    for (const std::string_view scope : {"tidelark::", "(anonymous namespace)::"})
        for (auto at = name.find(scope); at != std::string::npos; at = name.find(scope, at))
            name.erase(at, scope.size());
    return name;
}

} // namespace tidelark
