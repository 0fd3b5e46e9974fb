/*
 * Directs the rescue by joining the events of the friends, the fires and the helicopter. A tap
 * hides the hint and passes the target's x to the helicopter, which ignores it while busy. Each
 * friend saved or fire put out is struck off the lists in the shared SkyObject, and those lists
 * decide what comes next: a hint for one that is left, or the next leg of the flight once a list
 * is empty.
 */
#include "minigames/firestation/helicopter/character_helper.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "minigames/firestation/firestation_runner.h"
#include "minigames/firestation/flows.h"
#include "minigames/firestation/helicopter/helicopter.h"
#include "minigames/firestation/helicopter/not_saving_character_helicopter.h"
#include "minigames/firestation/helicopter/pressed_fire.h"
#include "minigames/firestation/helicopter/sky_object.h"
#include "minigames/firestation/runner/runner_camera.h"
#include "minigames/framework/helper.h"

namespace firestation {

void CharacterHelper::SetRunner(FirestationRunner& runner) { settings.firestationRunner = runner; }

void CharacterHelper::InitCharacterHelper(SkyObject& skyObject) {
  // The sky must be stored first, as the steps below read it without a check.
  sky = skyObject;
  InitFiresEvents();
  InitHelicopterEvents();
  InitCharacters();
}

size_t CharacterHelper::waiting() const { return sky ? sky->characters.size() : 0; }
size_t CharacterHelper::burning() const { return sky ? sky->fires.size() : 0; }

void CharacterHelper::InitFiresEvents() {
  for (auto& fire : sky->fires) {
    if (!fire) continue;
    fire->MoveToObject.Add(*this, [this](float x) {
      HideHint();
      if (auto* h = sky->helicopter.get()) h->MoveToFire(x);
    });
    // The handler holds a Ref instead of the loop's reference, so it can tell whether the fire
    // still exists when the event comes.
    engine::Ref<PressedFire> which = fire;
    fire->FireExtinguished.Add(*this, [this, which] {
      if (auto* f = which.get()) HandleFireOut(*f);
    });
  }
}

void CharacterHelper::InitHelicopterEvents() {
  Helicopter* helicopter = sky->helicopter.get();
  if (!helicopter) return;
  helicopter->SaveCharacter.Add(*this, [this](NotSavingCharacterHelicopter& c) { HandleSaved(c); });
  helicopter->StartExtinguishingFire.Add(*this, [this] { HandleFiresReady(); });
  if (auto* runner = settings.firestationRunner.get()) {
    const auto& link = runner->GetRunnerCamera();
    if (auto* camera = link.runnerCamera ? link.runnerCamera->Get<RunnerCamera>() : nullptr) helicopter->SetRunnerCamera(*camera);
  }
}

void CharacterHelper::InitCharacters() {
  // Taps on the friends are connected in the delayed call too, so for the first 0.2 seconds they
  // send the helicopter nowhere.
  engine::tween::DelayedCall(kDressAfter, [this] { DressCharacters(); });
}

void CharacterHelper::DressCharacters() {
  foundation::CharactersName playing =
      settings.firestationRunner ? settings.firestationRunner->playing() : foundation::CharactersName::None;
  // The playing friend is left out, so the one doing the rescuing is not also seen stranded.
  settings.charactersPrefs = ShuffledWithout(std::move(settings.charactersPrefs), playing);
  size_t i = 0;
  for (auto& character : sky->characters) {
    if (!character) continue;
    if (!settings.charactersPrefs.empty()) {
      character->InitCharacter(settings.charactersPrefs[i]);
      // The index wraps, so looks repeat when there are fewer of them than friends: with two
      // looks, three friends get 0, 1 and 0.
      i = (i + 1) % settings.charactersPrefs.size();
    }
    engine::Ref<NotSavingCharacterHelicopter> who = character;
    character->MoveToObject.Add(*this, [this, who](float x) {
      HideHint();
      if (auto* h = sky->helicopter.get(); h && who) h->MoveToCharacter(*who, x);
    });
  }
}

void CharacterHelper::ShowHint(engine::Object* obj) {
  if (!obj || !settings.pointerHelper) return;
  // The key ends in the object's name, so renaming an object changes its key: "Stranded 1" gives
  // "save_character_on_island_Stranded 1".
  settings.pointerHelper->SetHint(*obj, minigames::Helper::HelperType::Scale, HintPoint(*obj), kHintPrefix + obj->name(), true, false);
}

void CharacterHelper::ShowCharacterHint() {
  auto& list = sky->characters;
  if (list.empty()) return;
  auto& pick = list[static_cast<size_t>(engine::Rand().Range(0, static_cast<int>(list.size())))];
  // An entry whose object has gone gives null, which ShowHint ignores, so no hint appears that
  // time.
  ShowHint(pick ? &pick->object() : nullptr);
}

void CharacterHelper::ShowFireHint() {
  auto& list = sky->fires;
  if (list.empty()) return;
  auto& pick = list[static_cast<size_t>(engine::Rand().Range(0, static_cast<int>(list.size())))];
  ShowHint(pick ? &pick->object() : nullptr);
}

void CharacterHelper::HideHint() {
  if (settings.pointerHelper) settings.pointerHelper->Show(false);
}

// Runs inside the helicopter's SaveCharacter event, before the friend is added to those aboard.
// With two friends, the first rescue leaves one to hint at, and the second empties the list and
// starts the flight to the shore.
void CharacterHelper::HandleSaved(NotSavingCharacterHelicopter& character) {
  HideHint();
  std::erase_if(sky->characters, [&](const engine::Ref<NotSavingCharacterHelicopter>& c) { return c.get() == &character; });
  ShowCharacterHint();
  if (sky->characters.empty()) sky->helicopter->MoveToSafetyPoint();
}

void CharacterHelper::HandleFiresReady() {
  engine::log::Info("Ready fire");
  for (auto& fire : sky->fires) {
    if (fire) fire->SetActive(true);
  }
  ShowFireHint();
}

void CharacterHelper::HandleFireOut(PressedFire& fire) {
  // Frees the helicopter first, so that it accepts a tap on the next fire.
  sky->helicopter->HandleFireExtinguished();
  // The old hint is hidden explicitly because ShowFireHint does nothing once the list is empty.
  HideHint();
  std::erase_if(sky->fires, [&](const engine::Ref<PressedFire>& f) { return f.get() == &fire; });
  ShowFireHint();
  if (!sky->fires.empty()) return;
  FirestationRunner::StopAmbientMusic();
  FirestationRunner::StopAllSounds();
  sky->helicopter->MoveOut();
  LogFlow(foundation::CharactersName::Dunmo, "saving_from_sky_complete");
}

}  // namespace firestation
