// The playtest driver program as a client sees it: a few hundred wild moves in a place, each
// command answered by exactly one line of JSON on standard output and nothing else there, with
// the game's log lines on standard error and in the answers.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/storage/prefs.h"
#include "route_support.h"
#include "../engine/storage/temp_folder.h"

namespace {

using nlohmann::json;

constexpr int kMoves = 300;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

/// The driver program with its standard input and output on pipes and its standard error in a file.
class Driver {
 public:
  Driver(const std::vector<std::string>& args, const std::filesystem::path& errorFile) {
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) return;
    child = ::fork();
    if (child == 0) {
      ::dup2(in[0], STDIN_FILENO);
      ::dup2(out[1], STDOUT_FILENO);
      if (FILE* err = std::fopen(errorFile.c_str(), "w")) ::dup2(fileno(err), STDERR_FILENO);
      ::close(in[1]);
      ::close(out[0]);
      std::vector<char*> argv;
      for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    commands = ::fdopen(in[1], "w");
    answers = ::fdopen(out[0], "r");
  }
  ~Driver() {
    if (commands) std::fclose(commands);
    if (answers) std::fclose(answers);
    if (child > 0 && !waited) ::waitpid(child, nullptr, 0);
  }

  bool started() const { return child > 0 && commands && answers; }

  /// Sends one command and reads one line back; empty when the driver has ended.
  std::string Send(const std::string& command) {
    std::fputs((command + "\n").c_str(), commands);
    std::fflush(commands);
    return ReadLine();
  }

  /// Closes the driver's input and returns every line it still writes.
  std::vector<std::string> Finish() {
    std::fclose(commands);
    commands = nullptr;
    std::vector<std::string> rest;
    for (std::string line = ReadLine(); !line.empty(); line = ReadLine()) rest.push_back(line);
    return rest;
  }

  /// The driver's exit status once it has ended.
  int Wait() {
    int status = 0;
    ::waitpid(child, &status, 0);
    waited = true;
    return status;
  }

 private:
  std::string ReadLine() {
    std::string line;
    for (int c = std::fgetc(answers); c != EOF; c = std::fgetc(answers)) {
      line.push_back(static_cast<char>(c));
      if (c == '\n') break;
    }
    return line;
  }

  pid_t child = -1;
  bool waited = false;
  FILE* commands = nullptr;
  FILE* answers = nullptr;
};

/// A small child's moves as command lines: taps on what reacts and on nothing, drags, two fingers,
/// pauses, and now and then a look at what could be pressed.
class Mash {
 public:
  explicit Mash(unsigned seed) : rng(seed) {}

  std::string Next(const json& lastTargets) {
    int roll = Pick(0, 99);
    if (roll < 10) return "targets";
    if (roll < 40 && lastTargets.is_array() && !lastTargets.empty()) {
      const json& t = lastTargets[static_cast<size_t>(Pick(0, static_cast<int>(lastTargets.size()) - 1))];
      return "tap " + std::to_string(t.value("x", 0)) + " " + std::to_string(t.value("y", 0));
    }
    if (roll < 60) return "tap " + X() + " " + Y();
    if (roll < 72) return "drag " + X() + " " + Y() + " " + X() + " " + Y() + " 0.3";
    if (roll < 78) return "down " + X() + " " + Y() + " 1";
    if (roll < 84) return "move " + X() + " " + Y() + " 1";
    if (roll < 88) return "up 1";
    if (roll < 91) return "pause";
    if (roll < 94) return "resume";
    return "wait 0.7";
  }

 private:
  int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
  std::string X() { return std::to_string(Pick(0, kWidth - 1)); }
  std::string Y() { return std::to_string(Pick(0, kHeight - 1)); }

  std::mt19937 rng;
};

struct Place {
  const char* scene;
  const char* character;
};

class DriverOutput : public ::testing::TestWithParam<Place> {};

TEST_P(DriverOutput, AMashGetsOneJsonLineAnAnswerAndTheLogGoesToStandardError) {
  const Place place = GetParam();
  const std::string name = std::string(place.scene) + "-" + place.character;
  auto dir = routes::Fresh("driver-output-" + name);
  {
    engine::PreferenceStore prefs(dir);
    prefs.SetString("UserSaver", R"({"coins":500,"characters":[{"name":0,"clothers":[],"carriedPrizes":[]},)"
                                 R"({"name":2,"clothers":[],"carriedPrizes":[]},{"name":3,"clothers":[],"carriedPrizes":[]},)"
                                 R"({"name":7,"clothers":[],"carriedPrizes":[]}],"purchasedBuildings":{"buildings":[11]}})");
    prefs.SetInt("rc_characters_count", 4);
    prefs.Save();
  }
  const std::string program = PUDDLEWICK_BUILD_DIR "/playtest";
  ASSERT_TRUE(std::filesystem::exists(program)) << program;
  const auto errorFile = dir / "driver.stderr";
  Driver driver({program, "--data-dir", dir.string(), "--size", "1280x720", "--seed", "3", "--now",
                 "2027-01-31T09:00:00+01:00", "--scene", place.scene, "--character", place.character},
                errorFile);
  ASSERT_TRUE(driver.started());

  std::vector<std::string> lines;
  std::vector<std::string> loggedErrors;
  // A picture that cannot be written is an error the driver logs: it must come back in the answer
  // and on standard error, and never on standard output.
  const std::string unwritable = (dir / "no-such-folder" / "shot.png").string();
  std::vector<std::string> commands = {"wait 1.5", "shot " + unwritable};
  Mash mash(23);
  json targets = json::array();
  for (size_t move = 0; move < commands.size() + kMoves; ++move) {
    std::string command = move < commands.size() ? commands[move] : mash.Next(targets);
    std::string line = driver.Send(command);
    ASSERT_FALSE(line.empty()) << "no answer to '" << command << "' after " << move << " moves";
    ASSERT_TRUE(line.ends_with('\n'));
    json answer = json::parse(line, nullptr, false);
    ASSERT_TRUE(answer.is_object()) << "not an answer, after '" << command << "': " << line;
    EXPECT_TRUE(answer["errors"].is_array() && answer["warnings"].is_array()) << line;
    for (const auto& e : answer["errors"]) loggedErrors.push_back(e.get<std::string>());
    if (answer.contains("targets")) targets = answer["targets"];
    lines.push_back(line);
  }
  std::string last = driver.Send("quit");
  EXPECT_TRUE(json::parse(last, nullptr, false).is_object()) << "the quit is answered too: " << last;
  EXPECT_TRUE(driver.Finish().empty()) << "standard output carries nothing after the last answer";
  int status = driver.Wait();
  const std::string log = engine::testing::ReadAll(errorFile);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the driver ends cleanly, status " << status << "; its log ends:\n" << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);

  bool answered = false;
  for (const auto& e : loggedErrors) answered = answered || e.find(unwritable) != std::string::npos;
  EXPECT_TRUE(answered) << "the failed picture is in an answer's errors";
  EXPECT_NE(log.find(unwritable), std::string::npos) << "and on standard error:\n" << log;
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Places, DriverOutput,
                         ::testing::Values(Place{"TownScene", "Torvik"}, Place{"ApartmentScene", "Torvik"},
                                           Place{"Garage", "Torvik"}, Place{"Garage", "Dunmo"}, Place{"Garage", "Jelvy"},
                                           Place{"Garage", "Dabbit"}),
                         [](const ::testing::TestParamInfo<Place>& info) {
                           return std::string(info.param.scene) + "_" + info.param.character;
                         });

}  // namespace
