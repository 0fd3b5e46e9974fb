// The stage bar and the gift as a game shows them, over the street's sky, at a small 16:9 and a
// wide 21:9 window: drawn to stage_bar_*.png in the build folder to hold against the art standard,
// and checked for the bar lying wholly on the screen.
#include <filesystem>
#include <string>
#include <tuple>

#include "../../../look_shots.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "stage_bar_fixture.h"

namespace minigames {
namespace {

using looks::kWindows;
using looks::Window;

class StageBarLookTest : public testing::StageBarTest {
 protected:
  void Backdrop() {
    for (auto [sprite, x, y] : {std::tuple{"town/sky", 0.0f, 0.0f}, std::tuple{"town/hills_far", 0.0f, -2.6f},
                                std::tuple{"buildings/building_garage_open", 3.5f, -2.46f}}) {
      engine::Object& o = engine->activeScene().Create(sprite);
      o.transform().SetPosition({x, y, 0});
      o.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{.sprite = sprite});
    }
  }

  void Shoot(const std::string& what) {
    for (Window w : kWindows) {
      render->Resize({w.width, w.height});
      input->SetWindowSize(w.width, w.height);
      Run(engine::kTickSeconds);
      auto path = std::filesystem::path(PUDDLEWICK_BUILD_DIR) / ("stage_bar_" + what + "_" + w.name + ".png");
      engine::PixelImage image = render->ReadPixels();
      ASSERT_TRUE(image.SavePng(path)) << path;
      looks::ExpectDrawn(image, what + " " + w.name);
      looks::ExpectTargetsOnScreen(input->Targets(), glm::vec2(w.width, w.height), what + " " + w.name);
      auto corners = (*bar->object().Get<engine::RectTransform>()).WorldCorners();
      glm::vec2 screen = engine::Screen::size();
      EXPECT_GE(corners[0].x, 0) << what << " " << w.name;
      EXPECT_LE(corners[2].x, screen.x) << what << " " << w.name;
      EXPECT_LE(corners[2].y, screen.y) << what << " " << w.name;
    }
    render->Resize({kWindowWidth, kWindowHeight});
    input->SetWindowSize(kWindowWidth, kWindowHeight);
  }
};

TEST_F(StageBarLookTest, TheBarFromStartToFullAndTheGift) {
  StartOwning(true);
  Backdrop();
  bar->GenerateStages(foundation::CharactersName::Torvik, foundation::BuildingName::Garage);
  Run(0.05);
  Shoot("start");
  for (int i = 0; i < 3; ++i) bar->MoveToNextItem();
  Shoot("midway");
  for (int i = 0; i < 3; ++i) bar->MoveToNextItem();
  Shoot("full");
  Run(1.2);
  Shoot("flight");
  Run(3.2);
  Shoot("gift");
}

TEST_F(StageBarLookTest, TheCoinGiftOfAFinishedBook) {
  StartOwning(true, foundation::CharactersName::Dunmo);
  FinishBook();
  Backdrop();
  bar->GenerateStages(foundation::CharactersName::Dunmo, foundation::BuildingName::Garage);
  Run(0.05);
  for (int i = 0; i < 4; ++i) bar->MoveToNextItem();
  Run(4.2);
  engine::log::TakeErrors();  // the book has nothing left to unlock
  Shoot("coin_gift");
}

}  // namespace
}  // namespace minigames
