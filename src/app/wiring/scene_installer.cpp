#include "app/wiring/scene_installer.h"

#include "economy/generators/prizes_generator_service.h"
#include "economy/wheels/ferris_player.h"
#include "characters/views/friend_view.h"
#include "characters/camera/camera_assistant.h"
#include "characters/bubbles/character_bubble.h"
#include "characters/bubbles/character_reward_bubble.h"
#include "characters/drag/drag_drop_tracker.h"
#include "characters/street/room_character_controller.h"
#include "characters/street/skeletal_street_character_controller.h"
#include "characters/views/character_sprite_resolver.h"
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/physics/physics3d.h"
#include "minigames/basketball/thrower.h"
#include "minigames/farm/scene/farm_scene.h"
#include "minigames/firestation/dressing/fireman_dressing.h"
#include "minigames/firestation/hall/firestation_scene.h"
#include "minigames/pizzeria/scene/pizza_scene.h"
#include "minigames/playground/scene/playground_scene.h"
#include "minigames/vet/patient.h"

namespace app {
namespace {

// What each place adds to a friend's view: a finger tracker, the need and reward bubbles, and the
// place's own behaviour (walking the street, or the room's floor).
void FriendParts(engine::Object& view, foundation::BuildingName place, foundation::CharactersName) {
  view.Add<characters::DragDropTracker>();
  characters::AddCharacterBubble(view);
  characters::AddCharacterRewardBubble(view);
  if (place == foundation::BuildingName::ApartmentScene) {
    view.Add<characters::RoomCharacterController>();
    // The room is seen in depth: a carried friend meets its things with its feet and legs.
    view.Add<engine::BoxCollider3D>(engine::BoxCollider3D::Settings{.size = {0.8f, 2.0f, 0.6f}, .center = {0.0f, 1.0f, 0.0f}, .isTrigger = true});
  } else {
    view.Add<characters::SkeletalStreetCharacterController>();
  }
}

// On the big wheel a friend only walks to the handle and presses it.
void RiderParts(engine::Object& view, foundation::BuildingName, foundation::CharactersName) { view.Add<economy::FerrisPlayer>(); }

// At the fire station a friend is dressed as a firefighter piece by piece: the closet shows the
// friend's own firefighter pieces, and each one worn switches the friend's matching pictures.
void StationParts(engine::Object& view, foundation::BuildingName, foundation::CharactersName name) {
  auto* rig = view.Get<engine::Rig>();
  if (!rig) return;
  // The station shows Dabbit at a quarter of the others' size, so its view is drawn four times larger.
  if (name == foundation::CharactersName::Dabbit) {
    constexpr float kDabbitDrawn = 4.0f;
    rig->SetSize(kDabbitDrawn);
    for (const char* shadow : {"Contact Shadow", "Shadow"}) {
      if (engine::Object* s = view.Find(shadow)) s->transform().SetLocalScale(kDabbitDrawn);
    }
  }
  view.Add<characters::CharacterSpriteResolver>(characters::CharacterSpriteResolver::Settings{
      .characterId = rig->character(), .categoryGroupsInfo = characters::DressableGroups(*rig)});
  auto piece = [rig](const char* category) {
    auto attachment = rig->Sprite(category, firestation::FiremanDressing::kLabel);
    return attachment ? rig->SpriteId(*attachment) : std::string();
  };
  view.Add<firestation::FiremanDressing>(firestation::FiremanDressing::Settings{
      .hat = piece("hat"),
      .hatCategories = {"hat"},
      .body = piece("outfit_body"),
      .bodyCategories = {"outfit_body", "outfit_sleeve_l", "outfit_sleeve_r", "outfit_leg_l", "outfit_leg_r", "outfit_cuff_l",
                         "outfit_cuff_r"},
      .leftLeg = piece("shoe_l"),
      .leftLegCategories = {"shoe_l"},
      .rightLeg = piece("shoe_r"),
      .rightLegCategories = {"shoe_r"}});
  if (auto* animator = view.Get<engine::Animator>()) animator->AddHook("to_phone", std::make_shared<firestation::OnCallRecieved>());
}

// At the pizzeria a friend is the customer: seen at the counter, seated from the side while its
// pizza is made, and from behind as it walks off with the box.
void PizzaSideParts(engine::Object& view, foundation::BuildingName, foundation::CharactersName) {
  pizzeria::AddCustomerParts(view, false, {}, {});
}

void PizzaParts(engine::Object& view, foundation::BuildingName place, foundation::CharactersName name) {
  pizzeria::AddCustomerParts(view, true, characters::FriendView(place, name, PizzaSideParts, "pizza_side"),
                             characters::FriendView(place, name, PizzaSideParts, "pizza_back"));
}

// On the basketball court a friend throws: its throw animation's release lets the ball go.
void CourtParts(engine::Object& view, foundation::BuildingName, foundation::CharactersName) { view.Add<basketball::BasketBallAnimatorEvents>(); }

std::vector<characters::BlueprintSpawner::CharacterContext> AllBlueprints() {
  auto list = characters::FriendBlueprints(FriendParts);
  for (foundation::CharactersName name : foundation::kFriends) {
    list.push_back({.buildingName = foundation::BuildingName::FerrisWheel,
                    .name = name,
                    .blueprint = characters::FriendView(foundation::BuildingName::FerrisWheel, name, RiderParts)});
  }
  // Only the four who have a rescue of their own play the fire station.
  for (foundation::CharactersName name : {foundation::CharactersName::Torvik, foundation::CharactersName::Jelvy,
                                          foundation::CharactersName::Dunmo, foundation::CharactersName::Dabbit}) {
    list.push_back({.buildingName = foundation::BuildingName::FireStation,
                    .name = name,
                    .blueprint = characters::FriendView(foundation::BuildingName::FireStation, name, StationParts, "firefighter")});
  }
  // The five who come to the pizzeria; anyone else finds no customer there.
  for (foundation::CharactersName name : {foundation::CharactersName::Tibbet, foundation::CharactersName::Grizzet,
                                          foundation::CharactersName::Scowlox, foundation::CharactersName::Fennaby,
                                          foundation::CharactersName::Lunabel}) {
    list.push_back({.buildingName = foundation::BuildingName::Pizza,
                    .name = name,
                    .blueprint = characters::FriendView(foundation::BuildingName::Pizza, name, PizzaParts, "pizza")});
  }
  // In the little car every friend rides as the street shows it, without the street's parts.
  for (foundation::CharactersName name : foundation::kFriends) {
    list.push_back({.buildingName = foundation::BuildingName::CarRace,
                    .name = name,
                    .blueprint = characters::FriendView(foundation::BuildingName::TownScene, name)});
  }
  for (foundation::CharactersName name : {foundation::CharactersName::Torvik, foundation::CharactersName::Dunmo, foundation::CharactersName::Jelvy,
                                          foundation::CharactersName::Dabbit, foundation::CharactersName::Zindle}) {
    list.push_back({.buildingName = foundation::BuildingName::Basketball,
                    .name = name,
                    .blueprint = characters::FriendView(foundation::BuildingName::Basketball, name, CourtParts, "basketball_friend")});
  }
  for (foundation::CharactersName name : vet::kPatients) {
    list.push_back({.buildingName = foundation::BuildingName::Vet,
                    .name = name,
                    .blueprint = characters::FriendView(foundation::BuildingName::Vet, name, vet::PatientParts, vet::kPatientController)});
  }
  // Every friend can work the field; Grizzet plays in the hen house, as the catcher there.
  for (foundation::CharactersName name : foundation::kFriends) {
    if (name == foundation::CharactersName::Grizzet) continue;
    list.push_back({.buildingName = foundation::BuildingName::Farm, .name = name, .blueprint = farm::FarmerView(name)});
  }
  // Scowlox sits on the playground's swing; every other friend can jump its rope.
  for (foundation::CharactersName name : foundation::kFriends) {
    list.push_back({.buildingName = foundation::BuildingName::Playground,
                    .name = name,
                    .blueprint = characters::FriendView(foundation::BuildingName::Playground, name, playground::JumperParts, "jumper")});
  }
  return list;
}

}  // namespace

SceneInstaller::SceneInstaller(engine::Scene& persistent)
    : system(persistent.Create("SaveSystem").Add<foundation::SaveSystem>()),
      timer(persistent.Create("Timer").Add<foundation::Timer>()),
      soundController(foundation::MakeAudioService(persistent)),
      adsService(foundation::MakeAdsService(persistent)),
      scoreManager(persistent.Create("ScoreManager").Add<foundation::ScoreManager>(foundation::BuildingsScore::Load())),
      prizeService(persistent.Create("PrizeService").Add<economy::PrizeService>()),
      dropsController(persistent.Create("DropsController").Add<economy::DropsController>(economy::DropsController::LoadSettings())),
      rewardManager(persistent.Create("RewardManager").Add<economy::RewardManager>()),
      townEconomy(persistent.Create("TownEconomy").Add<TownEconomyLink>(*dropsController, *prizeService)),
      HelperSettingsData(persistent.Create("HelperSettingsData").Add<minigames::HelperSettingsData>(minigames::HelperSettingsData::Load())),
      skinsManager(characters::MakeSkinsManager(persistent)),
      blueprintSpawner(characters::MakeBlueprintSpawner(persistent, AllBlueprints())),
      charactersStateController(characters::MakeCharactersNeedsController(persistent)) {}

void SceneInstaller::InstallBindings(engine::Container& container) {
  container.BindInstance(*system);
  container.BindInstance(*timer);
  container.BindInstance(*soundController);
  container.BindInstance(*prizeService);
  container.BindInstance(*adsService);
  container.BindInstance(*dropsController);
  container.BindInstance<town::ITownDrops>(*townEconomy);
  container.BindInstance<town::ITownPrizes>(*townEconomy);
  container.BindSingle<town::CameraAssistant>();
  container.BindSingle<economy::PrizesGeneratorService>();
  container.BindInstance(*blueprintSpawner);
  container.BindInstance(*skinsManager);
  container.BindInstance(*HelperSettingsData);
  container.BindInstance(*rewardManager);
  container.BindInstance(*scoreManager);
  container.BindInstance(*charactersStateController);
}

}  // namespace app
