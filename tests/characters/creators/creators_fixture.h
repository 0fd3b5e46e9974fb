#pragma once
// A world for the friends' creators: the friends' test world with the run's services a creator
// leans on (the save, the prize catalogue, the needs without any decay, adverts and a spawner of
// plain friend views), and scenes named like the game's places so that a creator knows where it is.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../support/street_fixture.h"
#include "characters/bubbles/character_reward_bubble.h"
#include "characters/creators/character_creator.h"
#include "characters/needs/characters_needs_controller.h"
#include "characters/street/room_character_controller.h"
#include "characters/views/blueprint_spawner.h"
#include "characters/views/character_blueprint.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/catalogues/prizes_info.h"
#include "foundation/services/ads_service.h"
#include "foundation/session/session_data.h"
#include "characters/camera/camera_assistant.h"
#include "characters/camera/camera_controller.h"

namespace characters::testing {

/// A friend's view as plain as a creator can use: the view, a controller for the place, a finger
/// tracker, a body to press and a reward bubble without animation.
inline engine::Template PlainFriend(BuildingName place, CharactersName name) {
  return [place, name](engine::Object& root) {
    root.Add<CharacterBlueprint>(CharacterBlueprint::Settings{.characterName = name});
    root.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {1.0f, 2.0f}, .offset = {0.0f, 1.0f}});
    root.Add<DragDropTracker>();
    engine::Object& bubble = root.CreateChild("RewardBubble");
    bubble.transform().SetLocalPosition({0.0f, 3.0f, 0.0f});
    auto picture = [&bubble](const char* n, const char* sprite) -> engine::SpriteRenderer& {
      engine::Object& o = bubble.CreateChild(n);
      o.SetActive(false);
      return o.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{.sprite = sprite});
    };
    auto& coins = picture("Coins", "ui/icon_coin");
    auto& spins = picture("Spins", "ui/icon_spin");
    auto& both = picture("CoinsAndSpins", "ui/icon_coin");
    CharacterRewardBubble::Settings pictures;
    pictures.coinsReward = coins;
    pictures.spinsReward = spins;
    pictures.coinsAndSpinsReward = both;
    bubble.Add<CharacterRewardBubble>(pictures);
    if (place == BuildingName::ApartmentScene) {
      root.Add<RoomCharacterController>();
    } else {
      root.Add<StreetCharacterController>();
    }
  };
}

inline std::vector<BlueprintSpawner::CharacterContext> PlainFriends() {
  std::vector<BlueprintSpawner::CharacterContext> out;
  for (BuildingName place : {BuildingName::TownScene, BuildingName::ApartmentScene}) {
    for (CharactersName name : foundation::kFriends) out.push_back({place, name, PlainFriend(place, name)});
  }
  return out;
}

/// A place's own bindings in the tests: the camera's helper.
class PlaceInstaller : public engine::Installer {
 public:
  void InstallBindings(engine::Container& container) override { container.BindSingle<town::CameraAssistant>(); }
};

class CreatorsTest : public StreetTest {
 protected:
  void SetUp() override {
    StreetTest::SetUp();
    foundation::SessionData::Instance() = foundation::SessionData{};
    engine->SetApplicationInstaller([this](engine::Container& c, engine::Scene& persistent) {
      save = &persistent.Create("Save").Add<foundation::SaveSystem>();
      c.BindInstance(*save);
      auto& skins = persistent.Create("Skins").Add<SkinsManager>(SkinsManager::Settings{});
      c.BindInstance(skins);
      c.BindInstance(MakeBlueprintSpawner(persistent, PlainFriends()));
      prizes.prizesData = {Prize("coins_50", foundation::ProductType::Coins, 50), Prize("spin_2", foundation::ProductType::Spin, 2)};
      c.BindInstance(prizes);
      needs = &persistent.Create("Needs").Add<CharactersNeedsController>(StillNeeds());
      c.BindInstance(*needs);
      c.BindInstance(foundation::MakeAdsService(persistent));
    });
  }
  void TearDown() override {
    foundation::SessionData::Instance() = foundation::SessionData{};
    StreetTest::TearDown();
  }

  /// Every friend has needs, and none of them changes by itself.
  static CharactersNeedsController::Settings StillNeeds() {
    CharactersNeedsController::Settings settings;
    for (CharactersName name : foundation::kFriends) {
      CharacterNeedsChangeFactors factors{name, {}};
      for (auto need : {foundation::CharacterNeedType::Satiation, foundation::CharacterNeedType::Energy,
                        foundation::CharacterNeedType::Bathroom, foundation::CharacterNeedType::Shower}) {
        factors.characterNeedFactors.push_back({need, 1.0f});
      }
      settings.characterStatesConfigrations.configrations.push_back(factors);
    }
    return settings;
  }

  static foundation::PrizeModel Prize(std::string id, foundation::ProductType type, int amount) {
    foundation::PrizeModel p;
    p.id = std::move(id);
    p.productType = type;
    p.amount = amount;
    return p;
  }

  /// A scene of this name with a camera that scrolls, its creator and whatever else `build` adds.
  void Place(const std::string& name, std::function<void(engine::Scene&)> build) {
    engine->RegisterScene(name, [build = std::move(build)](engine::Scene& s) {
      engine::Object& cam = s.Create("Main Camera");
      cam.SetTag("MainCamera");
      cam.transform().SetPosition({0, 0, -10});
      auto& camera = cam.Add<engine::Camera>();
      s.Create("Installer").Add<PlaceInstaller>();
      cam.Add<town::CameraController>(town::CameraController::Settings{.m_camera = camera});
      build(s);
    });
  }
  /// Owns the friends (the save is made with the first scene, so call it after a start).
  void Own(std::initializer_list<CharactersName> friends) {
    for (CharactersName f : friends) save->OpenCharacter(f);
  }

  std::vector<CharactersName> Names(const CharacterCreator& creator) const {
    std::vector<CharactersName> out;
    for (const auto& v : creator.kidsOnScene()) out.push_back(v->CharacterName());
    return out;
  }
  glm::vec3 At(const CharacterCreator& creator, CharactersName name) const {
    return creator.GetCharacter(name)->transform().position();
  }

  foundation::SaveSystem* save = nullptr;
  CharactersNeedsController* needs = nullptr;
  foundation::PrizesInfo prizes;
};

}  // namespace characters::testing
