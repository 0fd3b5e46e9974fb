#pragma once
// A world for the friends' views: the foundation's test engine with the game's rigs, its designer
// data, the save system and the skins manager on surviving objects, and a scene to show friends in.
#include <gtest/gtest.h>

#include <memory>

#include "../../foundation/support/foundation_fixture.h"
#include "characters/views/skins_manager.h"
#include "engine/animation/animation_system.h"
#include "engine/render/asset_store.h"
#include "foundation/save/save_system.h"

namespace characters::testing {

class ViewsTest : public foundation::testing::FoundationTest {
 protected:
  ViewsTest() {
    engine::AssetStore::SetDefault(std::make_shared<engine::AssetStore>(PUDDLEWICK_SOURCE_DIR "/assets"));
    engine->AddSystem<engine::AnimationSystem>(PUDDLEWICK_SOURCE_DIR "/assets/rigs");
    Scene("Test", [](engine::Scene&) {});
    Start("Test");
    save = &engine->persistentScene().Create("Save").Add<foundation::SaveSystem>();
    engine->appContext().BindInstance(*save);
    skins = &MakeSkinsManager(engine->persistentScene());
    engine->appContext().BindInstance(*skins);
  }
  ~ViewsTest() override { engine::AssetStore::SetDefault(nullptr); }

  engine::Scene& scene() { return engine->activeScene(); }
  /// Gives the child a friend wearing these garments (name, group, worn).
  void Own(foundation::CharactersName name, std::vector<foundation::Clothers> clothes) {
    save->OpenCharacter(name);
    save->userData.ChangeCharacter(name, [&](foundation::CharacterData& c) { c.clothers = std::move(clothes); });
  }

  foundation::SaveSystem* save = nullptr;
  SkinsManager* skins = nullptr;
};

}  // namespace characters::testing
