// The exceptions that every layer shares, and Error, which carries any of them through promises and reports.
#pragma once

#include <concepts>
#include <exception>
#include <stdexcept>
#include <string>

namespace tidelark {

/// A caught exception as a value. Copies share the one exception object.
class Error {
public:
    Error() = default;
    template <std::derived_from<std::exception> E>
    Error(E exception) : Error(std::make_exception_ptr(std::move(exception))) {}
    explicit Error(std::exception_ptr exception);

    /// The exception being handled. Unlike `Error(caught)`, it keeps the dynamic type.
    static Error current() { return Error(std::current_exception()); }

    explicit operator bool() const { return bool(_exception); }
    bool operator==(const Error& other) const { return _exception == other._exception; }

    template <class E>
    const E* as() const {
        return dynamic_cast<const E*>(_object);
    }
    template <class E>
    bool is() const {
        return as<E>() != nullptr;
    }

    std::string message() const;
    /// The exception's class name, without namespaces.
    std::string typeName() const;
    /// "Type: message", followed by each cause.
    std::string toString() const;
    [[noreturn]] void rethrow() const { std::rethrow_exception(_exception); }

private:
    std::exception_ptr _exception;
    const std::exception* _object = nullptr;
};

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message = {}, Error cause = {})
        : std::runtime_error(message), _cause(std::move(cause)) {}

    const Error& cause() const { return _cause; }

private:
    Error _cause;
};

/// An expected failure: the global handlers log it and the game goes on.
struct NonFatalException : Exception {
    using Exception::Exception;
};
/// Use of an empty reference or of a destroyed object.
struct NullReference : Exception {
    using Exception::Exception;
};
struct InvalidOperation : Exception {
    using Exception::Exception;
};
struct InvalidArgument : Exception {
    using Exception::Exception;
};
struct KeyNotFound : Exception {
    using Exception::Exception;
};
struct IoError : Exception {
    using Exception::Exception;
};

/// The name of a class as it is written in the source, without the project's namespace.
std::string readableTypeName(const std::type_info& type);

} // namespace tidelark
