#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// One HTTP exchange to start: the address already carries its query text.
struct HttpRequest {
    std::string method = "GET";  ///< "GET" or "POST"
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;  ///< sent with POST
    double timeoutSeconds = 30;
    /// A CA bundle to trust instead of the system's certificates; empty for the system's.
    std::string caFile;
};

/// How an exchange ended. `error` is empty when the server answered (whatever its status).
struct HttpResponse {
    long status = 0;
    std::string error;
    std::string body;

    bool Answered() const { return error.empty(); }
};

/// Web requests that never block a frame: Start hands the exchange over and returns at once, and
/// the game loop calls Poll each frame, which moves every transfer on and runs the completion
/// handlers of the finished ones on the caller's thread.
class HttpService {
public:
    using RequestId = std::uint64_t;
    using Completion = std::function<void(const HttpResponse&)>;

    virtual ~HttpService() = default;
    virtual RequestId Start(const HttpRequest& request, Completion onDone) = 0;
    /// Stops a transfer; its handler never runs. An id already finished is ignored.
    virtual void Cancel(RequestId id) = 0;
    virtual void Poll() = 0;
    virtual std::size_t InFlight() const = 0;
};

}  // namespace platform
