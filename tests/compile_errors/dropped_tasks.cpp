// Each case but `done` must be refused by the compiler; see tests/CMakeLists.txt.
#include "engine/async/promise.h"

namespace tidelark {

Task<> save() {
    co_return;
}

void leave() {
#if defined(CASE_call)
    save();
#elif defined(CASE_chain)
    save().then(noOwner, [] {});
#elif defined(CASE_promise)
    Promise<int>::resolved(1);
#elif defined(CASE_done)
    save().then(noOwner, [] {}).done();
#endif
}

} // namespace tidelark
