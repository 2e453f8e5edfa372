/*
 * Plays HTTP against a server in the same process, without sockets. Sending only queues a
 * transfer; pumping asks the server once the simulated latency has passed, then hands over the
 * body piece by piece and completes the transfer. Faults in the reply, such as a cut or a stall,
 * are acted out along the way. Callbacks run inside the pump and may call back into the client,
 * which is why transfers are shared, marked busy and looked up again.
 */
#include "server/fronts/in_process_server.h"

#include <map>

namespace tidelark::server {
namespace {

/// Each pump moves a request on by one step: the answer's head, or one fragment of its body.
class InProcessHttpClient final : public HttpClient {
public:
    explicit InProcessHttpClient(InProcessServer& host) : _host(host) {}

    HttpRequestId send(HttpRequest request, HttpCallbacks callbacks) override {
        // Ids start at 1, so 0 is not given to a request.
        const auto id = ++_lastId;
        _transfers[id] = std::make_shared<Transfer>(id, std::move(request), std::move(callbacks), now());
        return id;
    }

    void abort(HttpRequestId id) override {
        // Only marks the transfer; its onComplete comes from a later pump, with the outcome
        // Aborted. An id that has finished is ignored.
        if (const auto found = _transfers.find(id); found != _transfers.end()) found->second->aborted = true;
    }

    void abortAll() override {
        for (const auto& [id, transfer] : _transfers) transfer->aborted = true;
    }

    void pump() override {
        // Callbacks may send, abort and pump.
        for (const auto& [id, transfer] : Transfers(_transfers)) {
            // The loop runs over a snapshot that keeps transfers alive after they are erased. A
            // transfer may have been finished by a nested pump, or be the one whose callback is
            // pumping now.
            if (!_transfers.contains(id) || transfer->busy) continue;
            const BusyScope busy(*transfer);
            advance(*transfer);
        }
    }

private:
    struct Transfer {
        HttpRequestId id;
        HttpRequest request;
        HttpCallbacks callbacks;
        double sentAt;
        /// When the last bytes arrived, or the request was sent.
        double movedAt = sentAt;
        std::optional<HttpReply> reply;
        HttpResponse response;
        std::size_t received = 0;
        bool aborted = false;
        bool busy = false;
    };
    using Transfers = std::map<HttpRequestId, std::shared_ptr<Transfer>>;

    struct BusyScope {
        Transfer& transfer;
        explicit BusyScope(Transfer& transfer) : transfer(transfer) { transfer.busy = true; }
        // Clears the mark even when a callback throws, or the transfer would be skipped from then
        // on.
        ~BusyScope() { transfer.busy = false; }
    };

    InProcessServer& _host;
    Transfers _transfers;
    HttpRequestId _lastId = 0;

    double now() const { return _host.clock().monotonicSeconds(); }

    void advance(Transfer& transfer) {
        const double age = now() - transfer.sentAt;
        if (transfer.aborted) return finish(transfer, HttpOutcome::Aborted, "Aborted");
        // Counts the way there and back at once: with a latency of 0.05 s, the server is asked no
        // sooner than 0.1 s after sending.
        if (age < 2 * _host.latencySeconds) return;
        if (!transfer.reply) return ask(transfer);
        // The server is looked up on each step, so killing it breaks transfers under way.
        if (!_host.reachableServer()) return finish(transfer, HttpOutcome::Error, "Connection reset");
        if (!standsStill(transfer)) return receiveFragment(transfer);

        // A transfer reaches this point only while it stands still. A timeout of 0 means no limit
        // on the total time; the standstill limit applies regardless.
        const double limit = transfer.request.timeoutSeconds;
        if ((limit > 0 && age >= limit) || now() - transfer.movedAt >= transfer.request.standstillSeconds)
            finish(transfer, HttpOutcome::TimedOut, "Timed out");
    }

    static bool standsStill(const Transfer& transfer) {
        // With a body of 1,000 bytes and `stallAfter` 400, it stands still from byte 400 on. A
        // `stallAfter` of 1,000 or more has no effect.
        const auto& reply = *transfer.reply;
        return reply.stalled ||
               (reply.stallAfter && transfer.received >= *reply.stallAfter && transfer.received < reply.bodySize());
    }

    void ask(Transfer& transfer) {
        auto* server = _host.reachableServer();
        if (!server) return finish(transfer, HttpOutcome::Error, "Connection refused");
        auto call = callFor(transfer.request.url, transfer.request.headers);
        call.method = transfer.request.method;
        call.body = transfer.request.body;
        call.source = _host.sourceAddress;

        const auto& reply = transfer.reply.emplace(server->handleHttp(call));
        // No head has arrived, so nothing is reported and the transfer waits for its timeout.
        if (reply.stalled) return;
        transfer.response = {.status = reply.status, .headers = reply.headers};
        reportProgress(transfer);
    }

    void receiveFragment(Transfer& transfer) {
        const auto& reply = *transfer.reply;
        // Where the bytes end: the smallest of cut, stall and body size. A body of 1,000 bytes cut
        // after 300 gives 300, and reaching it ends in an error because 300 is less than 1,000.
        const auto arriving = std::min(
            {reply.cutAfter.value_or(reply.bodySize()), reply.stallAfter.value_or(reply.bodySize()), reply.bodySize()});
        std::string fragment;
        try {
            fragment = reply.bodyPart(transfer.received,
                                      std::min(HttpCallbacks::MAX_FRAGMENT_SIZE, arriving - transfer.received));
        } catch (const IoError& error) {
            return finish(transfer, HttpOutcome::Error, error.what());
        }
        transfer.received += fragment.size();
        if (!fragment.empty()) {
            transfer.movedAt = now();
            deliver(transfer, fragment);
        }

        // A stalled transfer has also received all that will arrive, so it must be kept back here
        // or it would count as cut short. One aborted by a callback is finished by a later pump.
        if (transfer.aborted || transfer.received < arriving || standsStill(transfer)) return;
        if (arriving < reply.bodySize()) finish(transfer, HttpOutcome::Error, "The response was cut short");
        else finish(transfer, HttpOutcome::Finished, {});
    }

    static void deliver(Transfer& transfer, std::string_view fragment) {
        reportProgress(transfer);
        // The progress callback may just have aborted the transfer; it then gets no more data.
        if (transfer.aborted) return;
        // The body of a failed status is collected in the response, so a receiver of fragments
        // does not mistake an error text for the content.
        if (transfer.response.succeeded() && transfer.callbacks.onFragment) transfer.callbacks.onFragment(fragment);
        else transfer.response.body += fragment;
    }

    static void reportProgress(const Transfer& transfer) {
        if (transfer.response.succeeded() && transfer.callbacks.onProgress)
            transfer.callbacks.onProgress(std::int64_t(transfer.received), std::int64_t(transfer.reply->bodySize()));
    }

    void finish(Transfer& transfer, HttpOutcome outcome, std::string error) {
        // Erased before onComplete runs, so that a callback that aborts or pumps no longer finds
        // this transfer.
        _transfers.erase(transfer.id);
        transfer.response.outcome = outcome;
        transfer.response.error = std::move(error);
        if (transfer.callbacks.onComplete) transfer.callbacks.onComplete(transfer.response);
    }
};

} // namespace

std::unique_ptr<HttpClient> InProcessServer::makeHttpClient() {
    return std::make_unique<InProcessHttpClient>(*this);
}

} // namespace tidelark::server
