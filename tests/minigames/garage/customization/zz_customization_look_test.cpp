// The dressing-up bay as the child sees it, each tab open, and the photo step, at a small 16:9
// and a wide 21:9 window: drawn to garage_customization_*.png in the build folder so the look can
// be held against the art standard, and checked for the panel fitting on the screen.
#include <filesystem>
#include <string>

#include "bay_fixture.h"
#include "engine/render/screen.h"

namespace garage {
namespace {

using foundation::CarType;
using foundation::PartType;

struct Window {
  const char* name;
  int width, height;
};
constexpr Window kWindows[] = {{"1280x720", 1280, 720}, {"2520x1080", 2520, 1080}};

class CustomizationLookTest : public testing::BayTest {
 protected:
  void Resize(int w, int h) {
    render->Resize({w, h});
    input->SetWindowSize(w, h);
  }

  void Shoot(const std::string& what, const engine::RectTransform* panel) {
    for (Window w : kWindows) {
      Resize(w.width, w.height);
      Run(engine::kTickSeconds);
      auto path = std::filesystem::path(PUDDLEWICK_BUILD_DIR) / ("garage_customization_" + what + "_" + w.name + ".png");
      ASSERT_TRUE(render->Screenshot(path)) << path;
      if (!panel) continue;
      auto corners = panel->WorldCorners();
      glm::vec2 screen = engine::Screen::size();
      EXPECT_GE(corners[0].x, -1) << what << " " << w.name;
      EXPECT_GE(corners[0].y, -1) << what << " " << w.name;
      EXPECT_LE(corners[2].x, screen.x + 1) << what << " " << w.name;
      EXPECT_LE(corners[2].y, screen.y + 1) << what << " " << w.name;
    }
    Resize(kWindowWidth, kWindowHeight);
  }
  const engine::RectTransform* View() { return bayCanvas->object().Find("Customization UI/Parts View")->Get<engine::RectTransform>(); }
};

TEST_F(CustomizationLookTest, EveryTabOfTheLampAndTheSirenCars) {
  GiveCoins(400);
  save().userData.customizationPartNames.Add("tasat_flower");
  struct Model {
    CarType type;
    std::vector<PartType> tabs;
  };
  for (const Model& m : {Model{CarType::Car1, {PartType::Glass, PartType::Tasat, PartType::Wheel, PartType::Lamp,
                                                PartType::Mixer, PartType::Ribbon}},
                         Model{CarType::Car2, {PartType::Siren}}}) {
    Open(m.type);
    for (PartType kind : m.tabs) {
      TapTab(kind);
      Run(0.5);
      Shoot(std::string(foundation::Name(m.type)) + "_" + std::string(foundation::Name(kind)), View());
    }
  }
  // A dressed car with OK dropped in.
  TapCard(PartType::Siren, "siren_roof");
  Run(8.5);
  Shoot("Car2_dressed", View());
}

TEST_F(CustomizationLookTest, ThePhotoStep) {
  StoreLook(CarType::Car3, {{PartType::Tasat, "tasat_star"}, {PartType::Ribbon, "ribbon_flames"},
                            {PartType::Mixer, "mixer_luggage"}});
  Open(CarType::Car3);
  PressOk();
  Run(1.0);
  Shoot("photo", nullptr);
}

}  // namespace
}  // namespace garage
