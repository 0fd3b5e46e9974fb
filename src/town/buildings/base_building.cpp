/*
 * Gives street buildings their shared behaviour: a tap opens the choosing popup, plays the click
 * and squashes the building, and a won friend is created at its position. Construct hands in the
 * services that the other methods use, and those methods skip a service that is not set. PlayClick
 * stands apart from Click so that derived buildings can answer a tap with something other than the
 * popup.
 */
#include "town/buildings/base_building.h"

#include "town/street/street_character_creator.h"
#include "engine/core/tween.h"
#include "foundation/audio/audio_service.h"
#include "foundation/catalogues/buildings_repository.h"
#include "foundation/catalogues/characters_repository.h"
#include "foundation/save/save_system.h"
#include "foundation/session/timer.h"
#include "town/hud/hud.h"
#include "town/street/main_scene_controller.h"

namespace town {

void BaseBuilding::Construct(foundation::SaveSystem& save, foundation::BuildingsRepository& repository, HUD& h,
                             foundation::AudioService& sound, foundation::Timer& t,
                             characters::StreetCharacterCreator& creator, GameCurrencyPanel& currencyPanel,
                             MainSceneController& sceneController, foundation::CharactersRepository& characters) {
  saveSystem = save;
  buildingsRepository = repository;
  hud = h;
  soundController = sound;
  timer = t;
  characterCreator = creator;
  gameCurrencyPanel = currencyPanel;
  controller = sceneController;
  charactersRepository = characters;
}

BuildingsController* BaseBuilding::buildingController() const {
  // The controller from the settings comes first; the scene is searched on each call only when
  // none was set.
  if (auto* set = baseSettings.buildingController.get()) return set;
  return scene().FindObjectOfType<BuildingsController>(true);
}

void BaseBuilding::OnCreated() {
  currentColliders.clear();
  for (engine::BoxCollider2D* c : object().GetAll<engine::BoxCollider2D>()) currentColliders.emplace_back(*c);
}

void BaseBuilding::Click() {
  if (hud) hud->OpenChoosingPopUp(baseSettings.buildName);
  PlayClick();
}

void BaseBuilding::PlayClick() {
  if (soundController && !baseSettings.buildingClick.empty()) soundController->PlaySoundByName(baseSettings.buildingClick);
  // The building answers the finger with a squash, as everything a child touches does.
  engine::tween::Cancel(squash);
  // A cancelled squash can stop halfway, so the scale is put back to 1 before the next one starts.
  // Quick taps would otherwise begin from a distorted shape.
  transform().SetLocalScale(1.0f);
  // Squashing takes 0.08 s and springing back 0.16 s, 0.24 s in all.
  squash = engine::tween::Sequence()
               .Append(engine::tween::ScaleTo(transform(), glm::vec3(1.06f, 0.93f, 1.0f), kSquashTime).Ease(engine::Ease::OutQuad))
               .Append(engine::tween::ScaleTo(transform(), glm::vec3(1.0f), kSquashTime * 2).Ease(engine::Ease::OutBack))
               .id();
}

void BaseBuilding::AnimateCharacterReward(foundation::BuildingName building, foundation::CharactersName character) {
  // A reward meant for another building is ignored.
  if (building != baseSettings.buildName || !characterCreator) return;
  characterCreator->CreateCharacter(character, true, transform().position(), true);
}

}  // namespace town
