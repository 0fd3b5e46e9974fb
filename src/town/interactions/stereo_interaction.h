#pragma once
// The apartment's stereo: a friend dropped on it dances to its own tune while the room's music
// goes quiet, and the music comes back when it stops.
#include <map>
#include <string>

#include "town/interactions/trampoline_interaction.h"

#include "foundation/audio/audio_service.h"

namespace town {

class StereoInteraction : public TrampolineInteraction {
 public:
  /// The room's music plays at this share while a friend dances.
  static constexpr float kMusicDivider = 3.0f;

  struct Settings {
    TrampolineInteraction::Settings trampoline{};
    /// Each friend's tune, by clip name; a friend without one dances to silence.
    std::map<foundation::CharactersName, std::string> audioClipsMap{};
  };

  explicit StereoInteraction(Settings settings)
      : TrampolineInteraction(std::move(settings.trampoline)), audioClipsMap(std::move(settings.audioClipsMap)) {}
  using ConstructBase = Interaction;
  void Construct(foundation::AudioService& audio);

  void StartInteraction(bool resume) override;
  void FinishInteraction() override;
  void CancelInteraction() override;

  float originalVolume() const { return originalVolume_; }

 private:
  void RestoreMusic();

  std::map<foundation::CharactersName, std::string> audioClipsMap{};
  float originalVolume_ = -1.0f;
  engine::Ref<foundation::AudioService> soundController{};
};

}  // namespace town
