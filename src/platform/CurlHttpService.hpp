#pragma once

#include <map>
#include <memory>

#include "platform/HttpService.hpp"

namespace platform {

/// HttpService over libcurl's multi interface: Poll does the transfers' pending work without
/// waiting on the network. TLS peers and host names are always verified.
class CurlHttpService final : public HttpService {
public:
    CurlHttpService();
    ~CurlHttpService() override;
    CurlHttpService(const CurlHttpService&) = delete;
    CurlHttpService& operator=(const CurlHttpService&) = delete;

    RequestId Start(const HttpRequest& request, Completion onDone) override;
    void Cancel(RequestId id) override;
    void Poll() override;
    std::size_t InFlight() const override { return transfers_.size(); }

private:
    struct Transfer;

    void Finish(Transfer& transfer, int curlResult);

    void* multi_;
    RequestId nextId_ = 1;
    std::map<RequestId, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace platform
