/*
 * Builds a friend's view from the template stored for a building and a friend, then dresses it.
 * SetCharacter looks up the pair, instantiates the template in the active scene and gives the new
 * view its name and skins manager before SetupClothes touches the rig. Each view made replaces
 * activeBlueprint, but the earlier view is not destroyed here. FriendBlueprints makes the table of
 * templates that MakeBlueprintSpawner moves into a new spawner.
 */
#include "characters/views/blueprint_spawner.h"

#include <fmt/format.h>

#include "characters/views/character_blueprint.h"
#include "characters/views/friend_view.h"
#include "characters/views/skins_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "foundation/save/save_system.h"

namespace characters {

using foundation::BuildingName;
using foundation::CharactersName;

namespace {

constexpr const char* kTag = "<color=magenta>[Blueprint Spawner]</color>";

}  // namespace

void BlueprintSpawner::Construct(foundation::SaveSystem& save, characters::SkinsManager& skins) {
  saveSystem = save;
  skinsManager = skins;
}

characters::SkinsManager* BlueprintSpawner::SkinsManager() const { return skinsManager.get(); }

CharacterBlueprint* BlueprintSpawner::ActiveBlueprint() const { return activeBlueprint.get(); }

// Gives the first entry for the pair, even one whose template is empty, which SetCharacter would
// refuse. The pointer leads into settings.blueprints and is good only while that vector stays
// unchanged.
const BlueprintSpawner::CharacterContext* BlueprintSpawner::FindCharacter(BuildingName building, CharactersName name) const {
  for (auto& c : settings.blueprints) {
    if (c.name == name && c.buildingName == building) return &c;
  }
  engine::log::Error("{} Character with name {} wasnt found", kTag, foundation::Name(name));
  return nullptr;
}

CharacterBlueprint* BlueprintSpawner::SetCharacter(BuildingName building, CharactersName character) {
  // The quaternion takes w first, so these values mean no rotation.
  return SetCharacter(building, character, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

CharacterBlueprint* BlueprintSpawner::SetCharacter(BuildingName building, CharactersName character, glm::vec3 position,
                                                   glm::quat rotation) {
  const CharacterContext* context = nullptr;
  for (auto& c : settings.blueprints) {
    if (c.name == character && c.buildingName == building) {
      context = &c;
      break;
    }
  }
  if (!context || !context->blueprint) {
    engine::log::Error("{} Character for blueprint wasnt found ({}, {})", kTag, foundation::Name(character),
                       foundation::Name(building));
    return nullptr;
  }
  const engine::Template& build = context->blueprint;
  engine::Object& root = engine::ActiveScene().Instantiate(
      [&](engine::Object& o) {
        // The pose is set before the template runs, so the template can read it, and a transform
        // it sets itself wins.
        o.transform().SetPosition(position);
        o.transform().SetRotation(rotation);
        build(o);
      },
      std::string(foundation::Name(character)));
  auto* view = root.Get<CharacterBlueprint>();
  if (!view) {
    engine::log::Error("{} Character for blueprint wasnt found ({}, {})", kTag, foundation::Name(character),
                       foundation::Name(building));
    // The template has already put its object into the scene, so a root without a
    // CharacterBlueprint is destroyed rather than left behind.
    root.Destroy();
    return nullptr;
  }
  // Stored before dressing, because SetupClothes answers with this reference when the friend is
  // not in the save.
  activeBlueprint = view;
  // The view keeps the name and the manager so that its own RefreshSkin can dress it again later
  // without the spawner.
  view->Initialize(character);
  if (skinsManager) view->SetSkinsManager(*skinsManager);
  if (view->Skeleton()) return SetupClothes(character, *view);
  // A view without a rig is still a success: it is returned undressed.
  engine::log::Info("{} Character skeleton is null, cant setup skin", kTag);
  return view;
}

CharacterBlueprint* BlueprintSpawner::SetupClothes(CharactersName character, CharacterBlueprint& view) {
  if (!saveSystem || !saveSystem->userData.GetCharacter(character)) return activeBlueprint.get();
  if (skinsManager) skinsManager->SetSkinsRuntimeFromClotherData(character, view.Skeleton());
  return &view;
}

std::vector<BlueprintSpawner::CharacterContext> FriendBlueprints(const ViewExtras& extras) {
  std::vector<BlueprintSpawner::CharacterContext> list;
  // The street's entries come first, then the room's; nine friends make 18 entries.
  for (BuildingName place : {BuildingName::TownScene, BuildingName::ApartmentScene}) {
    for (CharactersName name : foundation::kFriends) {
      list.push_back({.buildingName = place, .name = name, .blueprint = FriendView(place, name, extras)});
    }
  }
  return list;
}

BlueprintSpawner& MakeBlueprintSpawner(engine::Scene& persistent, std::vector<BlueprintSpawner::CharacterContext> blueprints,
                                       engine::Object* parent) {
  return persistent.Create("BlueprintSpawner", parent)
      .Add<BlueprintSpawner>(BlueprintSpawner::Settings{.blueprints = std::move(blueprints)});
}

}  // namespace characters
