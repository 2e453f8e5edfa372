/*
 * Carries a coroutine frame from each wait to the settling of its result. suspendOn gives the
 * awaited promise a Resumption that owns the frame: it resumes or stops the frame on settlement,
 * and destroys it if dropped before that. stop takes the Resumption back to end the wait early.
 */
#include "engine/async/coroutine_frame.h"

namespace tidelark {

struct CoroutineFrame::Resumption final : Continuation {
    CoroutineFrame* frame;

    explicit Resumption(CoroutineFrame* frame) : frame(frame) {}

    ~Resumption() override {
        // `frame` is null here once the frame was resumed or stopped, as release() cleared it.
        if (frame) release()->_handle.destroy();
    }

    void settled(PromiseState&) override {
        auto* const resumed = release();
        const auto* const object = resumed->_object.lifetime();
        // A routine needs its object alive, any other coroutine only needs it present. Without an
        // object it is never orphaned.
        const bool orphaned = object && !(resumed->_isRoutine ? object->alive : object->present);
        if (orphaned) resumed->stopSuspended();
        else resumed->_handle.resume();
    }

    CoroutineFrame* release() {
        frame->_awaited = nullptr;
        frame->_resumption = nullptr;
        return std::exchange(frame, nullptr);
    }
};

CoroutineFrame::CoroutineFrame(std::coroutine_handle<> handle, const Object* object, bool isRoutine)
    : _result(makeRef<PromiseState>()), _handle(handle), _object(object), _isRoutine(isRoutine) {
    _result->producer = this;
}

CoroutineFrame::~CoroutineFrame() {
    _result->producer = nullptr;
}

void CoroutineFrame::unhandled_exception() noexcept {
    _error = Error::current();
}

// The frame goes first, so that its guards have released what they hold when the waiters resume.
void CoroutineFrame::finish() {
    // destroy() frees this object, so what is used afterwards is moved into locals first.
    const auto result = _result;
    auto value = std::move(_value);
    auto error = std::move(_error);
    _handle.destroy();
    if (error) result->fail(std::move(error), ErrorSource::Task);
    else result->resolve(std::move(value));
}

void CoroutineFrame::suspendOn(Ref<PromiseState> awaited) {
    auto resumption = std::make_unique<Resumption>(this);
    _awaited = awaited.get();
    _resumption = resumption.get();
    awaited->add(std::move(resumption));
    // A stop() that came while the frame was running only set the flag; it takes effect here.
    if (_stopRequested) stop();
}

void CoroutineFrame::stop() {
    _stopRequested = true;
    if (!_resumption) return;

    // The awaited promise may be in the middle of freeing its waiters, this frame among them.
    if (!_awaited->lifetime()->present) return;
    const Ref<PromiseState> awaited = _awaited;
    const auto resumption = awaited->take(_resumption);
    // Otherwise `resumption` would destroy the frame a second time when it leaves scope.
    _resumption->release();
    // An awaited routine with no other waiters is stopped too; an ordinary task runs on.
    if (awaited->producer && awaited->producer->_isRoutine && !awaited->hasWaiters()) awaited->producer->stop();
    stopSuspended();
}

void CoroutineFrame::stopSuspended() {
    const auto result = _result;
    _handle.destroy();
    result->reject(Cancelled("The routine was stopped"));
}

} // namespace tidelark
