/*
 * Runs requests on one libcurl multi handle without blocking. Sending builds a Transfer and moves
 * bytes at once; libcurl's callbacks then store headers and body in that Transfer, and its result
 * is noted when libcurl reports it done. Callers hear nothing until pump(), which hands over the
 * stored body first and the completion last. A transfer stays in the client's map until just
 * before its completion runs.
 */
#include "platform/errors.h"
#include "platform/net/system_network.h"
#include "platform/net/url.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <charconv>
#include <map>

namespace tidelark {
namespace {

constexpr long MAX_REDIRECTS = 10;

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

/// One request. libcurl's callbacks only collect; the caller's run later, when libcurl may be entered again.
class Transfer {
public:
    Transfer(CURLM* multi, const HttpRequest& request, HttpCallbacks callbacks, const Path& caFile)
        : _multi(multi), _callbacks(std::move(callbacks)), _maxBodySize(request.maxBodySize) {
        // The handle comes from its member initialiser, which has already run here.
        if (!_handle) throw std::bad_alloc();
        setAddress(request.url, caFile);
        setContent(request);
        setTimeouts(request);
        setCollectors();
        curl_multi_add_handle(_multi, _handle.get());
    }
    ~Transfer() { curl_multi_remove_handle(_multi, _handle.get()); }
    // libcurl holds this object's address for its callbacks, so it must stay where it was built.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    static Transfer& of(CURL* handle) {
        char* transfer = nullptr;
        curl_easy_getinfo(handle, CURLINFO_PRIVATE, &transfer);
        return *reinterpret_cast<Transfer*>(transfer);
    }

    // CURLE_OK means that a whole response came, so a 404 is Finished too. An oversized body is
    // tested next, because libcurl reports it merely as a failed write.
    void finish(CURLcode code) {
        if (code == CURLE_OK) return end(HttpOutcome::Finished, {});
        if (_bodyTooLong) return end(HttpOutcome::Error, fmt::format("The response is over {} bytes", _maxBodySize));
        // libcurl has one code for both kinds of timeout; whether the connection was ever ready
        // tells them apart.
        const auto timedOut = _connected ? HttpOutcome::TimedOut : HttpOutcome::ConnectionTimedOut;
        end(code == CURLE_OPERATION_TIMEDOUT ? timedOut : HttpOutcome::Error,
            _errorText[0] ? _errorText : curl_easy_strerror(code));
    }

    // Drops what was collected but not delivered, and leaves the completion to the next pump. A
    // transfer that has finished but not yet been completed becomes Aborted as well.
    void abort() {
        _undelivered.clear();
        _beginningUndelivered = false;
        end(HttpOutcome::Aborted, "Request aborted");
    }

    // Hands over collected bytes in pieces: 600 KiB goes out as 256, 256 and 88 KiB. Each piece is
    // removed and counted before the callbacks run, so a pump from inside one cannot deliver it
    // again.
    void deliverBody() {
        if (std::exchange(_beginningUndelivered, false)) reportProgress();
        while (!_undelivered.empty()) {
            const std::string fragment = _undelivered.substr(0, HttpCallbacks::MAX_FRAGMENT_SIZE);
            _undelivered.erase(0, fragment.size());
            _delivered += std::ssize(fragment);
            reportProgress();
            // The progress callback may have aborted the request; the piece in hand is then
            // dropped.
            if (_response.outcome == HttpOutcome::Aborted) return;
            if (_callbacks.onFragment) _callbacks.onFragment(fragment);
            else _response.body += fragment;
        }
    }

    bool hasEnded() const { return _ended; }
    void deliverCompletion() const {
        if (_callbacks.onComplete) _callbacks.onComplete(_response);
    }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(_handle.get(), option, value);
    }

