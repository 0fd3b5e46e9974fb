#include "engine/net/web_request.h"

#include <algorithm>
#include <cctype>
#include <mutex>

#include <curl/curl.h>

namespace engine {
namespace {

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

}  // namespace

struct WebRequest::Impl {
  CURLM* multi = nullptr;
  CURL* easy = nullptr;
  curl_mime* form = nullptr;
  std::string url;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  ~Impl() {
    if (multi && easy) curl_multi_remove_handle(multi, easy);
    if (easy) curl_easy_cleanup(easy);
    if (form) curl_mime_free(form);
    if (multi) curl_multi_cleanup(multi);
  }
};

WebRequest::WebRequest(Passkey) : impl(std::make_unique<Impl>()) {}
WebRequest::~WebRequest() = default;

bool WebRequest::IsWebAddress(std::string_view url) {
  return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

std::unique_ptr<WebRequest> WebRequest::Get(std::string url, Limits limits) {
  InitCurlOnce();
  auto r = std::make_unique<WebRequest>(Passkey{});
  r->maxBody = limits.maxBodyBytes;
  Impl& i = *r->impl;
  i.url = std::move(url);
  i.multi = curl_multi_init();
  i.easy = curl_easy_init();
  if (!i.multi || !i.easy) {
    r->state = Result::ConnectionError;
    r->errorText = "the transfer could not be set up";
    return r;
  }
  CURL* e = i.easy;
  curl_easy_setopt(e, CURLOPT_URL, i.url.c_str());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, i.errorBuffer);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  // Only the web: no files, no other schemes, not even behind a redirect.
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout * 1000.0));
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTimeout * 1000.0));
  curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytes);
  curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, limits.lowSpeedTime);
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WebRequest::Receive);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, r.get());
  curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &WebRequest::Progress);
  curl_easy_setopt(e, CURLOPT_XFERINFODATA, r.get());
  curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
  if (!IsWebAddress(i.url)) {
    r->state = Result::ConnectionError;
    r->errorText = "not a web address";
    return r;
  }
  curl_multi_add_handle(i.multi, e);
  return r;
}

std::unique_ptr<WebRequest> WebRequest::PostForm(std::string url, std::string fieldName, std::string value, Limits limits) {
  std::unique_ptr<WebRequest> r = Get(std::move(url), limits);
  if (r->isDone()) return r;
  Impl& i = *r->impl;
  i.form = curl_mime_init(i.easy);
  curl_mimepart* part = curl_mime_addpart(i.form);
  curl_mime_name(part, fieldName.c_str());
  curl_mime_data(part, value.data(), value.size());
  curl_mime_type(part, "text/plain; encoding=utf-8");
  curl_easy_setopt(i.easy, CURLOPT_MIMEPOST, i.form);
  return r;
}

size_t WebRequest::Receive(char* data, size_t size, size_t count, void* self) {
  auto& r = *static_cast<WebRequest*>(self);
  size_t n = size * count;
  if (r.received.size() + n > r.maxBody) {
    r.overLimit = true;
    return 0;  // ends the transfer
  }
  r.received.insert(r.received.end(), data, data + n);
  return n;
}

int WebRequest::Progress(void* self, int64_t downTotal, int64_t downNow, int64_t upTotal, int64_t upNow) {
  auto& r = *static_cast<WebRequest*>(self);
  if (upTotal > 0) r.upProgress = static_cast<float>(upNow) / static_cast<float>(upTotal);
  if (downTotal > 0) r.downProgress = static_cast<float>(downNow) / static_cast<float>(downTotal);
  return 0;
}

bool WebRequest::Poll() {
  if (isDone()) return true;
  int running = 0;
  curl_multi_perform(impl->multi, &running);
  int queued = 0;
  while (CURLMsg* msg = curl_multi_info_read(impl->multi, &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    CURLcode code = msg->data.result;
    curl_easy_getinfo(impl->easy, CURLINFO_RESPONSE_CODE, &httpStatus);
    if (overLimit) {
      state = Result::ConnectionError;
      errorText = "the answer is larger than allowed";
    } else if (code != CURLE_OK) {
      state = Result::ConnectionError;
      errorText = impl->errorBuffer[0] ? impl->errorBuffer : curl_easy_strerror(code);
    } else if (httpStatus >= 400) {
      state = Result::ProtocolError;
      errorText = "HTTP " + std::to_string(httpStatus);
    } else {
      state = Result::Success;
      upProgress = downProgress = 1.0f;
    }
  }
  return isDone();
}

}  // namespace engine
