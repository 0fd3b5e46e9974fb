// Our own drawn advert card: it covers the screen, the interface included, while a rewarded card runs, rewards after three
// seconds and is gone once it closes.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/runtime/game_app.h"
#include "engine/services/adverts.h"
#include "engine/services/services_system.h"
#include "engine/ui/ui_builders.h"

namespace engine {
namespace {

TEST(AdvertCard, ARewardedCardCoversTheScreenRewardsAndGoes) {
  auto dir = std::filesystem::temp_directory_path() / ("puddlewick-advert-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  RunOptions o;
  o.dataDir = dir.string();
  o.assetsDir = PUDDLEWICK_BUILD_DIR "/assets";
  o.headless = true;
  GameApp app(o, GameDefinition{.firstScene = "Empty", .setup = [](Engine& e, const RunOptions&) {
                                  e.RegisterScene("Empty", [](Scene& s) {
                                    Object& c = s.Create("Main Camera");
                                    c.SetTag("MainCamera");
                                    c.Add<Camera>();
                                    // The interface, a popup's backdrop say, stays under the card.
                                    Canvas& hud = MakeCanvas(s, "HUD", {.sortingOrder = 500});
                                    MakeBox(hud.object(), Color::Hex(0xFF6B5E), {0, 0}).rect().Stretch();
                                  });
                                }});
  ASSERT_TRUE(app.ok()) << app.error();
  auto& render = *app.engine().system<RenderSystem>();
  auto& ads = app.engine().system<ServicesSystem>()->adverts();
  app.Step(2);
  PixelImage before = render.ReadPixels();
  int rewards = 0;
  ads.OnRewarded.Add([&](const AdReward&) { ++rewards; });
  ads.LoadRewarded();
  app.Step(2);
  ASSERT_TRUE(ads.rewardedReady());
  ads.ShowRewarded();
  app.Step(90);
  EXPECT_EQ(ads.showing(), AdCard::Rewarded);
  PixelImage during = render.ReadPixels();
  render.Screenshot(dir / "advert.png");
  // The middle of the screen shows the card, not the empty scene.
  auto mid = [](const PixelImage& p) { return p.Get(p.width() / 2, p.height() / 2); };
  EXPECT_NE(mid(before).r, mid(during).r);
  EXPECT_EQ(rewards, 0);
  app.Step(100);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(ads.showing(), AdCard::None);
  PixelImage after = render.ReadPixels();
  EXPECT_EQ(mid(after).r, mid(before).r);
}

}  // namespace
}  // namespace engine
