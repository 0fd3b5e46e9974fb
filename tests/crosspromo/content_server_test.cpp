/*
 * Runs the cross-promotion download against a local server that gives a different answer in each
 * case, and checks which data and icons the app ends up with. The app posts a form, receives an
 * address as text and fetches an archive from it. Whatever goes wrong on the way, the shipped
 * catalogue and its icons a and b must remain usable. A last test does the same with no server to
 * reach.
 */
#include <fstream>

#include "crosspromo/in_house_data_manager.h"
#include "support/crosspromo_fixture.h"
#include "support/loopback_server.h"

namespace crosspromo::testing {
namespace {

// The three end states: the archive's catalogue and icons take over, the shipped data stays
// untouched, or the archive's files are unpacked under their bare names while the shipped
// catalogue stays in use.
enum class Outcome { NewData, KeptData, EntriesByBareName };

// The name selects the server's behaviour in Answer and also becomes the name of the test, so a
// new case needs a matching branch there.
struct ServerCase {
  const char* name;
  Outcome outcome;
};

class ContentServerTest : public CrossPromoTest, public ::testing::WithParamInterface<ServerCase> {
 protected:
  /// Answers the form with `reply` and serves the archives and the redirect.
  HttpAnswer Answer(const HttpRequest& r) {
    std::string c = GetParam().name;
    if (r.method == "POST") {
      // These cases all hand out the same address. They differ in the body sent when the app then
      // asks for /data.zip.
      if (c == "good zip" || c == "hostile entries" || c == "oversized" || c == "bomb" || c == "damaged second entry")
        return HttpAnswer::Ok(server->Address("/data.zip"));
      if (c == "no address") return HttpAnswer::Ok("nothing new for you");
      if (c == "error status") return HttpAnswer::Status(500, "<html>server trouble</html>");
      // The explicit length of 5 keeps the zero byte in the middle; without it the string would
      // end after two bytes.
      if (c == "garbage") return HttpAnswer::Ok(std::string("\x01\xff\x00zz", 5));
      if (c == "local file") return HttpAnswer::Ok("file://" + (folder / "http-secret.zip").string());
      if (c == "redirect to local file") return HttpAnswer::Ok(server->Address("/moved"));
      if (c == "no answer") return HttpAnswer{HttpAnswer::Kind::Silent, {}};
      if (c == "closed connection") return HttpAnswer{HttpAnswer::Kind::Hangup, {}};
    }
    // This is reached by a second request, after an ordinary http address has been accepted, so
    // the target of a redirect has to be checked as well as the first address.
    if (r.path == "/moved") return HttpAnswer::Status(302, "", "Location: file://" + (folder / "http-secret.zip").string() + "\r\n");
    if (c == "good zip") return HttpAnswer::Ok(NewZip());
    // Folder parts are cut from the names: "../up.txt", "/abs.txt" and "sub\back.txt" end up as
    // up.txt, abs.txt and back.txt in the data folder. The link and the folder entry leave no
    // file.
    if (c == "hostile entries")
      return HttpAnswer::Ok(MakeZip({{"../up.txt", "u"}, {"/abs.txt", "a"}, {"sub\\back.txt", "b"},
                                     {"link.txt", "/etc/passwd", true}, {"dir/", "", false, true}}));
    // 204800 bytes against a download limit of 102400, so the transfer itself is refused.
    if (c == "oversized") return HttpAnswer::Ok(std::string(200 * 1024, 'x'));
    // The single entry unpacks to 3145728 bytes, three times the limit of 1048576 for one entry.
    if (c == "bomb") return HttpAnswer::Ok(MakeZip({{"InHouseData.json", std::string(3u << 20, ' ')}}));
    // The first entry is sound and carries catalogue version 9. The stored version must still be 1
    // afterwards, which shows that an archive with one bad entry is not applied in part.
    if (c == "damaged second entry")
      return HttpAnswer::Ok(Damage(MakeZip({{"InHouseData.json", ToJson(Catalogue(9, {}))},
                                            {"icons.txt", "MARKER c;0;0;32;32 padding padding", false, false, true}}),
                                   "MARKER"));
    return HttpAnswer::Status(404, "");
  }

