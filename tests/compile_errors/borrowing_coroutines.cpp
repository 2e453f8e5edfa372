// Each case must be refused by the compiler; see tests/CMakeLists.txt.
#include "engine/async/promise.h"

namespace tidelark {

#if defined(CASE_reference)
Task<> greet(const std::string& name) {
    co_return;
}
#elif defined(CASE_view)
struct Greeter : Object {
    Task<> greet(std::string_view name) { co_return; }
};
#elif defined(CASE_lambda)
const auto greet = [name = std::string()]() -> Task<> { co_return; };
#endif

} // namespace tidelark
