#include "connection/transport/frame_queues.h"

#include "engine/async/waits.h"
#include "engine/async/workers.h"
#include "engine/json/serializer.h"
#include "engine/strings/utf8.h"
#include "platform/codec/base64.h"
#include "platform/codec/compression.h"

namespace tidelark {

static std::string toFrame(Json message) {
    std::string plain = message.toString();
    if (!message.contains("payload") || utf16Length(plain) <= SendQueue::MAX_OUTGOING_MESSAGE_LENGTH) return plain;
    message.set("payload", encodeBase64(compress(message["payload"].toString())));
    message.set("format", toJson(PayloadFormat::BASE64_GZIP));
    return message.toString();
}

void SendQueue::push(const Ref<TransportLayerMessage>& message) {
    Json json = toJson(message);
    // A worker costs a frame there and one back, more than a small message's own work. What the game sends is nearly
    // always small, and needs no compression.
    if (!_draining) {
        if (const std::string plain = json.toString(); plain.size() <= MAX_INLINE_LENGTH) return sendNow(plain);
    }
    _waiting.push_back(std::move(json));
    if (!_draining) drain().done();
}

void SendQueue::sendNow(const std::string& frame) {
    try {
        _sendFrame(frame);
    } catch (const std::exception&) {
        _onFailure(Error::current());
    }
}

void SendQueue::clear() {
    _waiting.clear();
    ++_clearCount;
}

Task<> SendQueue::drain() {
    _draining = true;
    while (!_waiting.empty()) {
        const int clearCount = _clearCount;
        try {
            const auto frames = co_await runOnWorker([messages = std::exchange(_waiting, {})]() mutable {
                std::vector<std::string> frames;
                frames.reserve(messages.size());
                for (Json& message : messages) frames.push_back(toFrame(std::move(message)));
                return frames;
            });
            for (const auto& frame : frames)
                if (clearCount == _clearCount) _sendFrame(frame);
        } catch (const Cancelled&) {
            throw;
        } catch (const std::exception&) {
            _onFailure(Error::current());
        }
    }
    _draining = false;
}

void ReceiveQueue::push(std::string frame) {
    if (!_draining && frame.size() <= SendQueue::MAX_INLINE_LENGTH) return handle(parse(frame));
    _waiting.push_back(std::move(frame));
    if (!_draining) drain().done();
}

void ReceiveQueue::pushClose() {
    _closeWaiting = true;
    if (!_draining) drain().done();
}

void ReceiveQueue::clear() {
    _waiting.clear();
    _closeWaiting = false;
    ++_clearCount;
}

ReceiveQueue::Parsed ReceiveQueue::parse(const std::string& frame) {
    try {
        auto document = Json::parse(frame);
        // Reading the envelope would copy its payload, which may hold thousands of rows: it is taken out first.
        Json payload;
        if (document.isObject())
            for (auto& member : document.members())
                if (member.name == "payload") std::swap(payload, member.value);
        auto message = fromJson<Ref<TransportLayerMessage>>(document);
        if (!message) throw JsonError("The frame holds no message");
        // The payload is taken apart as it is read, so that a command's result is moved, not copied.
        if (const auto envelope = as<EncapsulatedMessage>(message))
            envelope->applicationMessage = fromJson<Ref<ApplicationMessage>>(std::move(payload));
        return message;
    } catch (const std::exception&) {
        return Error::current();
    }
}

Task<> ReceiveQueue::drain() {
    _draining = true;
    while (!_waiting.empty()) {
        const int clearCount = _clearCount;
        const auto batch = co_await runOnWorker([frames = std::exchange(_waiting, {})] {
            std::vector<Parsed> batch;
            batch.reserve(frames.size());
            for (const auto& frame : frames) batch.push_back(parse(frame));
            return batch;
        });
        // Where the parse ran on this thread, in this frame, the messages wait for the next one: a board of thousands
        // of rows would otherwise be parsed and read in the same frame.
        if (workerMode() == WorkerMode::FrameBoundary) co_await nextFrame();
        for (const Parsed& parsed : batch)
            if (clearCount == _clearCount) handle(parsed);
    }
    _draining = false;
    if (std::exchange(_closeWaiting, false)) _handlers.onClosed();
}

void ReceiveQueue::handle(const Parsed& parsed) const {
    try {
        if (const Error* error = std::get_if<Error>(&parsed)) error->rethrow();
        _handlers.onMessage(std::get<0>(parsed));
    } catch (const std::exception&) {
        _handlers.onFailure(Error::current());
    }
}

} // namespace tidelark
