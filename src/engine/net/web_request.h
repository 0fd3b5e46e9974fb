#pragma once
// One HTTP exchange that never blocks the game: it moves on each time it is polled, once a tick.
// Only http and https addresses are fetched, redirects included, with certificates checked.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class WebRequest {
 public:
  struct Limits {
    /// Seconds to connect.
    double connectTimeout = 10.0;
    /// Seconds for the whole exchange.
    double totalTimeout = 10.0;
    /// A transfer slower than this many bytes a second for lowSpeedTime seconds is given up.
    long lowSpeedBytes = 256;
    long lowSpeedTime = 15;
    size_t maxBodyBytes = 16u << 20;
  };

  enum class Result { InProgress, Success, ConnectionError, ProtocolError };

 private:
  struct Passkey {
    explicit Passkey() = default;
  };

 public:
  explicit WebRequest(Passkey);

  /// A multipart form POST with one text field.
  static std::unique_ptr<WebRequest> PostForm(std::string url, std::string fieldName, std::string value, Limits limits);
  static std::unique_ptr<WebRequest> Get(std::string url, Limits limits);
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  /// Moves the exchange on without waiting; true once it has ended.
  bool Poll();
  bool isDone() const { return state != Result::InProgress; }
  Result result() const { return state; }
  /// The HTTP status, 0 without an answer.
  long status() const { return httpStatus; }
  const std::string& error() const { return errorText; }
  const std::vector<uint8_t>& body() const { return received; }
  std::string bodyText() const { return std::string(received.begin(), received.end()); }
  /// 0 to 1 of the upload, respectively the download.
  float uploadProgress() const { return upProgress; }
  float downloadProgress() const { return downProgress; }

  /// True for an address we agree to fetch.
  static bool IsWebAddress(std::string_view url);

 private:
  struct Impl;
  static size_t Receive(char* data, size_t size, size_t count, void* self);
  static int Progress(void* self, int64_t downTotal, int64_t downNow, int64_t upTotal, int64_t upNow);

  std::unique_ptr<Impl> impl;
  Result state = Result::InProgress;
  long httpStatus = 0;
  std::string errorText;
  std::vector<uint8_t> received;
  size_t maxBody = 0;
  bool overLimit = false;
  float upProgress = 0.0f;
  float downProgress = 0.0f;
};

}  // namespace engine
