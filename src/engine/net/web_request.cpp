/*
 * Runs one http or https exchange through libcurl, which is loaded at run time by the first
 * request. Get builds the handles and options, and PostForm adds a form to what Get returns;
 * neither moves any bytes, since only Poll runs the transfer. During Poll libcurl calls Receive
 * and Progress, which fill the request's buffer and fractions, and Poll then turns the finished
 * transfer into a Result. A request that fails during set-up comes back already ended with its
 * error text, not as null.
 */
#include "engine/net/web_request.h"

#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include "engine/core/log.h"

namespace engine {
namespace {

// The transfer library, with the thirty libraries it brings, is read only when the game first
// goes to the web; most play never does, and starting without them is quicker and lighter.
struct Curl {
  // Each pointer takes its type from curl's header through decltype, which names the function
  // without linking to it.
  decltype(&curl_global_init) global_init = nullptr;
  decltype(&curl_multi_init) multi_init = nullptr;
  decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
  decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
  decltype(&curl_multi_perform) multi_perform = nullptr;
  decltype(&curl_multi_info_read) multi_info_read = nullptr;
  decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
  decltype(&curl_easy_init) easy_init = nullptr;
  decltype(&curl_easy_setopt) easy_setopt = nullptr;
  decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&curl_easy_strerror) easy_strerror = nullptr;
  decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&curl_mime_init) mime_init = nullptr;
  decltype(&curl_mime_addpart) mime_addpart = nullptr;
  decltype(&curl_mime_name) mime_name = nullptr;
  decltype(&curl_mime_data) mime_data = nullptr;
  decltype(&curl_mime_type) mime_type = nullptr;
  decltype(&curl_mime_free) mime_free = nullptr;
  // Set last, once every lookup and global_init have succeeded; LoadCurl hands out the table only
  // then.
  bool ready = false;
};

// Null when the library cannot be read here; that is said once, and every request then fails as
// one that found no connection.
const Curl* LoadCurl() {
  static Curl api;
  static std::once_flag once;
  // Runs once per process, failures included: a library missing at the first request is not looked
  // for again, and later calls return null without a second warning.
  std::call_once(once, [] {
    void* lib = ::dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
      log::Warning("the web is out of reach: {}", ::dlerror());
      return;
    }
    bool all = true;
    auto find = [&](auto& fn, const char* name) {
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(::dlsym(lib, name));
      // One miss keeps this false for good, so a table with a null pointer in it is never handed
      // out.
      all = all && fn;
    };
    find(api.global_init, "curl_global_init");
    find(api.multi_init, "curl_multi_init");
    find(api.multi_add_handle, "curl_multi_add_handle");
    find(api.multi_remove_handle, "curl_multi_remove_handle");
    find(api.multi_perform, "curl_multi_perform");
    find(api.multi_info_read, "curl_multi_info_read");
    find(api.multi_cleanup, "curl_multi_cleanup");
    find(api.easy_init, "curl_easy_init");
    find(api.easy_setopt, "curl_easy_setopt");
    find(api.easy_getinfo, "curl_easy_getinfo");
    find(api.easy_strerror, "curl_easy_strerror");
    find(api.easy_cleanup, "curl_easy_cleanup");
    find(api.mime_init, "curl_mime_init");
    find(api.mime_addpart, "curl_mime_addpart");
    find(api.mime_name, "curl_mime_name");
    find(api.mime_data, "curl_mime_data");
    find(api.mime_type, "curl_mime_type");
    find(api.mime_free, "curl_mime_free");
    if (!all) {
      log::Warning("the web is out of reach: the transfer library lacks a function it needs");
      return;
    }
    api.ready = api.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!api.ready) log::Warning("the web is out of reach: the transfer library did not start");
  });
  return api.ready ? &api : nullptr;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

}  // namespace

struct WebRequest::Impl {
  const Curl* curl = nullptr;
  CURLM* multi = nullptr;
  CURL* easy = nullptr;
  curl_mime* form = nullptr;
  std::string url;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  // The order matters: easy leaves multi before either is freed, and the form goes after the easy
  // handle that refers to it. A null curl means no handle was made; the other checks cover a
  // set-up that stopped halfway.
  ~Impl() {
    if (!curl) return;
    if (multi && easy) curl->multi_remove_handle(multi, easy);
    if (easy) curl->easy_cleanup(easy);
    if (form) curl->mime_free(form);
    if (multi) curl->multi_cleanup(multi);
  }
};

WebRequest::WebRequest(Passkey) : impl(std::make_unique<Impl>()) {}
WebRequest::~WebRequest() = default;

