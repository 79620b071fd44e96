#pragma once

#include <optional>
#include <string>
#include <thread>

namespace test {

/// A real HTTP server on a free port of this machine, with one answer to every request.
class LoopbackServer {
public:
    /// Without a body it takes connections and never answers.
    explicit LoopbackServer(std::optional<std::string> body, int status = 200);
    ~LoopbackServer();

    std::string Url() const;

private:
    int _socket;
    int _port = 0;
    std::thread _thread;
};

}  // namespace test
