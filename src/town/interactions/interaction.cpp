/*
 * Holds the services that interactions share and gives their steps a default body, so that a
 * subclass such as BuildingInteraction replaces just the steps it needs. Left as they are, the
 * steps do nothing and the queries refuse or return nothing. Construct supplies the services, so
 * it has to run before a step that relies on them.
 */
#include "town/interactions/interaction.h"

namespace town {

void Interaction::Construct(foundation::SaveSystem& save, foundation::PrizesInfo& prizes, foundation::AdsService& ads,
                            characters::CharactersNeedsController& needs) {
  saveSystem = save;
  prizesInfo = prizes;
  adsService = ads;
  charactersNeedsController = needs;
}
// Null when the settings name no sign, so callers must check; the same holds for needsAffector.
characters::InteractionAvailabilitySign* Interaction::availabilitySign() const { return settings.availabilitySign.get(); }
characters::CharacterNeedsAffector* Interaction::needsAffector() const { return settings.needsAffector.get(); }
void Interaction::PointerClicked(engine::PointerEventData&) {}
bool Interaction::Initiate(engine::Object&) { return false; }
void Interaction::AttemptToStartInteraction(bool) {}
void Interaction::StartInteraction(bool) {}
void Interaction::FinishInteraction() {}
void Interaction::CancelInteraction() {}
void Interaction::InteractionTimeout() {}
void Interaction::FinishInteractionWithAd() {}
// Refuses whoever asks unless overridden. BuildingInteraction::Initiate asks this before it looks
// at the residents.
bool Interaction::CanInitiateWithCharacter(foundation::CharactersName) const { return false; }
// Without a place of its own, an interaction starts at its own transform.
engine::Transform& Interaction::StartingPosition() const { return transform(); }
void Interaction::SetInitiatorParent(engine::Object&, bool) {}
void Interaction::RestoreInitiatorParent() {}
void Interaction::ShowRewardedAd() {}
void Interaction::DeletePreviousState() {}
void Interaction::LoadState(const std::vector<engine::Ref<characters::StreetCharacterController>>&) {}
// An empty list means no prize, so callers can loop over the result without a special case.
std::vector<foundation::PrizeModel> Interaction::RewardCharacter(foundation::CharactersName) { return {}; }
void Interaction::OnCreated() {}
void Interaction::OnDestroyed() {}
void Interaction::Claim(engine::Object&) {}
foundation::CharactersName Interaction::CharacterName() const { return foundation::CharactersName::None; }
characters::CharacterBlueprint* Interaction::CharacterView() const { return nullptr; }
characters::CharacterBlueprint* Interaction::InitiatorView() const { return nullptr; }
characters::StreetCharacterController* Interaction::InitiatorController() const { return nullptr; }
void Interaction::StopCounter() {}
void Interaction::UpdateBar() {}
void Interaction::HideBar() {}
void Interaction::Pulse(engine::Transform&) {}
void Interaction::ScaleBack() {}
void Interaction::PrepareCounter() {}
void Interaction::SaveState(foundation::CharactersName) {}
void Interaction::CharacterExited(foundation::CharactersName, float) {}
// The co_return is what makes this a coroutine; the routine ends without waiting for anything.
engine::Routine Interaction::CountSeconds() { co_return; }

}  // namespace town
