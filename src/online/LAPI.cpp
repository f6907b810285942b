/*
 * Builds pay-center requests, owns them while they are in flight and sorts each finished one into
 * success or failure. CreateRequest adds the common fields and puts the request in `requests_`;
 * the caller adds its own parameters and handlers and sends it. Complete takes it out of the list,
 * judges the text, the HTTP status and the envelope in that order, and then runs the request's
 * handlers. A refusal may also raise a notice, which is counted so that callers can tell the
 * player was already informed.
 */
#include "online/LAPI.hpp"

#include <nlohmann/json.hpp>

#include "online/LTools.hpp"
#include "online/PayCenterState.hpp"
#include "platform/Log.hpp"

using platform::Log;

namespace {
constexpr int kNoticeError = 4004;

// The notice of a 4004 answer, when it has one.
std::optional<std::string> ErrorNotice(const nlohmann::json& answer) {
    if (!answer.contains("error") || !answer["error"].is_object()) return std::nullopt;
    const auto& error = answer["error"];
    if (LTools::GetInt(error, "error_code") != kNoticeError) return std::nullopt;
    auto message = LTools::GetString(error, "error_msg", 4096);
    if (!message || message->empty()) return std::nullopt;
    return message;
}
// What scripts see of the request's end: its path and outcome only.
void Record(const PayCenterRequest& request, const std::string& outcome) { payCenterState.lastRequest = request.Path() + ": " + outcome; }
}  // namespace

LAPI::LAPI(platform::HttpService& http, PayCenterSettings settings, std::string userId)
    : http_(http), settings_(std::move(settings)), userId_(std::move(userId)) {}

LAPI::~LAPI() { ClearAllRequest(); }

PayCenterRequest& LAPI::CreateRequest(const std::string& path, const std::string& method) {
    auto request = std::make_unique<PayCenterRequest>(*this, path, method);
    request->AddParam("nonce", LTools::GetRandomString());
    request->AddParam("timestamp", LTools::GetTimeStamp());
    request->AddParam("app_key", settings_.appKey);
    request->AddParam("app_user_id", userId_);
    requests_.push_back(std::move(request));
    // The list holds pointers, so this reference survives other requests coming and going; it ends
    // when Complete or ClearAllRequest drops this one.
    return *requests_.back();
}

void LAPI::ClearAllRequest() {
    for (auto& request : requests_) request->Clear();
    requests_.clear();
}

std::unique_ptr<PayCenterRequest> LAPI::Release(PayCenterRequest& request) {
    for (auto it = requests_.begin(); it != requests_.end(); ++it) {
        if (it->get() != &request) continue;
        // Ownership moves out before the erase, which would otherwise destroy the request that
        // Complete is still working on.
        std::unique_ptr<PayCenterRequest> owned = std::move(*it);
        requests_.erase(it);
        return owned;
    }
    return nullptr;
}

void LAPI::Complete(PayCenterRequest& request, long status, const std::string& text) {
    // Every end leaves the in-flight list, also an answer that is not JSON; the request lives on
    // until its handlers have run.
    const std::unique_ptr<PayCenterRequest> owned = Release(request);
    if (!LTools::IsJson(text)) {
        // Without an answer (status 0) the text is the transfer's error, not the pay center's.
        if (status == 0) {
            Log::Warning("pay center {}: no answer", request.Path());
        } else {
            Log::Warning("pay center {}: HTTP {}, the answer is not JSON", request.Path(), status);
        }
        Record(request, status == 0 ? "no answer" : "not JSON");
        request.Fail(PayCenterRequest::kNotJson, text);
        return;
    }
    const auto answer = nlohmann::json::parse(text);
    if (status != 200) {
        Log::Warning("pay center {}: HTTP {}", request.Path(), status);
        Record(request, "HTTP " + std::to_string(status));
        request.Fail(0, text);
        return;
    }
    // A missing or unreadable status counts as 0, the refusal that may carry a notice.
    const int envelope = LTools::GetInt(answer, "status").value_or(0);
    // A status of 1 without a "data" object falls through to the refusal below, but shows no
    // notice as the envelope is not 0.
    if (envelope == 1 && answer.contains("data") && answer["data"].is_object()) {
        Log::Info("pay center {}: done", request.Path());
        Record(request, "done");
        request.Succeed(answer["data"]);
        return;
    }
    Log::Warning("pay center {}: refused (status {})", request.Path(), envelope);
    Record(request, "refused");
    if (envelope == 0) {
        // The notice must come before Fail: DepositOrders compares NoticesShown in its failure
        // path, and a count raised later would make it add its own failure text.
        if (const auto notice = ErrorNotice(answer)) ShowNotice(PlainNotice(*notice));
    }
    request.Fail(0, text);
}

void LAPI::ShowNotice(const std::string& text) {
    // Counted even when no notice callback is set.
    ++noticesShown_;
    if (notice_) notice_(text);
}

std::string LAPI::PlainNotice(const std::string& message) {
    std::string plain;
    for (const char c : message) {
        const auto byte = static_cast<unsigned char>(c);
        // A run of control characters becomes one space and leading ones vanish: "\r\nNo\tcredit"
        // gives "No credit". Bytes from 0x80 up pass, as they belong to UTF-8 letters.
        if (byte < 0x20 || byte == 0x7f) {
            if (!plain.empty() && plain.back() != ' ') plain += ' ';
        } else {
            plain += c;
        }
    }
    if (plain.size() <= kNoticeLength) return plain;
    // Three bytes are kept for the dots, so the cut starts at 117. If a three-byte letter fills
    // bytes 115 to 117, the loop steps back to 115 and the result has 118 bytes.
    std::size_t cut = kNoticeLength - 3;
    // A cut inside a UTF-8 sequence would leave half a letter.
    while (cut > 0 && (static_cast<unsigned char>(plain[cut]) & 0xC0) == 0x80) --cut;
    return plain.substr(0, cut) + "...";
}
