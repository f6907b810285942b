#include "platform/ScriptedHttpService.hpp"

namespace platform {

HttpService::RequestId ScriptedHttpService::Start(const HttpRequest& request, Completion onDone) {
    sent_.push_back(request);
    const RequestId id = nextId_++;
    waiting_.emplace(id, std::move(onDone));
    return id;
}

void ScriptedHttpService::Poll() {
    if (waiting_.empty() || script_.empty()) return;
    auto oldest = waiting_.begin();
    Completion onDone = std::move(oldest->second);
    waiting_.erase(oldest);
    HttpResponse response = std::move(script_.front());
    script_.pop_front();
    if (onDone) onDone(response);
}

}  // namespace platform
