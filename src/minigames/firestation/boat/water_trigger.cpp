/*
 * Runs one rescue spot. The boat's arrival stops it, makes the first character sink and readies a
 * lifebuoy; a press on the water zone then throws that lifebuoy through the boat. Each OnSaved
 * from a character moves the spot on to the next one, until the count matches the list and the
 * boat sails on. currentBoatSaver links these steps, as the character and zone handlers have no
 * boat of their own.
 */
#include "minigames/firestation/boat/water_trigger.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "minigames/firestation/boat/boat_saver.h"
#include "minigames/firestation/boat/lifebuoy_zone.h"
#include "minigames/firestation/boat/not_save_character_in_water.h"

namespace firestation {

void WaterTrigger::OnSceneStart() {
  for (auto& c : settings.characters) {
    if (!c) continue;
    c->OnSaved.Add(*this, [this] { HandleSaved(); });
    c->OnDrowned.Add(*this, [this] {
      // The boat ends the game before listeners of this spot's OnDrowned are told.
      if (currentBoatSaver) currentBoatSaver->GameOver();
      OnDrowned();
      HideHand();
    });
    c->OnStartSinking.Add(*this, [this](engine::Transform& t) { OnStartSinking(t); });
    c->OnSelectWrongCharacter.Add(*this, [this] { OnSelectWrongCharacter(); });
  }
}

// Looks are dealt in turn and start over when they run out: two looks for three characters give 0,
// 1, 0. With no looks left after the shuffle, the characters keep what they have.
void WaterTrigger::InitCharacters(std::vector<CharacterLook> charactersPrefs, foundation::CharactersName charactersName) {
  std::vector<CharacterLook> looks = ShuffledWithout(std::move(charactersPrefs), charactersName);
  if (looks.empty()) return;
  size_t i = 0;
  for (auto& c : settings.characters) {
    if (!c) continue;
    c->InitCharacter(looks[i]);
    i = (i + 1) % looks.size();
  }
}

void WaterTrigger::OnTriggerEnter(engine::Collider& other) {
  BoatSaver* boat = other.object().Get<BoatSaver>();
  if (!boat || settings.characters.empty()) return;
  // Raised once per spot, and only where there is more than one character to choose from.
  if (settings.characters.size() > 1 && !dialogShown) {
    OnTriggerEnterEvent();
    dialogShown = true;
  }
  if (auto* first = settings.characters.front().get()) first->StartSink();
  if (settings.hand) handRoutine = StartRoutine(HandCallback());
  currentBoatSaver = *boat;
  boat->InstantiateLifebuoy();
  boat->Stop();
  // The boat may enter again, and a second subscription would throw two lifebuoys for one press.
  if (listening || !settings.lifebuoyZone) return;
  listening = true;
  settings.lifebuoyZone->PressedToWater.Add(*this, [this](glm::vec3 point) {
    // A press within the first 3 s must cancel the waiting routine, or the hand would appear after
    // the throw.
    StopRoutine(handRoutine);
    HideHand();
    OnLifebuoyThrown();
    if (currentBoatSaver) currentBoatSaver->ThrowLifebuoy(point);
  });
}

engine::Routine WaterTrigger::HandCallback() {
  co_await engine::Seconds(kHandAfter);
  if (settings.hand) settings.hand->SetActive(true);
}

void WaterTrigger::HideHand() {
  if (settings.hand) settings.hand->SetActive(false);
}

// The number saved doubles as the index of the next character: after the first of three is saved
// the count is 1, so characters[1] starts to sink and gets a new lifebuoy.
void WaterTrigger::HandleSaved() {
  ++countCharacterSaved;
  BoatSaver* boat = currentBoatSaver.get();
  if (countCharacterSaved == static_cast<int>(settings.characters.size())) {
    engine::log::Info("Saved");
    if (boat) {
      boat->HideRope();
      boat->StartMoving();
    }
    return;
  }
  size_t next = static_cast<size_t>(countCharacterSaved);
  if (next < settings.characters.size() && settings.characters[next]) settings.characters[next]->StartSink();
  if (boat) boat->InstantiateLifebuoy();
}

}  // namespace firestation
