#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/HttpService.hpp"

class LAPI;

/// One signed call to the pay center. Send builds the request from the fields each time, so a
/// retry carries a fresh nonce, a fresh time stamp and a signature over exactly those fields.
class PayCenterRequest final {
public:
    using SuccessHandler = std::function<void(const nlohmann::json& data)>;
    using FailureHandler = std::function<void(int code, const std::string& text)>;

    /// Code given to the failure handlers when the answer is not a JSON object.
    static constexpr int kNotJson = 1000;

    PayCenterRequest(LAPI& api, std::string path, std::string method);
    ~PayCenterRequest();
    PayCenterRequest(const PayCenterRequest&) = delete;
    PayCenterRequest& operator=(const PayCenterRequest&) = delete;

    void AddParam(const std::string& name, const std::string& value) { forms_[name] = value; }
    void AddParam(const std::string& name, std::int64_t value) { forms_[name] = std::to_string(value); }
    void SetHeader(const std::string& name, const std::string& value) { headers_[name] = value; }
    void AddSuccessedHandler(SuccessHandler handler) { successHandlers_.push_back(std::move(handler)); }
    void AddFailedHandler(FailureHandler handler) { failureHandlers_.push_back(std::move(handler)); }
    void SetRetryTime(int retries) { retryRemain_ = retries; }
    void Send(double timeoutSeconds);
    /// Stops the transfer; no handler runs.
    void Clear();

    const std::string& Path() const { return path_; }
    const std::map<std::string, std::string>& Forms() const { return forms_; }
    void Succeed(const nlohmann::json& data) const;
    void Fail(int code, const std::string& text) const;

    /// The signature of these fields: the MD5 (lowercase hex) of, for every name in byte order,
    /// Base64(name), Base64(value) when the value is not empty, and "&"; then the secret.
    static std::string Signature(const std::map<std::string, std::string>& fields, const std::string& secret);

private:
    void Refresh();
    platform::HttpRequest Build() const;
    void Transferred(const platform::HttpResponse& response);

    LAPI& api_;
    std::string path_;
    std::string method_;
    std::map<std::string, std::string> forms_;  // ordered by byte comparison of the names
    std::map<std::string, std::string> headers_;
    std::vector<SuccessHandler> successHandlers_;
    std::vector<FailureHandler> failureHandlers_;
    int retryRemain_ = 3;
    double timeoutSeconds_ = 30;
    bool sent_ = false;
    std::optional<platform::HttpService::RequestId> transfer_;
};
