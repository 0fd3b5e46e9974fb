#pragma once
// The fire-truck rescue of Torvik and Jelvy: a street of burning buildings, the friend's truck
// stopping at each, friends brought down from the windows and the fires put out. Jelvy connects
// her pump first, brings the friends down in order, and loses a heart for a wrong one.
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/core/handle.h"
#include "engine/core/scene.h"
#include "foundation/audio/audio_service.h"
#include "foundation/names.h"
#include "foundation/services/ads_service.h"
#include "minigames/firestation/fires/extintion_trigger.h"
#include "minigames/framework/game_action.h"

namespace minigames {
class HeartsSystem;
class Helper;
class ResultView;
}  // namespace minigames

namespace firestation {

class FireCar;
class FinishTrigger;
class FirePump;
class FirestationRunner;
class RunnerCamera;

/// What the rescue's street holds; the trucks come inactive.
class ExtinctionFireObjects : public engine::Component {
 public:
  engine::Ref<FireCar> fireTrack{};
  engine::Ref<FireCar> fireCar{};
  engine::Ref<FinishTrigger> finishTrigger{};
  std::vector<engine::Ref<ExtintionTrigger>> extintionTriggers{};
};

class ExtinctionFire : public minigames::GameAction {
 public:
  using ConstructBase = minigames::GameAction;

  struct Settings {
    engine::Template extinctionObjects{};
    engine::Ref<RunnerCamera> runnerCamera{};
    engine::Ref<minigames::HeartsSystem> heartsSystem{};
    engine::Ref<minigames::ResultView> resultView{};
    std::vector<TrappedLook> notSavedCharPrefs{};
    engine::Ref<minigames::Helper> pointer{};
    engine::Ref<engine::Object> positioner{};
    engine::Ref<FirestationRunner> firestationRunner{};
    engine::ClipRef hoseClip{};
  };

  ExtinctionFire() = default;
  explicit ExtinctionFire(Settings s) : settings(std::move(s)) {}
  void Construct(foundation::AdsService& ads) { adsService = ads; }

  void StartAction(foundation::CharactersName character) override;
  void InitFireExtinction();
  void HandleHoseActive(bool active);

  FireCar* currentTruck() const { return currentCar.get(); }
  FireCar* torvikTruck() const { return fireTrack.get(); }
  FireCar* jelvyTruck() const { return fireCar.get(); }
  FirePump* pump() const { return firePump.get(); }
  const std::vector<engine::Ref<ExtintionTrigger>>& buildings() const { return extintionTriggers; }

 private:
  void WrongChoice(ExtintionTrigger& building, glm::vec3 next);
  void Lost();
  void Completed();

  Settings settings;
  engine::Ref<foundation::AdsService> adsService;
  engine::Ref<FireCar> fireTrack{};
  engine::Ref<FireCar> fireCar{};
  engine::Ref<FinishTrigger> finishTrigger{};
  std::vector<engine::Ref<ExtintionTrigger>> extintionTriggers{};
  engine::Ref<FirePump> firePump{};
  engine::Ref<FireCar> currentCar{};
};

}  // namespace firestation
