#include "app/input_lock/input_lock_manager.h"
#include "tools/drive/probe.h"

namespace tidelark {
namespace {

const Probe locks("locks", [] {
    return InputLockManager::instanceValid() ? InputLockManager::instance()->locks() : Probe::Values();
});

} // namespace
} // namespace tidelark