    void setAddress(const std::string& address, const Path& caFile) {
        // Parsed only to choose settings. The address goes to libcurl as given, and one that
        // starts as https may not be redirected to plain http.
        const auto url = Url::parse(address);
        set(CURLOPT_URL, address.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        set(CURLOPT_REDIR_PROTOCOLS_STR, url && url->scheme == "https" ? "https" : "http,https");
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        // This replaces the system's bundle file, but its certificate folder is still searched.
        if (!caFile.empty()) set(CURLOPT_CAINFO, caFile.c_str());
        if (url && url->isLoopback()) set(CURLOPT_PROXY, "");
    }

    void setContent(const HttpRequest& request) {
        // The list is released first because append returns the same head, which reset would
        // otherwise free.
        const auto addHeader = [this](const std::string& line) {
            _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
        };
        // "Name;" is how libcurl spells an empty value, and "Name:" a header that it must not add.
        for (const auto& [name, value] : request.headers)
            addHeader(value.empty() ? name + ";" : fmt::format("{}: {}", name, value));
        // Keeps libcurl from announcing a large body with "Expect: 100-continue" and waiting for
        // the server's go-ahead.
        addHeader("Expect:");
        set(CURLOPT_HTTPHEADER, _headers.get());
        // A range counts bytes of the encoded body, so no encoding is requested for one, nor over
        // the caller's own choice.
        if (!request.headers.get("Accept-Encoding") && !request.headers.get("Range")) set(CURLOPT_ACCEPT_ENCODING, "");
        // The size is set first: COPYPOSTFIELDS copies that many bytes at once, and without it
        // would stop at the first zero byte.
        if (request.method == HttpMethod::Post) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
            set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
    }

    // Seconds become whole milliseconds, so 20 gives 20000. The standstill check takes whole
    // seconds: 0.5 is cut to 0 and raised to 1, since 0 would switch the check off.
    void setTimeouts(const HttpRequest& request) {
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_CONNECTTIMEOUT_MS, long(request.connectTimeoutSeconds * 1000));
        set(CURLOPT_TIMEOUT_MS, long(request.timeoutSeconds * 1000));
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, std::max(long(request.standstillSeconds), 1L));
    }

    // Registers this object as the target of libcurl's callbacks. A proxy's reply to CONNECT is
    // suppressed, or its status line would be taken for the start of a response.
    void setCollectors() {
        set(CURLOPT_PRIVATE, this);
        set(CURLOPT_ERRORBUFFER, _errorText);
        set(CURLOPT_BUFFERSIZE, long(HttpCallbacks::MAX_FRAGMENT_SIZE));
        set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
        set(CURLOPT_PREREQFUNCTION, &noteConnected);
        set(CURLOPT_PREREQDATA, this);
        set(CURLOPT_HEADERFUNCTION, &collect<&Transfer::takeHeaderLine>);
        set(CURLOPT_HEADERDATA, this);
        set(CURLOPT_WRITEFUNCTION, &collect<&Transfer::takeBody>);
        set(CURLOPT_WRITEDATA, this);
    }

    // libcurl calls this when the connection is ready, TLS included, and before it sends the
    // request.
    static int noteConnected(void* transfer, char*, char*, int, int) {
        static_cast<Transfer*>(transfer)->_connected = true;
        return CURL_PREREQFUNC_OK;
    }

    // Adapts a member function to libcurl's C callback. No exception may pass through C code, so a
    // failure becomes an error value that ends the transfer.
    template <void (Transfer::*take)(std::string_view)>
    static std::size_t collect(char* data, std::size_t, std::size_t size, void* transfer) noexcept {
        try {
            (static_cast<Transfer*>(transfer)->*take)({data, size});
            return size;
        } catch (const std::exception&) {
            return CURL_WRITEFUNC_ERROR;
        }
    }

    // Receives one header line at a time. The blank line ends the head, and for a 2xx status makes
    // the first progress report due. A repeated field keeps its last value.
    void takeHeaderLine(std::string_view line) {
        line = trimmed(line);
        if (line.starts_with("HTTP/")) beginResponse(line);
        else if (line.empty()) _beginningUndelivered = isSuccess();
        else if (const auto colon = line.find(':'); colon != line.npos)
            _response.headers.set(std::string(line.substr(0, colon)), std::string(trimmed(line.substr(colon + 1))));
    }

    /// Each step of a redirect begins with a status line of its own: "HTTP/1.1 404 Not Found".
    void beginResponse(std::string_view statusLine) {
        // Drops the headers and body of an earlier redirect step, so that only the last response
        // remains.
        _response = {};
        // The example leaves "404 Not Found" here: from_chars reads 404 and stops, and the
        // remainder is the message. Without a space the rest is empty and the status stays zero.
        const auto rest = trimmed(statusLine.substr(std::min(statusLine.find(' '), statusLine.size())));
        const char* message = std::from_chars(rest.begin(), rest.end(), _response.status).ptr;
        _response.statusMessage = trimmed({message, rest.end()});
    }

    // A 2xx body waits for the pump; any other body goes straight into the response, without
    // progress or fragments.
    void takeBody(std::string_view bytes) {
        const bool heldWhole = !isSuccess() || !_callbacks.onFragment;
        // Counts the part already moved to the response as well as the waiting part. With a 32 MiB
        // limit, 30 delivered, 1 waiting and 2 arriving make 33 and fail.
        if (heldWhole && _response.body.size() + _undelivered.size() + bytes.size() > _maxBodySize) {
            _bodyTooLong = true;
            throw std::length_error("body too long");
        }
        (isSuccess() ? _undelivered : _response.body) += bytes;
    }
    bool isSuccess() const { return _response.status / 100 == 2; }

    void reportProgress() const {
        if (!_callbacks.onProgress) return;
        curl_off_t length = 0;
        curl_easy_getinfo(_handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // libcurl gives -1 for an unknown length.
        _callbacks.onProgress(_delivered, std::max<std::int64_t>(length, 0));
    }

    // Records the result and takes the handle out of the multi, so libcurl collects nothing more
    // for it. The caller learns of it at a pump.
    void end(HttpOutcome outcome, std::string error) {
        _response.outcome = outcome;
        _response.error = std::move(error);
        _ended = true;
        curl_multi_remove_handle(_multi, _handle.get());
    }

    CURLM* _multi;
    HttpCallbacks _callbacks;
    HttpResponse _response;
    std::size_t _maxBodySize;
    bool _bodyTooLong = false;
    std::string _undelivered;
    std::int64_t _delivered = 0;
    bool _beginningUndelivered = false;
    bool _connected = false;
    bool _ended = false;
    char _errorText[CURL_ERROR_SIZE] = {};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    // Declared after the header list and so destroyed before it, as libcurl may use the list until
    // the handle is cleaned up.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle{curl_easy_init(), curl_easy_cleanup};
};

