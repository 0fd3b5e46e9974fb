#pragma once
// The little show before the shots: Posy the coach points at the playing friend, who answers with
// its own sound and leaves the picture its own way (getting up from the bench and walking off,
// walking off, or floating up under a parasol). Then the gameplay starts.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "foundation/names.h"
#include "engine/animation/animator.h"
#include "foundation/audio/audio_service.h"

namespace soccer {

class SoccerPreviewController : public engine::Component {
 public:
  static constexpr float kPointSeconds = 2.0f;
  static constexpr float kLeaveSeconds = 4.0f;
  static constexpr float kStandUpSeconds = 0.5f;
  static constexpr float kOutOfView = 10.0f;

  struct CharacterData {
    enum class IdleMode : int { sitting = 0, standing = 1, flying = 2 };

    foundation::CharactersName name = foundation::CharactersName::None;
    /// The friend's figure in the preview.
    engine::Ref<engine::Object> transform{};
    engine::Ref<engine::Animator> animator{};
    IdleMode idleMode = IdleMode::sitting;
    float delayUntilMove = 0.0f;
  };

  struct Settings {
    /// Posy, who points.
    engine::Ref<engine::Animator> coatch{};
    std::vector<CharacterData> characters{};
    /// Dunmo's, Torvik's, Dabbit's and Jelvy's answers, in that order.
    std::vector<engine::ClipRef> pickSounds{};
    engine::ClipRef coatchPointingSound{};
    engine::ClipRef jelvyOpenParasolSound{};
    engine::ClipRef jelvyFlyingSound{};
    engine::ClipRef standingSound{};
    engine::ClipRef walkingSOund{};
    /// Swapped for the open one as Jelvy floats up.
    engine::Ref<engine::Object> parasolClosed{};
    engine::Ref<engine::Object> parasolOpen{};
  };

  SoccerPreviewController() = default;
  explicit SoccerPreviewController(Settings s) : settings(std::move(s)) {}
  void Construct(foundation::AudioService& audio) { audioService = audio; }

  void InitPreview(foundation::CharactersName character);
  void InitCharacter(foundation::CharactersName character) { actor = GetCharacterByName(character); }
  CharacterData GetCharacterByName(foundation::CharactersName character) const;
  engine::ClipRef GetSoundByCharacter(foundation::CharactersName character) const;
  void EndPreivew();

  const CharacterData& currentActor() const { return actor; }

  engine::Event<> OnEndPreview;

 private:
  void Leave();
  void Play(const engine::ClipRef& clip);

  Settings settings;
  CharacterData actor{};
  engine::Ref<foundation::AudioService> audioService;
};

}  // namespace soccer
