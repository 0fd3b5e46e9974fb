#include "town/interactions/stereo_interaction.h"

#include "foundation/audio/audio_service.h"

namespace town {

void StereoInteraction::Construct(foundation::AudioService& audio) { soundController = audio; }
void StereoInteraction::StartInteraction(bool) {}
void StereoInteraction::FinishInteraction() {}
void StereoInteraction::CancelInteraction() {}
void StereoInteraction::RestoreMusic() {}

}  // namespace town
