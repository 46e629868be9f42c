#pragma once

#include <string>
#include <thread>

#include <httplib.h>

namespace cr {

// A web server on this machine alone, which answers every GET through one handler, on threads of its own.
class LoopbackServer {
public:
    explicit LoopbackServer(httplib::Server::Handler handler) {
        _server.Get(".*", std::move(handler));
        Address = "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1"));
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) {
            std::this_thread::yield();
        }
    }
    ~LoopbackServer() {
        _server.stop();
        _thread.join();
    }

    std::string Address;

private:
    httplib::Server _server;
    std::thread _thread;
};

}  // namespace cr
