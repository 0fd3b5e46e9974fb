#pragma once
// Tibbet's tasting at the table, the stage after the cutting for Tibbet alone: a drink from the
// machines, a seasoning from the cabinet squeezed onto the slices, the four slices eaten one by
// one, the drink poured into the glass and drunk. Then the result stage.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "minigames/framework/state.h"
#include "minigames/pizzeria/tasting/drinks.h"

namespace characters {
class CharacterBlueprint;
class SkinsManager;
}  // namespace characters

namespace foundation {
class AudioService;
}

namespace pizzeria {

class Cabinet;
class PizzaSlice;
class SpreadController;

class Degustation : public minigames::State {
 public:
  struct Settings {
    std::vector<engine::Ref<BottleAutomat>> bottles{};
    engine::Ref<engine::Object> eatingObject{};
    engine::Ref<characters::CharacterBlueprint> characterAtTable{};
    engine::Ref<engine::Object> glass{};
    engine::Ref<BottleRestaurant> currentBottle{};
    engine::Ref<BottleRestaurant> currentCupOfWater{};
    engine::Ref<Cabinet> cabinet{};
    engine::Ref<Drink> drink{};
    /// The panel with the drink machines.
    engine::Ref<engine::Object> cocaColaCabinet{};
    engine::Ref<engine::Object> table{};
    engine::Ref<SpreadController> spreadController{};
    std::vector<engine::Ref<PizzaSlice>> slices{};
    engine::Ref<engine::Object> pizza{};
    engine::Ref<engine::Object> pointer{};
    engine::Ref<engine::Object> pointerPizza{};
    engine::Ref<engine::Object> pointerBottleGlass{};
    engine::Ref<engine::Object> pointerSpread{};
    std::string eatingAnimation = "eat";
    std::string eatingAnimationEnd = "eatfunny";
    /// What the kitchen does when the tasting is over: a step of the bar and the result stage.
    std::function<void()> onFinished{};
    /// The customer's view at the counter, put away while Tibbet sits at the table.
    std::function<engine::Object*()> customerSideView{};
  };

  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kMachinesAway = 20.0f;
  static constexpr float kCabinetIn = 11.0f;
  static constexpr float kCabinetAway = 20.0f;
  static constexpr float kTableAt = 7.0f;
  static constexpr float kTableScale = 0.8f;
  static constexpr float kEatDelay = 1.2f;
  static constexpr float kSwallowSeconds = 0.2f;

  Degustation() = default;
  explicit Degustation(Settings s) : settings(std::move(s)) {}
  void Construct(characters::SkinsManager& skins, foundation::AudioService& audio);

  void StartState(std::any args) override;
  void HandlePickBottle(BottleAutomat::BottleType type);
  void HandleBottleChoosen(const BottleAutomat::BottleView& view, BottleAutomat::BottleType type);
  void HandleToppingChoosen();
  void HandleReadyToDrink();

  const Settings& parts() const { return settings; }
  size_t slicesLeft() const { return settings.slices.size(); }
  const std::vector<engine::Ref<PizzaSlice>>& slices() const { return settings.slices; }
  bool finished() const { return done; }

 private:
  void OnSceneStart() override;
  void HandleSliceEaten(PizzaSlice& slice);
  void Finish();
  BottleRestaurant* ShownDrink() const;
  void LogFlow(const char* id) const;

  Settings settings;
  engine::Ref<characters::SkinsManager> skinsManager;
  engine::Ref<foundation::AudioService> audioService;
  bool wired = false;
  bool done = false;
};

}  // namespace pizzeria