bool WebRequest::IsWebAddress(std::string_view url) {
  return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

std::unique_ptr<WebRequest> WebRequest::Get(std::string url, Limits limits) {
  auto r = std::make_unique<WebRequest>(Passkey{});
  r->maxBody = limits.maxBodyBytes;
  Impl& i = *r->impl;
  i.url = std::move(url);
  i.curl = LoadCurl();
  if (!i.curl) {
    r->state = Result::ConnectionError;
    r->errorText = "the web is out of reach";
    return r;
  }
  const Curl& c = *i.curl;
  i.multi = c.multi_init();
  i.easy = c.easy_init();
  if (!i.multi || !i.easy) {
    r->state = Result::ConnectionError;
    r->errorText = "the transfer could not be set up";
    return r;
  }
  CURL* e = i.easy;
  c.easy_setopt(e, CURLOPT_URL, i.url.c_str());
  c.easy_setopt(e, CURLOPT_ERRORBUFFER, i.errorBuffer);
  c.easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  // Only the web: no files, no other schemes, not even behind a redirect.
  c.easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  c.easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  c.easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  c.easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
  c.easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  c.easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  // Seconds become whole milliseconds: 10.0 gives 10000, while 0.0005 is cut to 0, which libcurl
  // takes as its own default and not as no time at all.
  c.easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout * 1000.0));
  c.easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTimeout * 1000.0));
  c.easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytes);
  c.easy_setopt(e, CURLOPT_LOW_SPEED_TIME, limits.lowSpeedTime);
  // Refuses an answer whose announced length is over the limit; Receive counts the bytes of one
  // that announces none.
  c.easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
  c.easy_setopt(e, CURLOPT_WRITEFUNCTION, &WebRequest::Receive);
  // libcurl keeps this raw pointer for its callbacks, so the request must stay at one address: it
  // lives on the heap and cannot be copied.
  c.easy_setopt(e, CURLOPT_WRITEDATA, r.get());
  c.easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &WebRequest::Progress);
  c.easy_setopt(e, CURLOPT_XFERINFODATA, r.get());
  // libcurl calls Progress only when this is 0.
  c.easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
  if (!IsWebAddress(i.url)) {
    r->state = Result::ConnectionError;
    r->errorText = "not a web address";
    return r;
  }
  c.multi_add_handle(i.multi, e);
  return r;
}

std::unique_ptr<WebRequest> WebRequest::PostForm(std::string url, std::string fieldName, std::string value, Limits limits) {
  std::unique_ptr<WebRequest> r = Get(std::move(url), limits);
  // Get has already failed here, and the handles used below may be null.
  if (r->isDone()) return r;
  Impl& i = *r->impl;
  const Curl& c = *i.curl;
  i.form = c.mime_init(i.easy);
  curl_mimepart* part = c.mime_addpart(i.form);
  c.mime_name(part, fieldName.c_str());
  // libcurl copies the bytes, so value may go when this returns; the explicit size lets it contain
  // zero bytes.
  c.mime_data(part, value.data(), value.size());
  c.mime_type(part, "text/plain; encoding=utf-8");
  // The handle is already in multi, but nothing is sent before the first Poll, so the form still
  // comes in time.
  c.easy_setopt(i.easy, CURLOPT_MIMEPOST, i.form);
  return r;
}

size_t WebRequest::Receive(char* data, size_t size, size_t count, void* self) {
  auto& r = *static_cast<WebRequest*>(self);
  size_t n = size * count;
  // A body of exactly maxBody passes. With a limit of 100 and 90 bytes held, a piece of 10 is kept
  // and a piece of 20 is refused whole.
  if (r.received.size() + n > r.maxBody) {
    r.overLimit = true;
    return 0;  // ends the transfer
  }
  r.received.insert(r.received.end(), data, data + n);
  return n;
}

int WebRequest::Progress(void* self, int64_t downTotal, int64_t downNow, int64_t upTotal, int64_t upNow) {
  auto& r = *static_cast<WebRequest*>(self);
  // A total is 0 while its size is unknown; the fraction then keeps its last value and nothing is
  // divided by zero. 512 of 2048 bytes gives 0.25.
  if (upTotal > 0) r.upProgress = static_cast<float>(upNow) / static_cast<float>(upTotal);
  if (downTotal > 0) r.downProgress = static_cast<float>(downNow) / static_cast<float>(downTotal);
  return 0;
}

bool WebRequest::Poll() {
  // Needed as well as quick: a request that failed in Get may have a null curl, which the next
  // line would dereference.
  if (isDone()) return true;
  const Curl& c = *impl->curl;
  int running = 0;
  c.multi_perform(impl->multi, &running);
  int queued = 0;
  while (CURLMsg* msg = c.multi_info_read(impl->multi, &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    CURLcode code = msg->data.result;
    c.easy_getinfo(impl->easy, CURLINFO_RESPONSE_CODE, &httpStatus);
    // Asked before the code, because a transfer stopped by Receive reaches us only as a general
    // write error.
    if (overLimit) {
      state = Result::ConnectionError;
      errorText = "the answer is larger than allowed";
    } else if (code != CURLE_OK) {
      state = Result::ConnectionError;
      // The buffer holds the more exact message but may be empty; the text for the code then
      // stands in.
      errorText = impl->errorBuffer[0] ? impl->errorBuffer : c.easy_strerror(code);
    } else if (httpStatus >= 400) {
      // To libcurl a 404 is a completed transfer, so the status is judged here. The body received
      // with it stays readable.
      state = Result::ProtocolError;
      errorText = "HTTP " + std::to_string(httpStatus);
    } else {
      state = Result::Success;
      // A transfer whose size was never known would otherwise end with its fractions at 0.
      upProgress = downProgress = 1.0f;
    }
  }
  return isDone();
}

}  // namespace engine