class SystemHttpClient final : public HttpClient {
public:
    explicit SystemHttpClient(Path caFile) : _caFile(std::move(caFile)) {
        _multi = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr;
        if (!_multi) throw IoError("The HTTP client cannot start");
    }

    ~SystemHttpClient() override {
        // The transfers must leave the multi handle before it is cleaned up. Their completions do
        // not run.
        _transfers.clear();
        curl_multi_cleanup(_multi);
        curl_global_cleanup();
    }

    // The request leaves at once, so that the answer can come while the rest of the frame runs and draws, not a pump
    // later. Its callbacks still wait for the pump.
    HttpRequestId send(HttpRequest request, HttpCallbacks callbacks) override {
        // Incremented before use, so the first id is 1.
        _transfers[++_lastId] = std::make_shared<Transfer>(_multi, request, std::move(callbacks), _caFile);
        moveBytes();
        return _lastId;
    }

    void abort(HttpRequestId request) override {
        if (const auto entry = _transfers.find(request); entry != _transfers.end()) entry->second->abort();
    }

    void abortAll() override {
        for (const auto& [id, transfer] : _transfers) transfer->abort();
    }

    void pump() override {
        if (_transfers.empty()) return;
        moveBytes();
        // Over a copy: callbacks send, abort and even pump.
        for (const auto& [id, transfer] : std::map(_transfers)) {
            transfer->deliverBody();
            // Erased before the completion runs, so an abort from inside it finds nothing. When a
            // nested pump has already erased the entry, erase returns 0 and the completion is not
            // repeated.
            if (transfer->hasEnded() && _transfers.erase(id)) transfer->deliverCompletion();
        }
    }

private:
    void moveBytes() {
        int count = 0;
        curl_multi_perform(_multi, &count);
        // Both fields of the message are read before finish() removes the handle, which
        // invalidates the message.
        while (const CURLMsg* message = curl_multi_info_read(_multi, &count))
            if (message->msg == CURLMSG_DONE) Transfer::of(message->easy_handle).finish(message->data.result);
    }

    Path _caFile;
    CURLM* _multi = nullptr;
    std::map<HttpRequestId, std::shared_ptr<Transfer>> _transfers;
    HttpRequestId _lastId = 0;
};

} // namespace

std::unique_ptr<HttpClient> makeSystemHttpClient(const Path& caFile) {
    return std::make_unique<SystemHttpClient>(caFile);
}

} // namespace tidelark
