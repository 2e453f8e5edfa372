#include "platform/phone/phone.h"

namespace tidelark {

/// Analytics calls never stop coming, so the record forgets the oldest.
static constexpr std::size_t MAX_RECORDED_CALLS = 4096;

Phone::~Phone() {
    // Newest first, and one at a time: a facility may use an older one while it shuts down.
    while (!_facilities.empty()) {
        const auto last = std::move(_facilities.back().second);
        _facilities.pop_back();
    }
}

PhoneFacility* Phone::find(std::type_index type) const {
    for (const auto& [key, facility] : _facilities)
        if (key == type) return facility.get();
    return nullptr;
}

PhoneFacility& Phone::put(std::type_index type, std::unique_ptr<PhoneFacility> facility) {
    std::erase_if(_facilities, [&](const auto& entry) { return entry.first == type; });
    return *_facilities.emplace_back(type, std::move(facility)).second;
}

void Phone::record(PhoneCall call) {
    if (_calls.size() == MAX_RECORDED_CALLS) _calls.pop_front();
    _calls.push_back(std::move(call));
}

std::vector<std::vector<std::string>> Phone::callsOf(std::string_view name) const {
    std::vector<std::vector<std::string>> found;
    for (const auto& call : _calls)
        if (call.name == name) found.push_back(call.arguments);
    return found;
}

void recordPhoneCall(std::string name, std::vector<std::string> arguments) {
    currentPhone().record({std::move(name), std::move(arguments)});
}

} // namespace tidelark
