/*
 * Carries one call to the pay center from its fields to its outcome. Send signs the fields, builds
 * the HTTP request and starts the transfer; Transferred then either sends again or passes the
 * result to LAPI::Complete. Succeed and Fail run the handlers in the order they were added.
 * Fields, headers and handlers must be added before Send to count for the first transfer.
 */
#include "online/PayCenterRequest.hpp"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "online/LAPI.hpp"
#include "online/LTools.hpp"
#include "online/PayCenterState.hpp"
#include "platform/Crypto.hpp"
#include "platform/Log.hpp"

using platform::Crypto;
using platform::Log;

PayCenterRequest::PayCenterRequest(LAPI& api, std::string path, std::string method)
    : api_(api), path_(std::move(path)), method_(std::move(method)) {}

// The transfer's callback holds a bare `this`, so a transfer still running must be cancelled
// before the object goes.
PayCenterRequest::~PayCenterRequest() { Clear(); }

std::string PayCenterRequest::Signature(const std::map<std::string, std::string>& fields, const std::string& secret) {
    std::string signedText;
    // The map's order is the signing order. Fields b="" and a="1" sign as
    // Base64(a)Base64(1)&Base64(b)& followed by the secret.
    for (const auto& [name, value] : fields) {
        signedText += Crypto::Base64(name);
        if (!value.empty()) signedText += Crypto::Base64(value);
        signedText += '&';
    }
    signedText += secret;
    return Crypto::Md5Hex(signedText);
}

void PayCenterRequest::Send(double timeoutSeconds) {
    timeoutSeconds_ = timeoutSeconds;
    Refresh();
    platform::HttpRequest request = Build();
    // Checked on the finished address, because a path that starts with "http" replaces the base
    // URL. A refused address ends the call with status 0 and uses no retries.
    if (!api_.Settings().AllowsAddress(request.url)) {
        api_.Complete(*this, 0, "the pay center address is not https");
        return;
    }
    payCenterState.lastRequest = path_ + ": sent";
    transfer_ = api_.Http().Start(request, [this](const platform::HttpResponse& response) { Transferred(response); });
}

void PayCenterRequest::Clear() {
    if (transfer_) api_.Http().Cancel(*transfer_);
    transfer_.reset();
}

void PayCenterRequest::Refresh() {
    // The old signature is not a field to sign, and a repeated nonce or an old time stamp would
    // make the pay center refuse the retry.
    forms_.erase("signature");
    // The first send keeps whatever nonce and time stamp the caller added; only later sends
    // replace them.
    if (sent_) {
        forms_["nonce"] = LTools::GetRandomString();
        forms_["timestamp"] = std::to_string(LTools::GetTimeStamp());
    }
    sent_ = true;
    // Signed last, so that the signature covers the fresh nonce and time stamp.
    forms_["signature"] = Signature(forms_, api_.Settings().appSecret);
}

platform::HttpRequest PayCenterRequest::Build() const {
    platform::HttpRequest request;
    request.url = path_.starts_with("http") ? path_ : api_.Settings().baseUrl + path_;
    request.timeoutSeconds = timeoutSeconds_;
    request.caFile = api_.Settings().caFile;
    for (const auto& header : headers_) request.headers.push_back(header);
    std::string method = method_;
    std::transform(method.begin(), method.end(), method.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    request.method = method;
    if (method == "GET") {
        std::string query;
        for (const auto& [name, value] : forms_) {
            query += (query.empty() ? "?" : "&") + Crypto::PercentEncode(name) + "=" + Crypto::PercentEncode(value);
        }
        request.url += query;
    } else {
        request.headers.emplace_back("Content-Type", "application/json");
        // Values are strings in the map, so numbers go out as JSON texts, such as "5", the same
        // characters that were signed.
        request.body = nlohmann::json(forms_).dump();
    }
    return request;
}

void PayCenterRequest::Transferred(const platform::HttpResponse& response) {
    transfer_.reset();
    if (!response.Answered()) Log::Warning("pay center {}: no answer ({})", path_, response.error);
    // An empty body counts as a failure even with a good status, since there is no answer to read.
    const bool failed = !response.Answered() || response.status >= 400 || response.body.empty();
    // With the default of 3 retries, up to four transfers run, each started as soon as the one
    // before fails. The count is not refilled by Send.
    if (failed && retryRemain_ > 0) {
        --retryRemain_;
        Send(timeoutSeconds_);
        return;
    }
    api_.Complete(*this, response.status, response.Answered() ? response.body : response.error);
}

void PayCenterRequest::Succeed(const nlohmann::json& data) const {
    for (const auto& handler : successHandlers_) handler(data);
}

void PayCenterRequest::Fail(int code, const std::string& text) const {
    for (const auto& handler : failureHandlers_) handler(code, text);
}
