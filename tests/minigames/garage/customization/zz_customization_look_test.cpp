// The dressing-up bay as the child sees it, each tab open, and the photo step, at a small 16:9
// and a wide 21:9 window: drawn to garage_customization_*.png in the build folder so the look can
// be held against the art standard, and checked for the panel fitting on the screen.
#include <filesystem>
#include <string>

#include "../../../look_shots.h"

#include "bay_fixture.h"
#include "engine/render/screen.h"

namespace garage {
namespace {

using foundation::CarType;
using foundation::PartType;

class CustomizationLookTest : public testing::BayTest {
 protected:
  void Resize(int w, int h) {
    render->Resize({w, h});
    input->SetWindowSize(w, h);
  }

  void Shoot(const std::string& what, const engine::RectTransform* panel) {
    looks::Shoot(*render, *input, [this] { Run(engine::kTickSeconds); }, "garage_customization_", what, panel, {kWindowWidth, kWindowHeight}, 1.0f);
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
