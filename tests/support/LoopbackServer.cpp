/*
 * Serves one fixed HTTP response over a loopback socket, so that tests can use a real connection.
 * The constructor listens and learns its port, then starts a thread that accepts clients one at a
 * time and hands each to Answer. The destructor ends that thread before it closes the socket the
 * two share.
 */
#include "support/LoopbackServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/scene/Log.h"

namespace test {
namespace {

void Answer(int client, const std::string& response) {
    std::string request;
    // Reads byte by byte up to the blank line that ends the headers, or until the client stops
    // sending.
    for (char byte; !request.ends_with("\r\n\r\n") && recv(client, &byte, 1, 0) == 1;) request += byte;
    // MSG_NOSIGNAL turns a client that has hung up into an error code instead of a SIGPIPE, which
    // would end the test program.
    send(client, response.data(), response.size(), MSG_NOSIGNAL);
    close(client);
}

}  // namespace

LoopbackServer::LoopbackServer(std::optional<std::string> body, int status) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    // Keeps HTTP clients that honour this variable from sending loopback requests through a proxy.
    setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The address leaves the port at 0, so bind picks a free one and getsockname reads it back.
    if (bind(_socket, generic, size) != 0 || listen(_socket, SOMAXCONN) != 0 ||
        getsockname(_socket, generic, &size) != 0) {
        engine::Fail("cannot listen on the loopback interface");
    }
    _port = ntohs(address.sin_port);
    // The kernel still completes connections into the listen queue, but without the thread nobody
    // reads them.
    if (!body) return;

    const std::string response =
        fmt::format("HTTP/1.1 {} \r\nContent-Length: {}\r\n\r\n{}", status, body->size(), *body);
    // The response is captured by value because the thread outlives this constructor.
    _thread = std::thread([this, response] {
        for (int client; (client = accept(_socket, nullptr, nullptr)) >= 0;) Answer(client, response);
    });
}

LoopbackServer::~LoopbackServer() {
    shutdown(_socket, SHUT_RDWR);  // wakes the accept
    if (_thread.joinable()) _thread.join();
    close(_socket);
}

std::string LoopbackServer::Url() const {
    return fmt::format("http://127.0.0.1:{}/config.json", _port);
}

}  // namespace test
