// The game killed outright while a page is being painted, while the wand runs and while the child
// leaves, many times over: the page always reopens as it was at a recent step, never blank or
// torn, and every record still reads.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "coloring_route_fixture.h"
#include "engine/render/pixel_image.h"
#include "engine/storage/prefs.h"

namespace {

/// The driver in a process of its own, fed commands, to be killed without warning.
class DriverProcess {
 public:
  DriverProcess(const std::filesystem::path& dir) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid = fork();
    if (pid == 0) {
      dup2(fds[0], 0);
      close(fds[1]);
      std::freopen("/dev/null", "w", stdout);
      std::freopen("/dev/null", "w", stderr);
      std::string driver = std::string(PUDDLEWICK_BUILD_DIR) + "/playtest";
      std::string data = dir.string();
      execl(driver.c_str(), driver.c_str(), "--data-dir", data.c_str(), "--size", "1280x720", "--seed", "5", "--scene", "ColoringAlbum",
            "--character", "Tibbet", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[0]);
    input = fds[1];
  }
  ~DriverProcess() {
    if (input >= 0) close(input);
    if (pid > 0) waitpid(pid, nullptr, 0);
  }
  void Send(const std::string& line) {
    std::string text = line + "\n";
    if (input >= 0 && write(input, text.data(), text.size()) < 0) input = -1;
  }
  void Kill() {
    if (pid > 0) kill(pid, SIGKILL);
  }
  /// Lets the driver end by itself after its last command.
  void Finish() {
    Send("quit");
    close(input);
    input = -1;
  }

 private:
  pid_t pid = -1;
  int input = -1;
};

int Coloured(const engine::PixelImage& page) {
  int n = 0;
  for (int y = 0; y < page.height(); y += 8) {
    for (int x = 0; x < page.width(); x += 8) {
      engine::Rgba8 c = page.Get(x, y);
      n += (c.r < 230 || c.g < 230 || c.b < 230) ? 1 : 0;
    }
  }
  return n;
}

class ColoringKillRoute : public routes::ColoringRoute {};

TEST_F(ColoringKillRoute, AKilledGameNeverLosesThePage) {
  Prepare("coloring-kill");
  const auto regions = routes::RegionsOf("page_garage_car");
  ASSERT_GE(regions.size(), 8u);
  // The page, in the album at 1280x720, and its regions where the window shows them.
  // The 960x720 painting area is 640x480 window pixels there, its middle 3.3 pixels above the window's.
  auto onScreen = [](glm::vec2 page) { return glm::vec2(320.0f + page.x / 2048.0f * 640.0f, 596.7f - page.y / 1536.0f * 480.0f); };
  // The car is the first picture of the first spread.
  const std::string tapPage = "tap 450 260";
  {
    // A first visit paints one region and leaves properly, so the page has a kept picture.
    DriverProcess driver(dir);
    driver.Send("wait 2");
    driver.Send(tapPage);
    driver.Send("wait 3");
    glm::vec2 at = onScreen(regions[0].inside);
    driver.Send("tap " + std::to_string(at.x) + " " + std::to_string(at.y));
    driver.Send("wait 1");
    driver.Send("tap 60 52");
    driver.Send("wait 2");
    driver.Finish();
  }
  const auto saved = dir / "Saves/page_garage_car.jpg";
  ASSERT_TRUE(std::filesystem::exists(saved));

  std::mt19937 rng(7);
  const char* acts[] = {"paint", "wand", "leave"};
  for (int round = 0; round < 9; ++round) {
    const std::string act = acts[round % 3];
    {
      DriverProcess driver(dir);
      driver.Send("wait 2");
      driver.Send(tapPage);
      driver.Send("wait 3");
      if (act == "wand") {
        driver.Send("tap 1135 52");
        driver.Send("wait 5");
      } else {
        for (int i = 0; i < 12; ++i) {
          glm::vec2 at = onScreen(regions[static_cast<size_t>((round + i) % regions.size())].inside);
          driver.Send("tap " + std::to_string(at.x) + " " + std::to_string(at.y));
          driver.Send("wait 0.2");
        }
        if (act == "leave") driver.Send("tap 60 52");
        driver.Send("wait 3");
      }
      // Killed somewhere in the middle of it, in real time.
      std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(2500, 9000)(rng)));
      driver.Kill();
    }
    auto page = engine::PixelImage::Load(saved);
    ASSERT_TRUE(page) << "round " << round << " (" << act << "): the kept page reads";
    EXPECT_EQ(page->width(), 2048);
    EXPECT_EQ(page->height(), 1536);
    EXPECT_GT(Coloured(*page), 0) << "round " << round << " (" << act << "): the page is never blank";
    engine::PreferenceStore prefs(dir);
    for (const char* record : {"UserSaver", "UserColoringData"}) {
      std::string text = prefs.GetString(record, "");
      EXPECT_TRUE(text.empty() || nlohmann::json::accept(text)) << record << " after round " << round;
    }
  }
  for (const auto& f : std::filesystem::directory_iterator(dir / "Saves")) {
    EXPECT_EQ(f.path().filename().string().find("damaged"), std::string::npos) << "nothing had to be set aside";
  }
}

}  // namespace
