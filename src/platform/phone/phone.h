// The phone's facilities and the vendors' SDKs. Each is a small interface in this folder that names its desktop form:
//
//     class Clipboard : public PhoneFacility {
//     public:
//         static std::unique_ptr<Clipboard> createDefault();
//         virtual std::string text() const = 0;
//     };
//
// The game calls `phone<Clipboard>().text()`; a test or a port swaps one with `platform().phone.replace`.
// A desktop form with nothing natural to do calls `recordPhoneCall`, and contacts nobody.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace tidelark {

class PhoneFacility {
public:
    virtual ~PhoneFacility() = default;
};

struct PhoneCall {
    /// "Facility.operation".
    std::string name;
    std::vector<std::string> arguments;
};

class Phone {
public:
    Phone() = default;
    ~Phone();
    Phone(const Phone&) = delete;
    Phone& operator=(const Phone&) = delete;

    /// Made on first use.
    template <class Facility>
    Facility& get() {
        PhoneFacility* facility = find(typeid(Facility));
        return static_cast<Facility&>(facility ? *facility : put(typeid(Facility), Facility::createDefault()));
    }

    /// From now on `Facility` is a `Form` made from the arguments.
    template <class Facility, std::derived_from<Facility> Form, class... Args>
    Form& replace(Args&&... args) {
        return static_cast<Form&>(put(typeid(Facility), std::make_unique<Form>(std::forward<Args>(args)...)));
    }

    void record(PhoneCall call);
    /// The latest calls, oldest first.
    const std::deque<PhoneCall>& calls() const { return _calls; }
    /// The arguments of each recorded call of that name.
    std::vector<std::vector<std::string>> callsOf(std::string_view name) const;

private:
    PhoneFacility* find(std::type_index type) const;
    PhoneFacility& put(std::type_index type, std::unique_ptr<PhoneFacility> facility);

    std::deque<PhoneCall> _calls;
    std::vector<std::pair<std::type_index, std::unique_ptr<PhoneFacility>>> _facilities;
};

/// The phone of the installed platform.
Phone& currentPhone();

template <class Facility>
Facility& phone() {
    return currentPhone().get<Facility>();
}

void recordPhoneCall(std::string name, std::vector<std::string> arguments = {});

} // namespace tidelark
