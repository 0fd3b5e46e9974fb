// The kit's screens as a game shows them, over the street's sky, at a small 16:9 and a wide 21:9
// window: drawn to minigames_*.png in the build folder so the look can be held against the art
// standard, and checked for the panel fitting on the screen.
#include <filesystem>
#include <string>

#include "../../look_shots.h"

#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "mini_game_fixture.h"

namespace minigames {
namespace {

class MiniGamesLookTest : public testing::MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    Start();
    for (auto [sprite, x, y] : {std::tuple{"town/sky", 0.0f, 0.0f}, std::tuple{"town/hills_far", 0.0f, -2.6f},
                                std::tuple{"buildings/building_garage_open", 3.5f, -2.46f}}) {
      engine::Object& o = engine->activeScene().Create(sprite);
      o.transform().SetPosition({x, y, 0});
      o.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{.sprite = sprite});
    }
  }

  void Resize(int w, int h) {
    render->Resize({w, h});
    input->SetWindowSize(w, h);
  }

  /// Draws the screen at each window size, and checks that `panel` lies wholly on the screen.
  void Shoot(const std::string& what, const engine::RectTransform* panel) {
    looks::Shoot(*render, *input, [this] { Run(engine::kTickSeconds); }, "minigames_", what, panel, {kWindowWidth, kWindowHeight}, 0.0f);
  }

  const engine::RectTransform* WindowOf(engine::Object& popupRoot) { return popupRoot.Find("Window")->Get<engine::RectTransform>(); }
};

TEST_F(MiniGamesLookTest, TheExitPopup) {
  Tap(*gameView->home());
  Run(0.6);
  Shoot("exit_popup", WindowOf(gameView->exitPopup()->object()));
}

TEST_F(MiniGamesLookTest, TheResultPopupWithEachTitle) {
  coinFrame->IncreeseCoins(6);
  for (auto [coins, name] : {std::pair{3, "few"}, std::pair{6, "more"}, std::pair{9, "many"}, std::pair{0, "lost"}}) {
    result->Show(coins, true);
    Run(0.6);
    Shoot(std::string("result_") + name, WindowOf(result->object()));
  }
}

TEST_F(MiniGamesLookTest, EachHint) {
  using Type = Helper::HelperType;
  engine::Object& spot = canvas->object().CreateChild("Spot");
  spot.transform().SetPosition({1100.0f, 400.0f, 0.0f});
  for (auto [type, name] : {std::pair{Type::Scale, "scale"}, std::pair{Type::RotateAround, "rotate"},
                            std::pair{Type::UpNDown, "up_n_down"}, std::pair{Type::DragNDrop, "drag_n_drop"}}) {
    glm::vec3 at = stageButton->transform().position();
    if (type == Type::DragNDrop) at = spot.transform().position();
    helper->SetHint(stageButton->object(), type, at, "", true, true);
    Run(0.3);
    Shoot(std::string("hint_") + name, nullptr);
    helper->Show(false);
  }
}

}  // namespace
}  // namespace minigames
