/*
 * Holds open a listening TCP socket that is never accepted from, so a client of Port() connects
 * and then waits for a reply.
 */
#pragma once

#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace bench {

/// A loopback port that takes connections into its backlog and never answers them: a pay center
/// that hangs.
class SilentListener final {
public:
    SilentListener() : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
        // Zeroing leaves sin_port at 0, so bind takes a free port chosen by the system.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(socket_, 16) != 0) {
            // The destructor does not run when a constructor throws, so the socket is closed here.
            close(socket_);
            throw std::runtime_error("cannot listen on 127.0.0.1");
        }
        socklen_t length = sizeof address;
        // Reads back the port that bind chose, in network byte order.
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~SilentListener() { close(socket_); }
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    int Port() const { return port_; }

private:
    int socket_;
    int port_ = 0;
};

}  // namespace bench
