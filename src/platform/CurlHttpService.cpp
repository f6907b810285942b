/*
 * Runs HTTP requests side by side on one thread of calls, with no waiting. Start prepares a
 * transfer and hands it to curl's multi handle, Poll moves the transfers along and gathers those
 * that ended, and Finish reports each to its handler. The map of transfers owns everything curl
 * points at, so an entry must leave the multi handle before it is erased. Nothing progresses
 * unless Poll is called repeatedly.
 */
#include "platform/CurlHttpService.hpp"

#include <cmath>
#include <stdexcept>
#include <vector>

#include <curl/curl.h>

namespace platform {

// Curl keeps raw pointers to the body, the received text, the error buffer, the header list and
// the Transfer itself. It is therefore held by unique_ptr, whose target stays put when the pointer
// moves into the map.
struct CurlHttpService::Transfer {
    RequestId id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    std::string received;
    char error[CURL_ERROR_SIZE] = {};
    Completion onDone;

    ~Transfer() {
        curl_slist_free_all(headers);
        curl_easy_cleanup(easy);
    }
};

namespace {
CURLM* Multi(void* handle) { return static_cast<CURLM*>(handle); }

// Curl may call this many times per response, so it appends. Returning any count other than the
// one offered would make curl abort the transfer.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

void Configure(CURL* easy, const HttpRequest& request, std::string& body, std::string& received, char* error) {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https,http");
    // Redirects are not followed, as CURLOPT_FOLLOWLOCATION is left off: a 3xx response reaches
    // the handler as it is. This limit would matter only if following were turned on.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, request.caFile.c_str());
    // Curl takes whole milliseconds, so 1.5 seconds becomes 1500. It reads 0 as no time limit.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::lround(request.timeoutSeconds * 1000)));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &received);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error);
    if (request.method == "POST") {
        // Curl does not copy POSTFIELDS, and the caller's request may be gone before Poll sends
        // it, so the Transfer keeps its own copy. The explicit size lets the body contain zero
        // bytes.
        body = request.body;
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
}
}  // namespace

CurlHttpService::CurlHttpService() {
    // curl's global set-up is reference-counted, so every service may ask for it.
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("libcurl cannot start");
    multi_ = curl_multi_init();
    if (!multi_) throw std::runtime_error("libcurl cannot start a transfer set");
}

CurlHttpService::~CurlHttpService() {
    // Transfers still running are dropped without calling their handlers. Each easy handle leaves
    // the multi handle before it is freed, and the multi handle goes before curl's global state.
    for (auto& [id, transfer] : transfers_) curl_multi_remove_handle(Multi(multi_), transfer->easy);
    transfers_.clear();
    curl_multi_cleanup(Multi(multi_));
    curl_global_cleanup();
}

HttpService::RequestId CurlHttpService::Start(const HttpRequest& request, Completion onDone) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = nextId_++;
    transfer->onDone = std::move(onDone);
    transfer->easy = curl_easy_init();
    if (!transfer->easy) throw std::runtime_error("libcurl cannot start a transfer");
    Configure(transfer->easy, request, transfer->body, transfer->received, transfer->error);
    for (const auto& [name, value] : request.headers) {
        transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    }
    curl_easy_setopt(transfer->easy, CURLOPT_HTTPHEADER, transfer->headers);
    curl_easy_setopt(transfer->easy, CURLOPT_PRIVATE, transfer.get());
    curl_multi_add_handle(Multi(multi_), transfer->easy);
    // The id is copied first because the next line moves the Transfer away.
    const RequestId id = transfer->id;
    transfers_.emplace(id, std::move(transfer));
    return id;
}

// The handler of a cancelled transfer is not called, and an unknown or finished id is ignored.
void CurlHttpService::Cancel(RequestId id) {
    auto found = transfers_.find(id);
    if (found == transfers_.end()) return;
    curl_multi_remove_handle(Multi(multi_), found->second->easy);
    transfers_.erase(found);
}

void CurlHttpService::Poll() {
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(Multi(multi_), &running);
    std::vector<std::pair<RequestId, CURLcode>> finished;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        char* owner = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
        // Ids are kept rather than pointers, since a handler run below may cancel, and so free,
        // another transfer in this list. The lookup by id then skips it.
        finished.emplace_back(reinterpret_cast<Transfer*>(owner)->id, message->data.result);
    }
    // Handlers run after the message list is read: a handler may start or cancel transfers.
    for (const auto& [id, result] : finished) {
        auto found = transfers_.find(id);
        if (found != transfers_.end()) Finish(*found->second, result);
    }
}

void CurlHttpService::Finish(Transfer& transfer, int curlResult) {
    HttpResponse response;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
    // Only transport failures set the error text; a 404 is CURLE_OK with its status. Curl's
    // detailed message is preferred, with its general one when the buffer is empty.
    if (curlResult != CURLE_OK) {
        response.error = transfer.error[0] ? transfer.error : curl_easy_strerror(static_cast<CURLcode>(curlResult));
    }
    response.body = std::move(transfer.received);
    // Erasing destroys the Transfer that the reference names, so all that is needed later is moved
    // or copied out first. The handler runs last, when this transfer no longer counts as in flight
    // and new ones can be started.
    Completion onDone = std::move(transfer.onDone);
    const RequestId id = transfer.id;
    curl_multi_remove_handle(Multi(multi_), transfer.easy);
    transfers_.erase(id);
    if (onDone) onDone(response);
}

}  // namespace platform
