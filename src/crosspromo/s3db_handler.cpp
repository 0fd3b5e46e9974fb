/*
 * Runs one exchange with the content server as a chain of routines: read the request file, post
 * it, take a reply containing "http" as the archive's address, download that, save it and start
 * unpacking. The early exits of the chain call ReleaseIconSheet, because the icon sheet waits on
 * ZipFileUtility::extractionDone. Once an unpacking has started, raising that flag is left to
 * ZipFileUtility. GetText stands apart from the chain and only logs a version answer.
 */
#include "crosspromo/s3db_handler.h"

#include "crosspromo/in_house_data_manager.h"
#include "engine/net/web_request.h"
#include "crosspromo/zip_file_utility.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace crosspromo {
namespace {

using engine::WebRequest;
using engine::log::Debug;
using engine::log::Info;
using engine::log::Warning;

// The request file is written at the end of the creation frame; these waits leave it time.
constexpr double kReadRequestAfter = 0.4;
constexpr double kSendAfter = 0.1;
constexpr std::string_view kDefaultPort = "8080";

const char* ResultName(WebRequest::Result r) {
  switch (r) {
    case WebRequest::Result::InProgress: return "InProgress";
    case WebRequest::Result::Success: return "Success";
    case WebRequest::Result::ConnectionError: return "ConnectionError";
    case WebRequest::Result::ProtocolError: return "ProtocolError";
  }
  // Reached only by a value outside the four cases.
  return "?";
}

}  // namespace

S3DBHandler::S3DBHandler(Settings s) : settings(std::move(s)) {}
S3DBHandler::~S3DBHandler() = default;

void S3DBHandler::OnCreated() {
  // The client starts once a run, and a run starts with nothing unpacked yet.
  ZipFileUtility::extractionDone = false;
  if (auto* manager = Get<InHouseDataManager>()) inHouseDataManager = engine::Ref<InHouseDataManager>(*manager);
}

void S3DBHandler::OnSceneStart() { StartRoutine(GetJsonFileFromStorage()); }

std::string S3DBHandler::ServerAddress(const std::string& host, std::string_view path) const {
  std::string address = "http://" + host;
  if (host.find(':') == std::string::npos) address += ":" + std::string(kDefaultPort);
  return address + std::string(path);
}

void S3DBHandler::ReleaseIconSheet(std::string_view why) {
  Info("crosspromo: nothing new from the content server ({})", why);
  // A running unpacking raises the flag itself when it ends, so it is left alone here; raising it
  // early would let the icon sheet read files that are still being replaced.
  if (ZipFileUtility::running() == 0) ZipFileUtility::extractionDone = true;
}

engine::Routine S3DBHandler::GetJsonFileFromStorage() {
  co_await engine::Seconds{kReadRequestAfter};
  auto files = engine::GameFiles();
  std::optional<std::string> text = files ? files->ReadText(kRequestFile) : std::nullopt;
  if (text) {
    requestText = std::move(*text);
    Info("Request json formed. will be sent to server.");
  } else {
    requestText.clear();
    Info("Request json NOT formed.empty text message will be sent to server.");
  }
  co_await engine::Seconds{kSendAfter};
  co_await Upload();
}

engine::Routine S3DBHandler::Upload() {
  if (settings.host.empty()) {
    ReleaseIconSheet("no content server is set");
    co_return;
  }
  // The same time bounds the connection and the whole exchange. The reply is capped at 64 << 10 =
  // 65536 bytes, as it should be no more than an address.
  WebRequest::Limits limits{.connectTimeout = settings.answerTimeout, .totalTimeout = settings.answerTimeout,
                            .maxBodyBytes = 64u << 10};
  auto request = WebRequest::PostForm(ServerAddress(settings.host, "/getfilefroms3"), "InHouseData", requestText, limits);
  // Polled once a frame until the request has finished, whether it succeeded or not.
  while (!request->Poll()) {
    Debug("crosspromo: upload {:.2f}", request->uploadProgress());
    co_await engine::NextFrame{};
  }
  std::string reply = request->bodyText();
  Info("Form upload complete!");
  Info("crosspromo: {} bytes received, {} {}, body of {}: {}", request->body().size(), ResultName(request->result()),
       request->error(), reply.size(), reply.substr(0, 200));
  // Only the reply text decides here, not the result: an empty body holds no "http" and leads to
  // the release. A text that does hold it is passed on whole as the address.
  if (reply.find("http") != std::string::npos) {
    co_await GetFileFromDownloadUrl(std::move(reply));
  } else {
    ReleaseIconSheet("the answer names no archive");
  }
}

engine::Routine S3DBHandler::GetFileFromDownloadUrl(std::string url) {
  WebRequest::Limits limits{.connectTimeout = settings.answerTimeout, .totalTimeout = settings.downloadTimeout,
                            .maxBodyBytes = settings.downloadLimit};
  auto request = WebRequest::Get(std::move(url), limits);
  while (!request->Poll()) {
    Debug("crosspromo: download {:.2f}", request->downloadProgress());
    co_await engine::NextFrame{};
  }
  // A broken transfer leaves only part of an archive; an error page is kept and fails to unpack.
  if (request->result() == WebRequest::Result::ConnectionError) {
    Warning("crosspromo: the download failed: {}", request->error());
    ReleaseIconSheet("the download failed");
    co_return;
  }
  // False covers an empty body, no storage and a failed write. On true the unpacking has been
  // handed over, so nothing is released here.
  if (!SaveData(kDownloadFile, request->body())) ReleaseIconSheet("the download could not be kept");
}

// True means that the data was written and DecompressFile was called; it says nothing about how
// the unpacking ends.
bool S3DBHandler::SaveData(std::string_view FileName, std::span<const uint8_t> Data) {
  if (Data.empty()) return false;
  auto files = engine::GameFiles();
  if (!files || !files->WriteBytes(FileName, Data)) return false;
  DecompressFile();
  return true;
}

void S3DBHandler::DecompressFile() {
  auto files = engine::GameFiles();
  if (!files) return;
  // Takes every archive in the folder, not just the one downloaded now, so one left behind by a
  // run that ended before its deletion is unpacked too. Each gets a routine of its own.
  for (const std::string& archive : files->List("*.zip")) {
    StartRoutine(ZipFileUtility::DecompressZipFileWithOverWrite(archive));
  }
}

engine::Routine S3DBHandler::GetText() {
  if (settings.versionHost.empty()) co_return;
  WebRequest::Limits limits{.connectTimeout = settings.answerTimeout, .totalTimeout = settings.answerTimeout,
                            .maxBodyBytes = 64u << 10};
  auto request = WebRequest::Get(ServerAddress(settings.versionHost, "/getversion"), limits);
  while (!request->Poll()) co_await engine::NextFrame{};
  if (request->result() == WebRequest::Result::Success) {
    Info("{}", request->bodyText());
  } else {
    Info("{}", ResultName(request->result()));
  }
}

}  // namespace crosspromo
