// A car in the garage's parts: a part shows in every spot of its kind over the car's own drawing,
// comes off again, and the saved parts are put back on in order, leaving out kinds asked to stay.
#include "../interactions/interaction_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "town/traffic/customization_car_base.h"
#include "town/traffic/customization_manager.h"

namespace town::testing {
namespace {

using foundation::CarType;
using foundation::PartType;

class CarCustomization : public InteractionTest {
 protected:
  struct Spot {
    engine::SpriteRenderer* part;
    engine::SpriteRenderer* mesh;
  };

  /// A car with two wheel spots, a hubcap spot and a roof spot, each over a drawing of its own.
  void OpenGarage() {
    Open("Garage", [this](engine::Scene& s) {
      engine::Object& car = s.Create("Car");
      std::vector<CustomizationCarBase::CustomizedPart> slots;
      for (PartType type : {PartType::Wheel, PartType::Wheel, PartType::Tasat, PartType::Lamp}) {
        engine::Object& spot = car.CreateChild("Spot");
        auto& part = spot.Add<engine::SpriteRenderer>();
        auto& mesh = spot.CreateChild("Own").Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{.sprite = "town/car_1_wheel_back"});
        spots.push_back({&part, &mesh});
        CustomizationCarBase::CustomizedPart slot;
        slot.partType = type;
        slot.spriteRenderer = part;
        slot.meshRenderer = mesh;
        slots.push_back(slot);
      }
      base = &car.Add<CustomizationCarBase>(CustomizationCarBase::Settings{.carType = CarType::Car2, .customizeParts = slots});
      manager = &s.Create("Manager").Add<CustomizationManager>();
    });
  }
  void SaveParts(std::vector<foundation::CustomizePartData> parts) {
    save->carsData.SaveCarData(foundation::CarData{.carType = CarType::Car2, .customizePartsData = std::move(parts)});
  }
  bool Shows(const Spot& spot, const std::string& picture) const {
    return spot.part->spriteName() == picture && !spot.mesh->enabled();
  }
  bool Bare(const Spot& spot) const { return spot.part->spriteName().empty() && spot.mesh->enabled(); }

  std::vector<Spot> spots;
  CustomizationCarBase* base = nullptr;
  CustomizationManager* manager = nullptr;
};

TEST_F(CarCustomization, ThePartsSavedForTheModelAreWornInOrder) {
  OpenGarage();
  SaveParts({{PartType::Wheel, "wheel_classic"}, {PartType::Tasat, "tasat_star"}, {PartType::Tasat, "tasat_flower"}});
  int changes = 0;
  base->OnChangePart.Add([&changes] { ++changes; });
  manager->LoadCustomization(*base);
  EXPECT_TRUE(Shows(spots[0], "garage/car_wheel"));
  EXPECT_TRUE(Shows(spots[1], "garage/car_wheel")) << "both wheel spots";
  EXPECT_TRUE(Shows(spots[2], "garage/hubcap_flower")) << "the later of two parts of a kind";
  EXPECT_TRUE(Bare(spots[3]));
  EXPECT_EQ(changes, 3);
  // Only the kinds the car has spots for were loaded from the catalogue.
  for (const auto& d : manager->customizationDetails()) EXPECT_NE(d.partType, PartType::Body);

  base->UnCustomize();
  for (const Spot& spot : spots) EXPECT_TRUE(Bare(spot));
  EXPECT_TRUE(save->carsData.HasCarData(CarType::Car2)) << "taking parts off keeps what was saved";
}

TEST_F(CarCustomization, KindsLeftOutAndUnknownPartsStayAsTheyWere) {
  OpenGarage();
  SaveParts({{PartType::Tasat, "tasat_star"}, {PartType::Wheel, "wheel_gone"}, {PartType::Lamp, "lamp_roof"}});
  manager->LoadCustomization(*base, {PartType::Tasat});
  EXPECT_TRUE(Bare(spots[2])) << "left out";
  EXPECT_TRUE(Bare(spots[0])) << "a saved part the catalogue does not have is skipped";
  EXPECT_TRUE(Shows(spots[3], "garage/roof_lamp")) << "and the rest still goes on";
}

TEST_F(CarCustomization, ResettingForgetsTheModelsPartsAndDoesNothingWithoutACar) {
  OpenGarage();
  manager->ResetCarCustomization();
  SaveParts({{PartType::Lamp, "lamp_roof"}});
  manager->LoadCustomization(*base);
  manager->ResetCarCustomization();
  EXPECT_TRUE(Bare(spots[3]));
  EXPECT_FALSE(save->carsData.HasCarData(CarType::Car2));
}

}  // namespace
}  // namespace town::testing
