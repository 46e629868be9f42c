/*
 * Runs a real HTTP server on the local machine, on a thread of its own, and sends the engine's
 * requests to it. The constructor waits until the server runs, and each fetch steps frames until
 * its task ends.
 */
#include "engine/net/http.h"

#include <future>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "support/engine_test.h"

namespace cr {

class Http : public EngineTest {
protected:
    Http() {
        _host.AllowsRequests = true;
        _server.Get("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_param_value("text"), "text/plain");
        });
        // Holds its answer back until the test ends. The future is shared because the server keeps
        // its handlers as copyable functions.
        _server.Get("/silent", [ended = _testEnded.get_future().share()](const httplib::Request&, httplib::Response&) {
            ended.wait();
        });
        _address = Format("http://127.0.0.1:{0}", _server.bind_to_any_port("127.0.0.1"));
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) {
            std::this_thread::yield();
        }
    }
    ~Http() override {
        // Must come before the stop: the server thread ends only once its handlers have returned,
        // and /silent waits for this value, so the join would hang.
        _testEnded.set_value();
        _server.stop();
        _thread.join();
    }

    HttpResponse Fetch(std::string url, double timeoutSeconds = 20) {
        const Task<HttpResponse> task = HttpGet(std::move(url), Duration::FromSeconds(timeoutSeconds));
        while (task.IsRunning()) {
            Step();
        }
        return task.Result();
    }

    std::promise<void> _testEnded;
    httplib::Server _server;
    std::string _address;
    std::thread _thread;
};

TEST_F(Http, TellsTheKindsOfResultApart) {
    const HttpResponse answer = Fetch(_address + "/echo?text=two words");
    EXPECT_TRUE(answer.IsSuccess());
    EXPECT_EQ(answer.Body, "two words");

    const HttpResponse missing = Fetch(_address + "/missing");
    // An error sent by the server is told apart from getting no answer, be it through a timeout or
    // a host that allows no requests.
    EXPECT_EQ(missing.Result, HttpResult::ProtocolError);
    EXPECT_EQ(missing.Status, 404);

    const HttpResponse silence = Fetch(_address + "/silent", 0.05);
    EXPECT_EQ(silence.Result, HttpResult::ConnectionError);
    EXPECT_TRUE(silence.IsTimedOut);

    _host.AllowsRequests = false;
    EXPECT_EQ(Fetch(_address + "/echo").Result, HttpResult::ConnectionError);
}

TEST_F(Http, OnlyWebAddressesAreAccepted) {
    for (const char* url : {"", "http://", "file:///etc/hostname"}) {
        EXPECT_THROW(Fetch(url), std::invalid_argument) << url;
    }
}

}  // namespace cr
