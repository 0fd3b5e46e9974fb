// The interface kit's panels as the game draws them, over the street's sky, at a small 16:9 and a
// wide 21:9 window: drawn to uikit_*.png in the build folder so the look can be held against the
// art standard, and checked for the panel fitting on the screen.
#include <filesystem>

#include "../../engine/storage/temp_folder.h"
#include "../../engine/ui/ui_fixture.h"
#include "../../look_shots.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/prefs.h"
#include "foundation/ui/album/screen_shot_album.h"
#include "foundation/ui/popups/are_you_sure_popup.h"
#include "foundation/ui/popups/basic_popup.h"
#include "foundation/ui/popups/loading_panel.h"
#include "foundation/ui/rewards/animation_collection.h"

namespace foundation {
namespace {

using engine::Object;

class UikitLookTest : public engine::testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine->AddSystem<engine::PreferenceSystem>(dir.path());
    Object& cam = scene().Create("Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 0, -10});
    camera = &cam.Add<engine::Camera>();
    for (auto [sprite, x, y] : {std::tuple{"town/sky", 0.0f, 0.0f}, std::tuple{"town/hills_far", 0.0f, -2.6f},
                                std::tuple{"buildings/building_pizza_open", -3.0f, -2.46f},
                                std::tuple{"buildings/building_garage_open", 3.5f, -2.46f}}) {
      Object& o = scene().Create(sprite);
      o.transform().SetPosition({x, y, 0});
      o.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{.sprite = sprite});
    }
    hud = &Hud();
  }

  /// Draws the screen at each window size, and checks that `panel` lies wholly on the screen.
  void Shoot(const std::string& what, const engine::RectTransform* panel) {
    looks::Shoot(*render, *input, [this] { engine->Tick(); }, "uikit_", what, panel, {kWindowWidth, kWindowHeight}, 0.0f);
  }

  engine::testing::TempFolder dir;
  engine::Camera* camera = nullptr;
  engine::Canvas* hud = nullptr;
};

TEST_F(UikitLookTest, TheLoadingPanel) {
  LoadingPanel& panel = MakeLoadingPanel(hud->object());
  panel.object().SetActive(true);
  engine->RunSeconds(2.6);
  EXPECT_EQ(panel.index(), 1);
  Shoot("loading", panel.object().child(0).Find("Dots")->Get<engine::RectTransform>());
}

TEST_F(UikitLookTest, TheMessageBox) {
  BasicPopup& box = MakeBasicPopup(hud->object());
  box.Show("+50", nullptr, nullptr);
  engine->RunSeconds(0.6);
  Shoot("message", box.object().child(0).Get<engine::RectTransform>());
}

TEST_F(UikitLookTest, TheYesOrNoBox) {
  AreYouSurePopup& box = MakeAreYouSurePopup(hud->object());
  box.Show();
  engine->RunSeconds(1.1);
  Shoot("are_you_sure", box.popup()->Get<engine::RectTransform>());
}

TEST_F(UikitLookTest, CoinsFlyingIntoTheirCounter) {
  engine::Image& counter = engine::MakeImage(hud->object(), "ui/counter_coins", "Counter");
  counter.rect().Place(engine::Anchor::TopRight, {-40, -40});
  engine::Image& coin = engine::MakeImage(hud->object(), "ui/icon_coin", "Coin");
  coin.object().SetActive(false);
  counter.rect().rect();  // laid out, so the counter stands where it is seen
  glm::vec3 to = counter.transform().TransformPoint({-90, 0, 0});
  AnimationCollection::Animate(coin.object(), hud->object(), 5, {960, 420, 0}, to, &counter.object(), 0);
  engine->RunSeconds(0.6);
  Shoot("flying_coins", nullptr);
}

TEST_F(UikitLookTest, ThePhotoAlbum) {
  // Pictures of the street taken in one place, as the garage takes them...
  ScreenShotAlbum& garage = MakeScreenShotAlbum(hud->object(), *camera, {}, "GarageAlbum");
  for (int i = 0; i < 5; ++i) {
    camera->transform().SetPosition({-6.0f + 3.0f * i, 0.8f * (i % 2), -10});
    garage.TakeAScreenshot(nullptr);
    engine->RunTicks(6);
  }
  garage.object().DestroyImmediate();
  camera->transform().SetPosition({0, 0, -10});

  // ...and the album opened later elsewhere, with a thumbnail in the corner of the screen.
  engine::RectTransform& corner = engine::MakeRect(hud->object(), "Thumbnail");
  corner.Place(engine::Anchor::BottomRight, {-40, 40}, glm::vec2(259.5f, 148.5f));
  engine::Image& photo = engine::MakeBox(corner.object(), engine::Color::White(), {0, 0}, "Photo");
  photo.rect().Stretch({29.5f, 32.0f, 30.0f, 29.5f});
  engine::MakePanel(corner.object(), "ui/album_photo_frame", {0, 0}, "Frame").rect().Stretch();
  ScreenShotAlbum& album = MakeScreenShotAlbum(hud->object(), *camera, photo);
  ASSERT_EQ(album.albumPics().Pics.size(), 5u);
  engine->RunTicks(6);
  Shoot("thumbnail", nullptr);
  album.ShowAlbum(true);
  engine->RunSeconds(0.5);
  Shoot("album", album.config().album->object().Find("Book")->Get<engine::RectTransform>());
}

}  // namespace
}  // namespace foundation
