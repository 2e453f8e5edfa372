// Static calls to the Java side of a phone, and the application's shared preferences there. A desktop has neither.
#pragma once

#include "platform/phone/phone.h"

#include <functional>
#include <map>
#include <variant>

namespace tidelark {

/// Stands for the application's current activity.
struct JavaActivity {};
struct JavaProxy;

/// A map of texts becomes a java.util.HashMap; std::monostate is null.
using JavaValue = std::variant<std::monostate, bool, int, float, double, std::string, std::vector<std::string>,
                               std::map<std::string, std::string>, std::map<std::string, int>, JavaActivity,
                               std::shared_ptr<JavaProxy>>;
using JavaArguments = std::vector<JavaValue>;

/// Implements a Java interface. Java calls it on threads of its own.
struct JavaProxy {
    std::string interfaceName;
    std::function<void(std::string_view method, const JavaArguments&)> invoke;
};

/// The value as a T, or an empty T when Java gave something else.
template <class T>
T fromJava(const JavaValue& value) {
    const T* typed = std::get_if<T>(&value);
    return typed ? *typed : T{};
}

class JavaBridge : public PhoneFacility {
public:
    static std::unique_ptr<JavaBridge> createDefault() { return std::make_unique<JavaBridge>(); }

    virtual bool available() const { return false; }

    virtual JavaValue callStatic(const std::string& className, const std::string& method, const JavaArguments&) {
        recordPhoneCall("Java.callStatic", {className, method});
        return {};
    }
};

/// The file that is named after the package, followed by "_preferences". On a desktop it stays empty.
class SharedPreferences : public PhoneFacility {
public:
    static std::unique_ptr<SharedPreferences> createDefault() { return std::make_unique<SharedPreferences>(); }

    virtual int getInt(const std::string& /*key*/, int fallback) const { return fallback; }
    virtual std::string getString(const std::string& /*key*/, const std::string& fallback) const { return fallback; }
    virtual void putInt(const std::string& key, int value) { putString(key, std::to_string(value)); }
    virtual void putString(const std::string& key, const std::string& value) {
        recordPhoneCall("SharedPreferences.put", {key, value});
    }
};

} // namespace tidelark
