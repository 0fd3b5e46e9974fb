// The pitch and the court as the child sees them, at a small 16:9, a 4:3 and a wide 21:9 window:
// the coach's preview, the kick and a goal, the keeper's arrows, the court with its arc and each
// friend's harder court, and the gift that ends each game, drawn to sports_look_*.png in the build
// folder to be held against the art standard.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../look_shots.h"
#include "../../routes/garage_entry.h"
#include "../../routes/route_support.h"
#include "app/game.h"
#include "engine/core/engine.h"
#include "economy/gift/gift_box_animation_control.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/playtest.h"
#include "engine/ui/rect_transform.h"
#include "minigames/basketball/basketball_game.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/progress/activity_progress_bar.h"

namespace soccer {
namespace {

class SportsLook : public ::testing::TestWithParam<looks::Window> {
 protected:
  /// Opens `scene` for `who`; a game played to its gift owns the building (`building`) and the
  /// friend (`character`), as a child coming from the town does.
  void Open(const std::string& name, const std::string& scene, const std::string& who, int building = -1, int character = -1) {
    dir = routes::Fresh("sports-look-" + name);
    if (building >= 0) routes::OwnBuildingAndFriend(dir, building, character, 30);
    engine::RunOptions o = routes::Options(dir, GetParam().width, GetParam().height);
    o.scene = scene;
    o.character = who;
    p = std::make_unique<engine::Playtest>(o, app::Game());
    ASSERT_TRUE(p->ok()) << p->error();
  }
  void Shoot(const std::string& what) {
    auto path = std::filesystem::path(PUDDLEWICK_BUILD_DIR) / ("sports_look_" + what + "_" + GetParam().name + ".png");
    looks::Shot(*p, path, [this](const engine::PlaytestAnswer& a) { errors.insert(errors.end(), a.errors.begin(), a.errors.end()); });
  }
  /// Counts `hits` balls in, each as the court's hidden skip button does (a hit, then the friend's
  /// next round), given the time its result takes.
  void Hits(int hits) {
    auto* game = engine::FindObjectOfType<basketball::BasketballGame>();
    ASSERT_NE(game, nullptr);
    for (int hit = 0; hit < hits; ++hit) {
      game->HandleThrowDone(true);
      game->StartGameplayRound();
      p->Wait(2.1);
    }
  }
  /// Whether the gift box at the game's end has sprung open and shows its picture or its coins.
  static bool GiftOpen() {
    auto* box = engine::FindObjectOfType<economy::GiftBoxAnimationControl>();
    if (!box || !box->object().activeInHierarchy()) return false;
    auto* picture = box->rewardSpriteRenderer();
    engine::Object* coins = box->coins();
    return (picture && picture->object().activeInHierarchy()) || (coins && coins->activeInHierarchy());
  }
  /// Waits up to `most` seconds for the gift to open, then for its picture to settle.
  void AwaitGift(double most) {
    for (double waited = 0.0; waited < most && !GiftOpen(); waited += 0.25) p->Wait(0.25);
    ASSERT_TRUE(GiftOpen()) << "the gift opens once the target is reached";
    p->Wait(1.0);
  }
  /// A stretch of the logical screen, y up.
  struct Area {
    glm::vec2 lo{1e9f}, hi{-1e9f};
    bool Meets(const Area& o) const { return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y; }
  };
  /// Where the pictures whose path holds `part` are drawn on the screen, all together.
  static Area Drawn(const std::string& part) {
    Area a;
    engine::Camera* cam = engine::Camera::main();
    for (auto* r : engine::FindObjectsOfType<engine::SpriteRenderer>()) {
      glm::vec2 min, max;
      if (!cam || r->object().path().find(part) == std::string::npos || !r->LocalBounds(min, max)) continue;
      engine::Bounds box = engine::Bounds::Of(r->transform().localToWorld(), min, max);
      a.lo = glm::min(a.lo, glm::vec2(cam->WorldToScreenPoint(box.min)));
      a.hi = glm::max(a.hi, glm::vec2(cam->WorldToScreenPoint(box.max)));
    }
    return a;
  }
  template <class T>
  static Area Laid() {
    Area a;
    auto* t = engine::FindObjectOfType<T>();
    auto* rect = t ? t->object().template Get<engine::RectTransform>() : nullptr;
    if (!rect) return a;
    auto corners = rect->WorldCorners();
    return Area{glm::vec2(corners[0]), glm::vec2(corners[2])};
  }
  /// The board and its hoop lie whole on the screen, the coin counter and the stage bar over none
  /// of them, and both walls stand whole on it.
  void ExpectCourtInView(const std::string& when) {
    glm::vec2 screen = engine::Screen::size();
    Area hoop = Drawn("Board Rail/Backboard");
    ASSERT_LT(hoop.lo.x, hoop.hi.x) << "no backboard drawn";
    auto onScreen = [&](const Area& a) { return a.lo.x >= 0.0f && a.lo.y >= 0.0f && a.hi.x <= screen.x && a.hi.y <= screen.y; };
    EXPECT_TRUE(onScreen(hoop)) << when << ": the board and hoop reach off the screen, to " << hoop.hi.x << ", " << hoop.hi.y;
    EXPECT_FALSE(hoop.Meets(Laid<minigames::CoinFrame>())) << when << ": the coin counter covers the board";
    EXPECT_FALSE(hoop.Meets(Laid<minigames::ActivityProgressBar>())) << when << ": the stage bar covers the board";
    for (const char* wall : {"Wall Left", "Wall Right"}) EXPECT_TRUE(onScreen(Drawn(wall))) << when << ": " << wall << " is cut off";
  }
  void TearDown() override {
    if (p) {
      auto last = p->Quit();
      errors.insert(errors.end(), last.errors.begin(), last.errors.end());
    }
    for (const auto& e : errors) ADD_FAILURE() << e;
    std::filesystem::remove_all(dir);
  }

