/*
 * Claims a friend dropped on the thing, then loads another scene after a short delay. Initiate
 * does the checks and the claim, and StartInteraction sets off the delayed load, which also
 * finishes the interaction.
 */
#include "town/interactions/scene_loader_interaction.h"

#include "engine/core/engine.h"
#include "engine/core/tween.h"
#include "foundation/session/session_data.h"

namespace town {

bool SceneLoaderInteraction::Initiate(engine::Object& initiator) {
  auto* controller = initiator.Get<characters::StreetCharacterController>();
  if (!controller) return false;
  return LoaderClaim(initiator, *controller);
}

bool SceneLoaderInteraction::LoaderClaim(engine::Object& initiator, characters::StreetCharacterController& controller) {
  // A controller without a blueprint counts as None, and None still goes through the check below.
  foundation::CharactersName name = controller.characterBlueprint ? controller.characterBlueprint->CharacterName()
                                                                  : foundation::CharactersName::None;
  // The friend the child is acting with, whether or not it may go in.
  foundation::SessionData::Instance().ActiveCharacter = name;
  if (!CanInitiateWithCharacter(name) || InteractionStatus() != Status::Inactive) return false;
  Claim(initiator);
  Pulse(transform());
  return true;
}

void SceneLoaderInteraction::StartInteraction(bool resume) { LoaderStart(resume); }

void SceneLoaderInteraction::LoaderStart(bool resume) {
  // A second start during the delay is ignored, so one drop asks for one load.
  if (loading) return;
  loading = true;
  Interaction::StartInteraction(resume);
  engine::tween::DelayedCall(kLoadDelay, [self = engine::Ref<SceneLoaderInteraction>(*this)] {
    // The thing may be destroyed during the delay, and then nothing is loaded.
    self.IfAlive([](SceneLoaderInteraction& loader) {
      engine::LoadScene(std::string(foundation::Name(loader.sceneName)));
      loader.loading = false;
      loader.FinishInteraction();
    });
  });
}

void SceneLoaderInteraction::CancelInteraction() {
  Interaction::CancelInteraction();
  ScaleBack();
}

}  // namespace town
