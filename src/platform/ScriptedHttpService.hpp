#pragma once

#include <deque>
#include <map>

#include "platform/HttpService.hpp"

namespace platform {

/// An HttpService without a network, for tests: it keeps every request it was given, and Poll
/// answers the oldest waiting one with the next scripted response (none scripted: it waits).
class ScriptedHttpService final : public HttpService {
public:
    void Answer(HttpResponse response) { script_.push_back(std::move(response)); }

    RequestId Start(const HttpRequest& request, Completion onDone) override;
    void Cancel(RequestId id) override { waiting_.erase(id); }
    void Poll() override;
    std::size_t InFlight() const override { return waiting_.size(); }

    /// Every request started, oldest first.
    const std::deque<HttpRequest>& Sent() const { return sent_; }

private:
    RequestId nextId_ = 1;
    std::deque<HttpRequest> sent_;
    std::deque<HttpResponse> script_;
    std::map<RequestId, Completion> waiting_;
};

}  // namespace platform
