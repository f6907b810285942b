/*
 * Plays the pay center for the tests: a small HTTPS server on a loopback port, run by a single
 * thread. Serve accepts a connection, Handle reads its request and writes the reply, and Answer
 * picks that reply from the scripted answers or from the orders kept in memory. The test's thread
 * changes and reads the same state through the public methods, under mutex_, while flags steer
 * hanging, pausing and stopping. Signatures are computed here with OpenSSL directly and not with
 * the client's code, so a mistake there can't cancel itself out.
 */
#include "online/PayCenterStandIn.hpp"

#include <array>
#include <chrono>
#include <csignal>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace testsupport {

namespace {
SSL_CTX* Context(void* context) { return static_cast<SSL_CTX*>(context); }

std::string Base64(const std::string& bytes) {
    // Four characters for each three bytes begun, plus the zero byte EVP_EncodeBlock adds: 6 bytes
    // give 4 * (8 / 3) + 1 = 9.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                                        static_cast<int>(bytes.size()));
    // Cuts off that zero byte, which would otherwise end up in the signed text.
    out.resize(static_cast<std::size_t>(written));
    return out;
}

std::string Md5(const std::string& text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_md5(), nullptr);
    std::string hex;
    // Two hex digits and the closing zero; "%02x" keeps the leading zero of small bytes, so the
    // text is always twice the digest's length.
    char pair[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}

std::string PercentDecode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A "%" without two characters after it is copied as it stands. A plus isn't turned into a
        // space, which fits a client that writes spaces as %20.
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::map<std::string, std::string> QueryFields(const std::string& query) {
    std::map<std::string, std::string> fields;
    std::size_t start = 0;
    while (start < query.size()) {
        std::size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        // Split first and decoded afterwards, so that an encoded "&" or "=" inside a value doesn't
        // cut it: A%20B%26c stays one value, "A B&c".
        const std::string pair = query.substr(start, end - start);
        const std::size_t equals = pair.find('=');
        // Without "=" the search gives npos, so the whole pair becomes the name and the value
        // stays empty.
        fields[PercentDecode(pair.substr(0, equals))] = equals == std::string::npos ? "" : PercentDecode(pair.substr(equals + 1));
        start = end + 1;
    }
    return fields;
}

// The shape of an accepted answer: status 1 with the payload under `data`, the counterpart of
// Refusal's status 0 with `error`.
std::string Envelope(const nlohmann::json& data) { return nlohmann::json{{"status", 1}, {"data", data}}.dump(); }

std::string Refusal(int code, const std::string& message) {
    return nlohmann::json{{"status", 0}, {"error", {{"error_code", code}, {"error_msg", message}}}}.dump();
}

// Reads one request: the head, then as many body bytes as Content-Length gives.
bool ReadRequest(SSL* ssl, std::string& head, std::string& body) {
    std::string data;
    char buffer[4096];
    // One read may bring just part of the head, or split the blank line itself, so the search runs
    // over all that has come so far.
    while (data.find("\r\n\r\n") == std::string::npos) {
        const int read = SSL_read(ssl, buffer, sizeof buffer);
        // Zero or less means the client closed, the connection failed or the receive timeout ran
        // out; the request is then given up.
        if (read <= 0) return false;
        data.append(buffer, static_cast<std::size_t>(read));
    }
    const std::size_t end = data.find("\r\n\r\n");
    head = data.substr(0, end);
    // The last read may already hold the start of the body, which must not be lost.
    body = data.substr(end + 4);
    std::size_t length = 0;
    const std::size_t at = head.find("Content-Length: ");
    // 16 is the length of "Content-Length: ". A request without that header, such as a GET, has
    // length 0 and reads no body.
    if (at != std::string::npos) length = std::stoul(head.substr(at + 16));
    while (body.size() < length) {
        const int read = SSL_read(ssl, buffer, sizeof buffer);
        if (read <= 0) return false;
        body.append(buffer, static_cast<std::size_t>(read));
    }
    return true;
}
}  // namespace

