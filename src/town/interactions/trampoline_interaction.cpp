#include "town/interactions/trampoline_interaction.h"

#include "engine/audio/audio_source.h"

namespace town {

TrampolineInteraction::TrampolineInteraction(Settings settings)
    : Interaction(std::move(settings.interaction)), settings_(std::move(settings)) {}
bool TrampolineInteraction::Initiate(engine::Object&) { return false; }
void TrampolineInteraction::StartInteraction(bool) {}
void TrampolineInteraction::FinishInteraction() {}
void TrampolineInteraction::CancelInteraction() {}
void TrampolineInteraction::InteractionTimeout() {}
void TrampolineInteraction::Click() {}
void TrampolineInteraction::PlayJumpSound() {}
engine::AudioSource* TrampolineInteraction::audioSource() const { return settings_.audioSource.get(); }
void TrampolineInteraction::ResetAnimators() {}

}  // namespace town
