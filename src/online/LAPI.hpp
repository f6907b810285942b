#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>

#include "online/PayCenterRequest.hpp"
#include "online/PayCenterSettings.hpp"
#include "platform/HttpService.hpp"

/// The pay center's request layer: makes signed requests with the fields every call carries,
/// keeps those in flight, reads the answer envelope and shows the pay center's own notices.
class LAPI final {
public:
    using Notice = std::function<void(const std::string& text)>;

    /// The longest pay-center notice shown; a longer one is cut and ends in "...".
    static constexpr std::size_t kNoticeLength = 120;

    LAPI(platform::HttpService& http, PayCenterSettings settings, std::string userId);
    ~LAPI();
    LAPI(const LAPI&) = delete;
    LAPI& operator=(const LAPI&) = delete;

    /// A request with nonce, timestamp, app_key and app_user_id, registered as in flight.
    PayCenterRequest& CreateRequest(const std::string& path, const std::string& method);
    void ClearAllRequest();
    /// Moves the transfers on; called once per frame.
    void Update() { http_.Poll(); }
    std::size_t InFlight() const { return requests_.size(); }
    void SetNotice(Notice notice) { notice_ = std::move(notice); }
    void ShowNotice(const std::string& text);
    /// How many of the pay center's own notices were shown: a caller that failed after one has
    /// nothing more to tell the player.
    std::size_t NoticesShown() const { return noticesShown_; }

    const PayCenterSettings& Settings() const { return settings_; }
    platform::HttpService& Http() { return http_; }
    /// The end of a request: the answer (or the transfer's error) with its HTTP status.
    void Complete(PayCenterRequest& request, long status, const std::string& text);

    /// A pay-center message as plain text: control characters out, and at most kNoticeLength bytes.
    static std::string PlainNotice(const std::string& message);

private:
    std::unique_ptr<PayCenterRequest> Release(PayCenterRequest& request);

    platform::HttpService& http_;
    PayCenterSettings settings_;
    std::string userId_;
    std::list<std::unique_ptr<PayCenterRequest>> requests_;
    Notice notice_;
    std::size_t noticesShown_ = 0;
};
