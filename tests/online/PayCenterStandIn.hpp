#pragma once

#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "online/TestCertificates.hpp"

namespace testsupport {

/// A pay center on 127.0.0.1 over HTTPS, for the tests: it takes order creations (POST
/// payments/paypal, JSON fields) and order queries (GET client/orders/query), checks every
/// request's signature with the shared secret, and answers in the pay center's envelope. Tests
/// script faults: HTTP errors, texts that are not JSON, notices, and a server that never answers.
class PayCenterStandIn final {
public:
    struct Received {
        std::string path;
        std::map<std::string, std::string> fields;
        bool signatureValid = false;
    };

    PayCenterStandIn(const TestCertificates& certificates, std::string appKey, std::string secret);
    ~PayCenterStandIn();
    PayCenterStandIn(const PayCenterStandIn&) = delete;
    PayCenterStandIn& operator=(const PayCenterStandIn&) = delete;

    /// "https://127.0.0.1:PORT/api/v1/".
    std::string BaseUrl() const;

    /// The next requests get these raw answers (status, body) instead of the normal ones.
    void AnswerNext(int status, const std::string& body);
    /// While set, requests are read and never answered.
    void Hang(bool hang) { hang_ = hang; }
    /// Holds the server between two connections until Resume(), so that a fork() meanwhile copies
    /// no lock its thread holds (the sanitizers' allocator is not fork-safe: a child forked while
    /// this thread allocated waited for that lock forever).
    void Pause();
    void Resume() { pauseAsked_ = false; }
    /// The player pays the order at the pay center (by its order_no).
    void Pay(const std::string& orderNo);
    /// While set, every new order is paid as soon as it is made (a player who pays at once).
    void PayAtOnce(bool pay) { payAtOnce_ = pay; }
    /// The pay center refuses the order.
    void Refuse(const std::string& orderNo);

    std::vector<Received> Requests() const;
    /// Orders created, by order_no, with their app_order_id.
    std::map<std::string, std::string> Orders() const;

private:
    void Serve();
    void Handle(int client);
    std::pair<int, std::string> Answer(const std::string& method, const std::string& target, const std::string& body);
    std::pair<int, std::string> Create(const std::map<std::string, std::string>& fields);
    std::pair<int, std::string> Query(const std::map<std::string, std::string>& fields);
    bool SignatureValid(const std::map<std::string, std::string>& fields) const;

    std::string appKey_;
    std::string secret_;
    void* context_ = nullptr;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<bool> hang_{false};
    std::atomic<bool> pauseAsked_{false};
    std::atomic<bool> paused_{false};
    std::atomic<bool> payAtOnce_{false};
    mutable std::mutex mutex_;
    std::deque<std::pair<int, std::string>> scripted_;
    std::vector<Received> requests_;
    std::map<std::string, std::string> orders_;  // order_no -> app_order_id
    std::map<std::string, std::string> states_;  // order_no -> "1" waiting, "3" paid, "4" refused
    std::vector<std::pair<void*, int>> held_;    // unanswered connections of a hanging server
    std::thread thread_;
};

}  // namespace testsupport