  std::unique_ptr<engine::Playtest> p;
  std::filesystem::path dir;
  std::vector<std::string> errors;
};

TEST_P(SportsLook, ThePitchFromThePreviewToAGoal) {
  Open("pitch", "Soccer", "Torvik");
  p->Wait(2.3);
  Shoot("preview");
  p->Wait(6.0);
  Shoot("kicker");
  p->Targets();
  const auto* ball = p->FindTarget("Gameplay/Ball");
  ASSERT_NE(ball, nullptr);
  float up = static_cast<float>(GetParam().height) * 0.3f;
  p->Drag(ball->x, ball->y, ball->x + up * 0.25f, ball->y - up, 0.15);
  p->Wait(0.5);
  Shoot("goal");
}

TEST_P(SportsLook, TheKeepersArrows) {
  Open("keeper", "Soccer", "Jelvy");
  p->Wait(9.0);
  Shoot("keeper");
}

TEST_P(SportsLook, TheSoccerGift) {
  // Jelvy standing in the middle keeps out every kick, so the game runs to its end by itself.
  Open("soccer-gift", "Soccer", "Jelvy", 9, 3);
  AwaitGift(120.0);
  Shoot("soccer_gift");
}

TEST_P(SportsLook, TheCourtWithItsArcAndTorviksSlidingBackboard) {
  Open("court", "Basketball", "Torvik");
  p->Wait(3.0);
  Shoot("court");
  ExpectCourtInView("at rest");
  Hits(2);
  p->Wait(0.6);
  Shoot("torvik_board");
  // Over a whole swing of the board, up and down again.
  for (int step = 0; step < 24; ++step) {
    p->Wait(0.1);
    ExpectCourtInView("sliding");
  }
}

TEST_P(SportsLook, DunmosBlocker) {
  Open("dunmo", "Basketball", "Dunmo");
  p->Wait(2.5);
  Hits(2);
  p->Wait(0.5);
  Shoot("dunmo_blocker");
}

TEST_P(SportsLook, JelvyFlying) {
  Open("jelvy", "Basketball", "Jelvy");
  p->Wait(2.5);
  Hits(2);
  p->Wait(1.0);
  Shoot("jelvy_flying");
}

TEST_P(SportsLook, TheBasketballGift) {
  Open("basketball-gift", "Basketball", "Torvik", 4, 0);
  p->Wait(2.5);
  Hits(4);
  // The last ball leaves the hand as a child's tap throws it, and goes in.
  p->Tap(static_cast<float>(GetParam().width) * 0.5f, static_cast<float>(GetParam().height) * 0.42f);
  p->Wait(0.3);
  Hits(1);
  AwaitGift(15.0);
  Shoot("basketball_gift");
}

TEST_P(SportsLook, DabbitsCourtWithTheFoxAndTheArrows) {
  Open("dabbit", "Basketball", "Dabbit");
  p->Wait(2.62);
  Shoot("dabbit_pass");
  // The arrows come out once four balls went in.
  Hits(4);
  p->Wait(1.0);
  Shoot("dabbit_arrows");
}

INSTANTIATE_TEST_SUITE_P(Windows, SportsLook, ::testing::ValuesIn(looks::kWindows),
                         [](const ::testing::TestParamInfo<looks::Window>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace soccer