PayCenterStandIn::PayCenterStandIn(const TestCertificates& certificates, std::string appKey, std::string secret)
    : appKey_(std::move(appKey)), secret_(std::move(secret)) {
    // A client that hangs up before the answer is written must not end the test process.
    std::signal(SIGPIPE, SIG_IGN);
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    context_ = context;
    if (SSL_CTX_use_certificate_file(context, certificates.serverCertificate.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_use_PrivateKey_file(context, certificates.serverKey.c_str(), SSL_FILETYPE_PEM) != 1) {
        throw std::runtime_error("the stand-in cannot load its certificate");
    }
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one, so tests running side by side don't collide;
    // getsockname below finds out which it was.
    address.sin_port = 0;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 16) != 0) {
        throw std::runtime_error("the stand-in cannot listen on 127.0.0.1");
    }
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started last, since Serve uses the listener and the TLS context from its first round on.
    thread_ = std::thread([this] { Serve(); });
}

PayCenterStandIn::~PayCenterStandIn() {
    // The flag has to come before the join, or the thread would never end. After the join nobody
    // else touches held_, so the loop below needs no lock.
    stop_ = true;
    thread_.join();
    for (auto& [ssl, client] : held_) {
        SSL_free(static_cast<SSL*>(ssl));
        // SSL_free doesn't close a descriptor given by SSL_set_fd, so the socket is closed
        // separately.
        close(client);
    }
    close(listener_);
    SSL_CTX_free(Context(context_));
}

// Ends with a slash because the settings demand it and the operation's path is joined to it.
// Answer compares against the same /api/v1/ prefix.
std::string PayCenterStandIn::BaseUrl() const { return "https://127.0.0.1:" + std::to_string(port_) + "/api/v1/"; }

void PayCenterStandIn::AnswerNext(int status, const std::string& body) {
    std::lock_guard lock(mutex_);
    // A queue: each scripted answer serves one request, in the order given, and afterwards the
    // normal logic is back.
    scripted_.emplace_back(status, body);
}

void PayCenterStandIn::Pay(const std::string& orderNo) {
    std::lock_guard lock(mutex_);
    // The state text that the client reads as paid; it shows from the next query on.
    states_[orderNo] = "3";
}

void PayCenterStandIn::Refuse(const std::string& orderNo) {
    std::lock_guard lock(mutex_);
    states_[orderNo] = "4";
}

std::vector<PayCenterStandIn::Received> PayCenterStandIn::Requests() const {
    std::lock_guard lock(mutex_);
    // Gives a copy made under the lock, so a test can walk through it while the server goes on
    // noting requests.
    return requests_;
}

std::map<std::string, std::string> PayCenterStandIn::Orders() const {
    std::lock_guard lock(mutex_);
    return orders_;
}

