/*
 * Passes each consent call to a static method of a Java wrapper class and brings the wrapper's
 * answers back to C++ listeners. A call that awaits an answer first stores its listener in a slot,
 * then hands Java a shared callback proxy; when the proxy fires, the name of the Java method
 * decides which slot is notified. One facade holds the slots, the proxy and the flag that Setup
 * raises, and with a Java side present, calls made before Setup are logged and dropped. The
 * getters take the same path and convert the returned Java value.
 */
#include "analytics/consent/vaskin_engine.h"

#include "engine/describe/describe.h"
#include "engine/object/containers.h"
#include "platform/log.h"
#include "platform/phone/sdk/java_bridge.h"

#include <mutex>

namespace tidelark {

DESCRIBE_ENUM(PrivacyOptionsRequirementStatus, Unknown, NotRequired, Required);

namespace {

// Resolved by name at run time, so this text must follow the Java class if that is renamed or
// moved.
constexpr auto WRAPPER_CLASS = "com.tarsel.vaskin.engine.VaskinWrapper";

/// Set on the main thread and called on the SDK's.
template <class Listener>
class ListenerSlot {
public:
    explicit ListenerSlot(const char* kind) : _kind(kind) {}

    // The replaced listener may be destroyed right here, under the lock, so its destructor must
    // not use this slot: the mutex is not recursive.
    void set(std::shared_ptr<Listener> listener) {
        const std::scoped_lock lock(_mutex);
        _listener = std::move(listener);
    }

    // Works on its own shared copy of the listener, taken under the lock but called after the lock
    // is gone. So a listener may start a new request from inside its callback without a deadlock,
    // and one that is replaced meanwhile stays alive until its call returns.
    template <class Method, class... Args>
    void forward(const char* notice, Method method, const Args&... args) {
        if (const auto listener = get()) std::invoke(method, *listener, args...);
        else logWarning("Could not forward {} callback - {} listener is null", notice, _kind);
    }

    // Java passes the error code first and the error text second.
    void forwardFailure(const char* notice, const JavaArguments& arguments) {
        forward(notice, &Listener::OnFailure, fromJava<int>(arguments.at(0)), fromJava<std::string>(arguments.at(1)));
    }

private:
    std::shared_ptr<Listener> get() {
        const std::scoped_lock lock(_mutex);
        return _listener;
    }

    // Only the pointer is kept, so the text must outlive the slot, as a literal does.
    const char* _kind;
    std::mutex _mutex;
    std::shared_ptr<Listener> _listener;
};

struct Listeners {
    // The names must equal those of the Java callback's methods; any other name is ignored without
    // a log. For example, "onManageConsentFinished" with the argument true ends as
    // OnConsentFinished(true) on the manage listener.
    void receive(std::string_view method, const JavaArguments& arguments) {
        // One member pointer serves both the request and the manage slot, since both hold the same
        // listener interface.
        constexpr auto finished = &IConsentResultListener::OnConsentFinished;
        if (method == "onConsentDialogLoaded") loadListener.forward("load", &IConsentLoadListener::OnConsentLoaded);
        else if (method == "onConsentDialogFailed") loadListener.forwardFailure("load failure", arguments);
        else if (method == "onRequestConsentFinished")
            requestListener.forward("request finished", finished, fromJava<bool>(arguments.at(0)));
        else if (method == "onRequestConsentFailed") requestListener.forwardFailure("request failed", arguments);
        else if (method == "onManageConsentFinished")
            manageListener.forward("manage consent finished", finished, fromJava<bool>(arguments.at(0)));
        else if (method == "onManageConsentFailed") manageListener.forwardFailure("manage consent failed", arguments);
    }

    ListenerSlot<IConsentLoadListener> loadListener{"load"};
    ListenerSlot<IConsentResultListener> requestListener{"request"};
    ListenerSlot<IConsentResultListener> manageListener{"manage"};
};

class VaskinSdkFacade : public PhoneFacility {
public:
    // Returns a usable object even without Java; `exists` is then false and `call` gives back an
    // empty value.
    static std::unique_ptr<VaskinSdkFacade> createDefault() {
        auto facade = std::make_unique<VaskinSdkFacade>();
        if (!facade->exists)
            logError("The typename for the Vaskin SDK Facade is null - failed to build Vaskin SDK Facade");
        return facade;
    }

