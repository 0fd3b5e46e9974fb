/*
 * Starting the rescue builds the island from its template, shows it and listens for the helicopter
 * flying off, which completes the action. The island's SkyObject ties it together: it supplies the
 * helicopter and is passed to the character helper.
 */
#include "minigames/firestation/helicopter/helicopter_gameplay.h"

#include "minigames/firestation/helicopter/character_helper.h"
#include "minigames/firestation/helicopter/helicopter.h"
#include "minigames/firestation/helicopter/sky_object.h"

namespace firestation {

void HelicopterGameplay::StartAction(foundation::CharactersName character) {
  InitHelecopterScene();
  CharactersName = character;
  // Without a template or a SkyObject on its root, sky stays null and nothing is wired.
  if (!sky) return;
  sky->object().SetActive(true);
  if (heli) heli->OnMoveOut.Add(*this, [this] { Complete(); });
  if (settings.characterHelper) settings.characterHelper->ShowCharacterHint();
}

void HelicopterGameplay::SetRunner(FirestationRunner& runner) {
  if (settings.characterHelper) settings.characterHelper->SetRunner(runner);
}

void HelicopterGameplay::InitHelecopterScene() {
  if (!settings.helicopterScene) return;
  engine::Object& island = scene().Instantiate(settings.helicopterScene, "Island", &object());
  if (settings.positioner) island.transform().SetPosition(settings.positioner->transform().position());
  sky = island.Get<SkyObject>();
  if (!sky) return;
  if (settings.characterHelper) settings.characterHelper->InitCharacterHelper(*sky);
  heli = sky->helicopter;
}

}  // namespace firestation
