#pragma once
// The end of the visit: the friend stands by the counter, takes its box (Tibbet has eaten the
// pizza), waves goodbye, turns, walks into the shop and out at the side and off; then the result
// popup shows the coins it paid.
#include <any>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "characters/views/skins_manager.h"
#include "engine/core/routine.h"
#include "minigames/framework/state.h"
#include "minigames/pizzeria/order/acceptance_order.h"
#include "minigames/pizzeria/stickers/stiker_controller.h"

namespace engine {
class Armature;
class Camera;
class Label;
}  // namespace engine

namespace characters {
class SkinsManager;
}

namespace minigames {
class ActivityProgressBar;
class CoinFrame;
class ResultView;
}  // namespace minigames

namespace pizzeria {

class PizzaConfig;

class ResultScene : public minigames::State {
 public:
  struct Settings {
    engine::Ref<PizzaConfig> pizzaConfig{};
    engine::Ref<engine::Camera> bakingCamera{};
    engine::Ref<engine::Object> table{};
    /// The decorated box.
    engine::Ref<engine::Object> package{};
    engine::Ref<engine::Object> resultScene{};
    engine::Ref<engine::Object> pointNearTable{};
    engine::Ref<minigames::ResultView> resultView{};
    engine::Ref<minigames::CoinFrame> coinFrame{};
    engine::Ref<engine::Label> valueText{};
    float waitBeforeGoes = 3.5f;
    std::string goodbyeAnimation = "goodbye";
    /// The shop door opening.
    engine::Ref<engine::Armature> showAnimation{};
    std::string showClip = "door_open";
    engine::Ref<engine::Object> pointToMove{};
    engine::Ref<engine::Object> pointInStore{};
    AcceptanceOrder::ChangableValues changableValues{};
    /// Carries the box to the friend's hands.
    engine::Ref<engine::Object> packageCanvas{};
    /// Once its gift has opened, the gift ends the game and pays; no popup follows.
    engine::Ref<minigames::ActivityProgressBar> progressBar{};
  };

  ResultScene() = default;
  explicit ResultScene(Settings s) : settings(std::move(s)) {}
  void Construct(characters::SkinsManager& skins) { skinsManager = skins; }

  void StartState(std::any args) override;
  void EndState() override;
  void SetPackageStickers() {}
  const PackageStickers& stickers() const { return boxStickers; }

 private:
  engine::Routine Package();

  Settings settings;
  engine::Ref<characters::SkinsManager> skinsManager;
  PackageStickers boxStickers;
  bool tibbet = false;
};

}  // namespace pizzeria