    /// `action` completes "Could not ...".
    JavaValue call(const char* action, const char* method, JavaArguments arguments = {}) const {
        // Tested before the activity, so a platform without Java does not log an error on every
        // call.
        if (!exists) return {};
        if (!hasActivity) {
            logError("Could not {} - activity is null", action);
            return {};
        }
        // The wrapper's methods take the activity as their first parameter: a geography of 1
        // arrives as (activity, 1).
        arguments.insert(arguments.begin(), JavaActivity());
        return phone<JavaBridge>().callStatic(WRAPPER_CLASS, method, arguments);
    }

    // The log does not end the read; `call` does its own check and returns the empty value.
    JavaValue read(const char* title, const char* action, const char* method) const {
        if (!exists) logInfo("Vaskin SDK Facade was null while trying to access {}.", title);
        return call(action, method);
    }

    const bool exists = phone<JavaBridge>().available();
    bool hasActivity = false;
    // Must stay above `callback`, whose initialiser copies this pointer: members are initialised
    // in the order of their declaration.
    const std::shared_ptr<Listeners> listeners = std::make_shared<Listeners>();
    // The bound function shares ownership of the listeners, so they live as long as the proxy
    // does.
    const std::shared_ptr<JavaProxy> callback = std::make_shared<JavaProxy>(
        JavaProxy{"com.tarsel.vaskin.engine.EngineConsentCallback", std::bind_front(&Listeners::receive, listeners)});
};

VaskinSdkFacade& facade() {
    return phone<VaskinSdkFacade>();
}

} // namespace

void VaskinEngine::Setup(bool underAgeOfConsent) {
    if (!facade().exists) return;
    // Raised only when Java exists and never lowered; `call` refuses to work until then.
    facade().hasActivity = true;
    // Goes straight to the bridge, because `call` would insert the activity before the age flag.
    phone<JavaBridge>().callStatic(WRAPPER_CLASS, "setup", {underAgeOfConsent});
}

void VaskinEngine::LoadConsent(std::shared_ptr<IConsentLoadListener> loadListener) {
    // Stored before the Java call, since the answer may come on another thread before that call
    // returns.
    facade().listeners->loadListener.set(std::move(loadListener));
    facade().call("load consent", "loadConsent", {facade().callback});
}

void VaskinEngine::RequestConsentIfRequired(std::shared_ptr<IConsentResultListener> resultListener) {
    facade().listeners->requestListener.set(std::move(resultListener));
    facade().call("request consent", "requestConsentIfRequired", {facade().callback});
}

void VaskinEngine::ManageConsent(std::shared_ptr<IConsentResultListener> resultListener) {
    facade().listeners->manageListener.set(std::move(resultListener));
    facade().call("manage consent", "manageConsent", {facade().callback});
}

void VaskinEngine::SetTestDeviceGeography(int geography) {
    facade().call("set test device geography", "setTestDeviceGeography", {geography});
}

void VaskinEngine::SetTestDeviceAdvertisingIdentifiers(std::vector<std::string> identifiers) {
    facade().call("set test device advertising identifiers", "setTestDeviceAdvertisingIdentifiers",
                  {std::move(identifiers)});
}

bool VaskinEngine::GetConsentValue() {
    // The flag is tested first, so asking before Setup gives a plain false and logs no error.
    return facade().hasActivity && fromJava<bool>(facade().call("get consent value", "getConsentValue"));
}

PrivacyOptionsRequirementStatus VaskinEngine::GetPrivacyOptionsRequirementStatus() {
    // The cast relies on the enumerators' order matching Java's numbers: 0 is Unknown, 1
    // NotRequired, 2 Required. Reordering the enum would change the meaning of the answers.
    return PrivacyOptionsRequirementStatus(
        fromJava<int>(facade().read("Privacy Options Requirement Status", "get privacy options requirement status",
                                    "getPrivacyOptionsRequirementStatus")));
}

ConsentStatus VaskinEngine::GetConsentStatus() {
    // Also cast by position, where 3 means Obtained.
    return ConsentStatus(fromJava<int>(facade().read("Consent Status", "get consent status", "getConsentStatus")));
}

std::string VaskinEngine::GetEncodedTCString() {
    return fromJava<std::string>(facade().read("encoded TC string", "get consent string", "getEncodedTCString"));
}

ConsentMode VaskinEngine::GetConsentMode() {
    const auto flags =
        fromJava<std::map<std::string, int>>(facade().read("Consent Mode", "get consent mode", "getConsentMode"));
    // Only the number 1 counts as granted; a 2, for instance, gives false.
    const auto granted = [&](const char* key) { return valueOr(flags, key) == 1; };
    // Filled by position, so this order must follow ConsentMode's members.
    return {granted("analyticsStorage"), granted("adStorage"), granted("adUserData"), granted("adPersonalization")};
}

} // namespace tidelark