void PayCenterStandIn::Pause() {
    // Asking isn't enough: the call waits until the serving thread confirms. At that point the
    // thread is between connections and holds no lock, which matters for a fork, as the child gets
    // a copy of the mutex but not of the thread.
    pauseAsked_ = true;
    while (!paused_ && !stop_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void PayCenterStandIn::Serve() {
    while (!stop_) {
        paused_ = pauseAsked_.load();
        if (paused_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        pollfd waiting{listener_, POLLIN, 0};
        // Waits at most 20 ms, so that stop_ and a pause are noticed even when no client comes.
        if (poll(&waiting, 1, 20) <= 0) continue;
        const int client = accept(listener_, nullptr, nullptr);
        // Handled on this thread, one after the other: a slow client delays the next one and also
        // a pause or the end.
        if (client >= 0) Handle(client);
    }
}

void PayCenterStandIn::Handle(int client) {
    // Two seconds without data end a read, so a silent client can't keep the destructor waiting in
    // its join.
    timeval limit{2, 0};
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    SSL* ssl = SSL_new(Context(context_));
    SSL_set_fd(ssl, client);
    std::string head;
    std::string body;
    // A client that does not trust the certificate ends the handshake; that is its answer.
    if (SSL_accept(ssl) != 1 || !ReadRequest(ssl, head, body)) {
        // A failed handshake leaves entries in this thread's OpenSSL error queue, which would
        // otherwise carry over to the next connection.
        ERR_clear_error();
        SSL_free(ssl);
        close(client);
        return;
    }
    if (hang_) {
        // Kept open unanswered, since closing would tell the client at once that the try had
        // failed and it would never reach its timeout. Such a request isn't noted in requests_
        // either.
        held_.emplace_back(ssl, client);
        return;
    }
    const std::string requestLine = head.substr(0, head.find("\r\n"));
    const std::size_t firstSpace = requestLine.find(' ');
    const std::string method = requestLine.substr(0, firstSpace);
    // The part between the first and the last space: "GET /a?b HTTP/1.1" gives "/a?b".
    const std::string target = requestLine.substr(firstSpace + 1, requestLine.rfind(' ') - firstSpace - 1);
    const auto [status, answer] = Answer(method, target, body);
    // The reason text after the code is a filler. The length and "Connection: close" tell the
    // client where the answer ends and that the next request needs a new connection.
    const std::string response = "HTTP/1.1 " + std::to_string(status) +
                                 " X\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(answer.size()) +
                                 "\r\nConnection: close\r\n\r\n" + answer;
    SSL_write(ssl, response.data(), static_cast<int>(response.size()));
    SSL_shutdown(ssl);
    SSL_free(ssl);
    close(client);
}

std::pair<int, std::string> PayCenterStandIn::Answer(const std::string& method, const std::string& target, const std::string& body) {
    const std::size_t question = target.find('?');
    const std::string path = target.substr(0, question);
    std::map<std::string, std::string> fields;
    if (method == "GET" && question != std::string::npos) fields = QueryFields(target.substr(question + 1));
    if (method == "POST") {
        // With exceptions off, a broken body gives a value that is no object. The fields then stay
        // empty and the request is refused for its missing signature.
        const auto json = nlohmann::json::parse(body, nullptr, false);
        if (json.is_object()) {
            // A value that isn't a text is taken as its JSON form, 5 as "5", so that all fields
            // can be signed and compared as texts.
            for (const auto& [name, value] : json.items()) fields[name] = value.is_string() ? value.get<std::string>() : value.dump();
        }
    }
    // Held to the end, also for Create and Query, which use the shared maps without a lock of
    // their own.
    std::lock_guard lock(mutex_);
    // Noted before anything is decided, so scripted and refused requests count as well, with the
    // verdict on their signature.
    requests_.push_back({path, fields, SignatureValid(fields)});
    // Scripted answers go ahead of all checks; an order creation answered this way leaves no order
    // behind.
    if (!scripted_.empty()) {
        auto scripted = scripted_.front();
        scripted_.pop_front();
        return scripted;
    }
    // Refusals of this kind travel with HTTP 200; the client has to find them in the body's
    // status.
    if (!requests_.back().signatureValid) return {200, Refusal(4003, "signature mismatch")};
    if (fields["app_key"] != appKey_) return {200, Refusal(4002, "unknown application")};
    if (method == "POST" && path == "/api/v1/payments/paypal") return Create(fields);
    if (method == "GET" && path == "/api/v1/client/orders/query") return Query(fields);
    return {404, Refusal(4040, "no such operation")};
}

std::pair<int, std::string> PayCenterStandIn::Create(const std::map<std::string, std::string>& fields) {
    // Orders are never removed, so counting them gives unused numbers: PC1, PC2 and so on.
    const std::string orderNo = "PC" + std::to_string(orders_.size() + 1);
    orders_[orderNo] = fields.at("app_order_id");
    states_[orderNo] = payAtOnce_ ? "3" : "1";
    // The game's order number is sent back because the client refuses a creation answer that names
    // another order.
    return {200, Envelope({{"app_order_id", fields.at("app_order_id")},
                           {"order_no", orderNo},
                           {"step", "webview"},
                           {"url", BaseUrl() + "pay/" + orderNo},
                           {"monitor", {{"sub_string", {"/paid", "/cancelled"}}}}})};
}

std::pair<int, std::string> PayCenterStandIn::Query(const std::map<std::string, std::string>& fields) {
    const auto found = fields.find("order_no");
    // Checked before the lookup below, as indexing the map would quietly create an order without a
    // state.
    if (found == fields.end() || !states_.contains(found->second)) return {200, Refusal(4041, "no such order")};
    return {200, Envelope({{"order_no", found->second}, {"status", states_[found->second]}})};
}

bool PayCenterStandIn::SignatureValid(const std::map<std::string, std::string>& fields) const {
    const auto signature = fields.find("signature");
    if (signature == fields.end()) return false;
    std::string text;
    // The map already walks the names in byte order, which is the order the signature needs.
    for (const auto& [name, value] : fields) {
        if (name == "signature") continue;
        // An empty value adds nothing, but its name and the "&" stay.
        text += Base64(name) + (value.empty() ? "" : Base64(value)) + "&";
    }
    // The secret follows the last "&" directly, with no separator after it.
    return Md5(text + secret_) == signature->second;
}

}  // namespace testsupport
