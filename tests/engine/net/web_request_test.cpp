// Requests to the web: answered by a small server on this machine, refused by a port nobody
// listens on, and refused outright for anything that is not a web address.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/net/web_request.h"

namespace engine {
namespace {

// Listens on a free port of this machine and answers one request with `answer`.
class OneAnswerServer {
 public:
  explicit OneAnswerServer(std::string answer) {
    listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(at);
    if (::bind(listener, reinterpret_cast<sockaddr*>(&at), size) != 0 || ::listen(listener, 1) != 0) return;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&at), &size);
    port = ntohs(at.sin_port);
    worker = std::thread([this, answer = std::move(answer)] {
      int peer = ::accept(listener, nullptr, nullptr);
      if (peer < 0) return;
      std::string asked;
      char buffer[4096];
      while (asked.find("\r\n\r\n") == std::string::npos) {
        ssize_t n = ::recv(peer, buffer, sizeof(buffer), 0);
        if (n <= 0) break;
        asked.append(buffer, static_cast<size_t>(n));
      }
      request = asked;
      ::send(peer, answer.data(), answer.size(), MSG_NOSIGNAL);
      ::close(peer);
    });
  }
  ~OneAnswerServer() {
    ::shutdown(listener, SHUT_RDWR);
    if (worker.joinable()) worker.join();
    ::close(listener);
  }

  /// The request as it came, once answered.
  std::string Asked() {
    if (worker.joinable()) worker.join();
    return request;
  }

  int port = 0;

 private:
  int listener = -1;
  std::string request;
  std::thread worker;
};

bool Finish(WebRequest& r) {
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!r.Poll()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

WebRequest::Limits Quick() { return {.connectTimeout = 5.0, .totalTimeout = 5.0}; }

TEST(WebRequests, AreAnsweredByAServerAndFailWhereThereIsNone) {
  // The server is on this machine: a proxy set for the machine must not stand between.
  for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) ::unsetenv(name);
  {
    OneAnswerServer server("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello");
    ASSERT_NE(server.port, 0);
    auto r = WebRequest::Get("http://127.0.0.1:" + std::to_string(server.port) + "/file", Quick());
    ASSERT_TRUE(Finish(*r));
    EXPECT_EQ(r->result(), WebRequest::Result::Success) << r->error();
    EXPECT_EQ(r->bodyText(), "hello");
    std::string asked = server.Asked();
    EXPECT_EQ(asked.rfind("GET /file HTTP/1.1\r\n", 0), 0u) << asked;
  }
  {
    OneAnswerServer server("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    auto r = WebRequest::PostForm("http://127.0.0.1:" + std::to_string(server.port) + "/ask", "field", "value", Quick());
    ASSERT_TRUE(Finish(*r));
    EXPECT_EQ(r->result(), WebRequest::Result::ProtocolError);
    EXPECT_EQ(r->status(), 404);
    std::string asked = server.Asked();
    EXPECT_EQ(asked.rfind("POST /ask HTTP/1.1\r\n", 0), 0u) << asked;
  }
  int closedPort = 0;
  {
    OneAnswerServer gone("");  // takes a free port, then lets it go
    closedPort = gone.port;
  }
  auto refused = WebRequest::Get("http://127.0.0.1:" + std::to_string(closedPort) + "/", Quick());
  ASSERT_TRUE(Finish(*refused));
  EXPECT_EQ(refused->result(), WebRequest::Result::ConnectionError);
  EXPECT_FALSE(refused->error().empty());
  auto file = WebRequest::Get("file:///etc/passwd", Quick());
  EXPECT_TRUE(file->isDone());
  EXPECT_EQ(file->result(), WebRequest::Result::ConnectionError);
}

}  // namespace
}  // namespace engine
