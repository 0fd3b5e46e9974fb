#pragma once
// A small world for the things friends use: the needs test world with the services an interaction
// is given (prizes, adverts, sound, skins, the buildings catalogue and score targets), a scene
// named like the town or the apartment, and friends made of a view and a street controller.
#include <gtest/gtest.h>

#include <string>

#include "../../characters/needs/needs_fixture.h"
#include "characters/needs/character_needs_affector.h"
#include "characters/street/street_character_controller.h"
#include "characters/views/character_blueprint.h"
#include "characters/views/skins_manager.h"
#include "engine/core/log.h"
#include "engine/animation/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_system.h"
#include "engine/render/asset_store.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/services/adverts.h"
#include "engine/services/analytics.h"
#include "foundation/audio/audio_service.h"
#include "foundation/catalogues/buildings_repository.h"
#include "foundation/catalogues/car_repository.h"
#include "foundation/catalogues/cars_customization_repository.h"
#include "foundation/catalogues/prizes_info.h"
#include "foundation/save/score_manager.h"
#include "foundation/services/ads_service.h"
#include "characters/interactions/interaction.h"

namespace town::testing {

using foundation::CharactersName;
using enum foundation::CharacterNeedType;

class InteractionTest : public characters::testing::NeedsTest {
 protected:
  InteractionTest() {
    engine::AssetStore::SetDefault(std::make_shared<engine::AssetStore>(PUDDLEWICK_BUILD_DIR "/assets"));
    engine::Screen::SetOutputSize({1920, 1080});
    engine->AddSystem<engine::PhysicsSystem>();
    input = &engine->AddSystem<engine::InputSystem>();
    input->SetWindowSize(1920, 1080);
    engine->AddSystem<engine::AudioSystem>(engine::AudioSystem::Settings{.assetsDir = PUDDLEWICK_BUILD_DIR "/assets", .device = false});
    engine->AddSystem<engine::AnimationSystem>(std::string(PUDDLEWICK_SOURCE_DIR) + "/assets/rigs");
    auto& services = engine->persistentScene().Create("More Services");
    prizes = foundation::PrizesInfo::Load();
    engine->appContext().BindInstance(prizes);
    ads = &services.Add<foundation::AdsService>();
    engine->appContext().BindInstance(*ads);
    audio = &services.Add<foundation::AudioService>();
    engine->appContext().BindInstance(*audio);
    skins = &services.Add<characters::SkinsManager>(characters::SkinsManager::Settings{});
    engine->appContext().BindInstance(*skins);
    carRepository = foundation::CarRepository::Load();
    engine->appContext().BindInstance(carRepository);
    carParts = foundation::CarsCustomizationRepository::Load();
    engine->appContext().BindInstance(carParts);
    buildings = foundation::BuildingsRepository::Load();
    engine->appContext().BindInstance(buildings);
    scores = &services.Add<foundation::ScoreManager>(foundation::BuildingsScore{});
    engine->appContext().BindInstance(*scores);
    AddNeeds(Rates({}, {}));
    Own({CharactersName::Torvik, CharactersName::Tibbet});
  }

  /// Opens a scene of this name built by `build`, and lets it start.
  void Open(const std::string& name, engine::SceneBuilder build) {
    Scene(name, std::move(build));
    FoundationTest::Open(name);
    Run(engine::kTickSeconds);
  }

  /// An orthographic main camera at x, 100 logical pixels to the world unit.
  static engine::Camera& AddMainCamera(engine::Scene& s, float x = 0.0f) {
    engine::Object& o = s.Create("Main Camera");
    o.SetTag("MainCamera");
    o.transform().SetLocalPosition({x, 0, -10});
    return o.Add<engine::Camera>(engine::Camera::Settings{.orthographicSize = 5.4f});
  }
  /// The finger at logical points (y up from the bottom left), each step followed by one tick.
  void Finger(engine::PointerPhase phase, glm::vec2 at) {
    input->Feed(0, phase, {at.x, 1080.0f - at.y});
    Run(engine::kTickSeconds);
  }

  /// A friend: a view and its street controller on one object.
  static characters::StreetCharacterController& AddFriend(engine::Scene& s, CharactersName name, glm::vec2 at = {0, 0}) {
    engine::Object& o = s.Create(std::string("Friend ") + std::string(foundation::Name(name)));
    o.transform().SetLocalPosition({at.x, at.y, 0});
    o.Add<characters::CharacterBlueprint>(characters::CharacterBlueprint::Settings{.characterName = name});
    return o.Add<characters::StreetCharacterController>();
  }

  /// A timed thing that fills `need` by `fill` for a whole go.
  static Interaction::Settings Timed(std::string name, int seconds, characters::CharacterNeedsAffector* affector, bool saved = false) {
    return {.interactionTimeInSec = seconds,
            .interactionName = std::move(name),
            .saveProgress = saved,
            .needsAffector = affector ? engine::Ref<characters::CharacterNeedsAffector>(*affector)
                                      : engine::Ref<characters::CharacterNeedsAffector>()};
  }
  static characters::CharacterNeedsAffector& AddAffector(engine::Object& o, foundation::CharacterNeedType need, float fill) {
    return o.Add<characters::CharacterNeedsAffector>(
        characters::CharacterNeedsAffector::Settings{.baseChangeValues = {{need, fill}}, .needToFill = need});
  }

  /// Claims and starts, as a drop does.
  static bool Drop(Interaction& thing, characters::StreetCharacterController& who) {
    if (!thing.Initiate(who.object())) return false;
    who.SetActiveInteraction(&thing);
    thing.AttemptToStartInteraction(false);
    return true;
  }

  /// The analytics events of the run as "name,parameter=value".
  std::vector<std::string> Events() const {
    std::vector<std::string> out;
    for (auto& e : services->analytics().events()) {
      std::string line = e.name + "," + e.parameter + "=";
      if (auto* text = std::get_if<std::string>(&e.value)) line += *text;
      out.push_back(line);
    }
    return out;
  }

  engine::InputSystem* input = nullptr;
  foundation::PrizesInfo prizes;
  foundation::AdsService* ads = nullptr;
  foundation::AudioService* audio = nullptr;
  characters::SkinsManager* skins = nullptr;
  foundation::BuildingsRepository buildings;
  foundation::CarRepository carRepository;
  foundation::CarsCustomizationRepository carParts;
  foundation::ScoreManager* scores = nullptr;
};

}  // namespace town::testing