  std::unique_ptr<LoopbackServer> server;
};

TEST_P(ContentServerTest, AnyAnswerLeavesTheDataWholeAndTheGridFilled) {
  // A real archive waits at a local path whose name contains "http"; nothing may fetch it.
  std::ofstream(folder / "http-secret.zip", std::ios::binary) << NewZip();
  server = std::make_unique<LoopbackServer>([this](const HttpRequest& r) { return Answer(r); });
  // Set before the app starts, because the download and unpacking begin from there.
  ZipFileUtility::SetLimits({.entries = 16, .entryBytes = 1u << 20, .totalBytes = 2u << 20});
  std::vector<std::string> said;
  // Collects the module's own lines from Info upwards, for the check that no answer passes without
  // a trace in the log.
  int sink = engine::log::AddSink([&said](engine::LogLevel level, std::string_view line) {
    if (level >= engine::LogLevel::Info && line.find("crosspromo:") != std::string_view::npos) said.emplace_back(line);
  });
  // The one-second timeout ends the case where the server accepts the request and stays silent.
  StartWith({.host = server->host(), .answerTimeout = 1.0, .downloadLimit = 100 * 1024});
  Settle();

  auto requests = server->requests();
  ASSERT_FALSE(requests.empty());
  const HttpRequest& form = requests.front();
  EXPECT_EQ(form.method, "POST");
  EXPECT_EQ(form.path, "/getfilefroms3");
  std::string body = form.body;
  size_t parts = 0;
  // Each search starts one character past the last match, so the loop counts the parts of the
  // form; there must be exactly one.
  for (size_t at = 0; (at = body.find("Content-Disposition", at)) != std::string::npos; ++at) ++parts;
  EXPECT_EQ(parts, 1u);
  EXPECT_NE(body.find("name=\"InHouseData\""), std::string::npos);
  EXPECT_NE(body.find("text/plain; encoding=utf-8"), std::string::npos);
  // The form carries the version of the catalogue the app holds, which is 1 for the shipped one.
  EXPECT_NE(body.find("\"iconsVersion\":1"), std::string::npos);

  std::set<std::string> root = FilesIn("");
  EXPECT_FALSE(root.contains("up.txt"));
  EXPECT_FALSE(root.contains("abs.txt"));
  switch (GetParam().outcome) {
    case Outcome::NewData:
      EXPECT_EQ(FilesIn("DataFromServer"), (std::set<std::string>{"InHouseData.json", "icons.png", "icons.txt"}));
      EXPECT_EQ(Stored()->iconsVersion, 5);
      // The downloaded archive is removed once it has been unpacked.
      EXPECT_FALSE(root.contains("DataFromServer.zip"));
      EXPECT_EQ(Names(), (std::set<std::string>{"c", "d"}));
      break;
    case Outcome::EntriesByBareName:
      EXPECT_EQ(FilesIn("DataFromServer"), (std::set<std::string>{"InHouseData.json", "up.txt", "abs.txt", "back.txt"}));
      EXPECT_EQ(Stored()->iconsVersion, 1);
      EXPECT_EQ(Names(), (std::set<std::string>{"a", "b"}));
      break;
    case Outcome::KeptData:
      EXPECT_EQ(FilesIn("DataFromServer"), (std::set<std::string>{"InHouseData.json"}));
      EXPECT_EQ(Stored()->iconsVersion, 1);
      EXPECT_EQ(Names(), (std::set<std::string>{"a", "b"}));
      break;
  }
  engine::log::RemoveSink(sink);
  if (getenv("SHOW_LOG")) for (auto& l : said) std::printf("  %s\n", l.c_str());
  EXPECT_FALSE(said.empty()) << "every answer leaves a line in the log";
  // Empties the list of logged errors, which the failing answers may have added to.
  engine::log::TakeErrors();
}

INSTANTIATE_TEST_SUITE_P(Answers, ContentServerTest,
                         ::testing::Values(ServerCase{"good zip", Outcome::NewData},
                                           ServerCase{"no address", Outcome::KeptData},
                                           ServerCase{"error status", Outcome::KeptData},
                                           ServerCase{"garbage", Outcome::KeptData},
                                           ServerCase{"local file", Outcome::KeptData},
                                           ServerCase{"redirect to local file", Outcome::KeptData},
                                           ServerCase{"no answer", Outcome::KeptData},
                                           ServerCase{"closed connection", Outcome::KeptData},
                                           ServerCase{"hostile entries", Outcome::EntriesByBareName},
                                           ServerCase{"oversized", Outcome::KeptData},
                                           ServerCase{"bomb", Outcome::KeptData},
                                           ServerCase{"damaged second entry", Outcome::KeptData}),
                         [](const auto& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so "good zip" becomes "good_zip".
                           std::string n = info.param.name;
                           for (char& ch : n) if (ch == ' ') ch = '_';
                           return n;
                         });

TEST_F(CrossPromoTest, WithoutAServerOrAHostTheShippedIconsAreCut) {
  // Covers both an empty host and a port where nothing listens.
  for (std::string host : {std::string(), "127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort())}) {
    // Both flags outlive one pass of the loop, so they are cleared to keep the second pass from
    // taking the first one's results for its own.
    ZipFileUtility::extractionDone = false;
    sheetDone = false;
    StartWith({.host = host, .answerTimeout = 1.0});
    Settle();
    EXPECT_EQ(Names(), (std::set<std::string>{"a", "b"})) << host;
    EXPECT_EQ(FilesIn("DataFromServer"), (std::set<std::string>{"InHouseData.json"})) << host;
    // The request is written to disk even when it can't be delivered.
    EXPECT_TRUE(FilesIn("").contains("request.json"));
    Restart();
  }
}

}  // namespace
}  // namespace crosspromo::testing
