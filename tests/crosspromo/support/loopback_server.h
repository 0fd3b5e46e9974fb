/*
 * Serves one connection at a time on a worker thread: accept, read the request, record it, ask the
 * handler, send the answer and close. The handler therefore runs on the worker, and whatever it
 * shares with the test needs its own protection. Waiting is done in polls of 20 ms so that the
 * worker notices the stop flag, and the destructor relies on that to join it.
 */
#pragma once
// A small HTTP server on the loopback interface, in the test process: it answers each request
// with whatever the test's handler returns, and keeps what it was sent.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace crosspromo::testing {

struct HttpRequest {
  std::string method;
  std::string path;
  // Everything before the blank line, the request line included.
  std::string headers;
  std::string body;
};

/// What to send back: raw bytes, nothing at all (the line stays open), or a closed line.
struct HttpAnswer {
  // A default answer is Send with no bytes, which the client sees as a line closed without a
  // reply.
  enum class Kind { Send, Silent, Hangup } kind = Kind::Send;
  std::string bytes;

  // Each extra header must bring its own line end, because the blank line follows directly. The
  // length is taken from the body, so an answer with a wrong length has to be built through the
  // bytes field.
  static HttpAnswer Status(int code, std::string body, std::string extraHeaders = {}) {
    std::string head = "HTTP/1.1 " + std::to_string(code) + " X\r\nContent-Length: " + std::to_string(body.size()) +
                       "\r\nConnection: close\r\n" + extraHeaders + "\r\n";
    return {Kind::Send, head + body};
  }
  static HttpAnswer Ok(std::string body) { return Status(200, std::move(body)); }
};

class LoopbackServer {
 public:
  explicit LoopbackServer(std::function<HttpAnswer(const HttpRequest&)> handler) : handler(std::move(handler)) {
    listener = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    // The port stays 0, so the system picks a free one, and getsockname below reads back which.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(listener, 8);
    socklen_t len = sizeof a;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len);
    portNumber = ntohs(a.sin_port);
    // Started last, when the socket is listening and the members declared after the thread, such
    // as the mutex, already exist.
    worker = std::thread([this] { Serve(); });
  }
  ~LoopbackServer() {
    // The worker must have ended before the held lines and the listener are closed, since it uses
    // both without a lock.
    stop = true;
    worker.join();
    for (int fd : held) ::close(fd);
    ::close(listener);
  }

  int port() const { return portNumber; }
  std::string host() const { return "127.0.0.1:" + std::to_string(portNumber); }
  std::string Address(const std::string& path) const { return "http://" + host() + path; }
  std::vector<HttpRequest> requests() {
    // Returns a copy, as the worker may append to the list at any moment.
    std::lock_guard lock(mutex);
    return seen;
  }

  /// A port on which nothing listens.
  static int ClosedPort() {
    // The socket is bound to get a free port number but closed without listening, so a connection
    // there is refused.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);
    return ntohs(a.sin_port);
  }

 private:
  void Serve() {
    while (!stop) {
      pollfd p{listener, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      int fd = ::accept(listener, nullptr, nullptr);
      if (fd < 0) continue;
      HttpRequest r;
      // A request that breaks off or goes quiet is dropped, neither recorded nor shown to the
      // handler.
      if (!Read(fd, r)) {
        ::close(fd);
        continue;
      }
      {
        // The lock ends before the handler is called, so a handler may itself call requests() and
        // will find the current one in it.
        std::lock_guard lock(mutex);
        seen.push_back(r);
      }
      HttpAnswer answer = handler(r);
      if (answer.kind == HttpAnswer::Kind::Silent) {
        // Left open until the destructor, so the client has to end the wait by its own timeout.
        held.push_back(fd);
        continue;
      }
      if (answer.kind == HttpAnswer::Kind::Send) {
        size_t sent = 0;
        // One send may take just part of the bytes. MSG_NOSIGNAL turns a client that has gone into
        // an error here; a signal would end the test process.
        while (sent < answer.bytes.size()) {
          ssize_t n = ::send(fd, answer.bytes.data() + sent, answer.bytes.size() - sent, MSG_NOSIGNAL);
          if (n <= 0) break;
          sent += static_cast<size_t>(n);
        }
      }
      ::shutdown(fd, SHUT_RDWR);
      ::close(fd);
    }
  }

  bool Read(int fd, HttpRequest& r) {
    std::string data;
    char buf[4096];
    size_t headEnd = std::string::npos;
    size_t want = 0;
    // Only quiet polls are counted, and 200 of them at 20 ms allow about four seconds of silence
    // in all.
    for (int waited = 0; waited < 200 && !stop;) {
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) {
        ++waited;
        continue;
      }
      ssize_t n = ::recv(fd, buf, sizeof buf, 0);
      if (n <= 0) return false;
      data.append(buf, static_cast<size_t>(n));
      if (headEnd == std::string::npos && (headEnd = data.find("\r\n\r\n")) != std::string::npos) {
        r.headers = data.substr(0, headEnd);
        auto cl = Lower(r.headers).find("content-length:");
        // 15 is the length of "content-length:". Lowering the case keeps positions, so the index
        // also fits the original text. Without the header the body is taken as empty.
        want = cl == std::string::npos ? 0 : std::stoul(r.headers.substr(cl + 15));
        // Such a client holds its body back until it gets this interim reply.
        if (Lower(r.headers).find("expect: 100-continue") != std::string::npos) {
          ::send(fd, "HTTP/1.1 100 Continue\r\n\r\n", 25, MSG_NOSIGNAL);
        }
      }
      // The 4 is the blank line's "\r\n\r\n": with the head ending at 100 and a body of 5, 109
      // bytes are needed.
      if (headEnd != std::string::npos && data.size() >= headEnd + 4 + want) {
        r.body = data.substr(headEnd + 4, want);
        auto sp = r.headers.find(' ');
        r.method = r.headers.substr(0, sp);
        // For "GET /icons HTTP/1.1" the spaces are at 3 and 10, so the path is the 6 characters
        // from 4.
        r.path = r.headers.substr(sp + 1, r.headers.find(' ', sp + 1) - sp - 1);
        return true;
      }
    }
    return false;
  }

  static std::string Lower(std::string s) {
    // tolower is undefined for negative values, hence the cast.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  }

  std::function<HttpAnswer(const HttpRequest&)> handler;
  int listener = -1;
  int portNumber = 0;
  std::atomic<bool> stop{false};
  std::thread worker;
  std::mutex mutex;
  std::vector<HttpRequest> seen;
  // Used by the worker, and by the destructor after the join, so it needs no lock.
  std::vector<int> held;
};

}  // namespace crosspromo::testing
