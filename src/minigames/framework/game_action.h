#pragma once
// One step of a game made of steps (a fire-station rescue, a swing ride): it is started for the
// friend playing and says when it is done.
#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "foundation/names.h"

namespace foundation {
class AudioService;
}

namespace minigames {

class GameAction : public engine::Component {
 public:
  void Construct(foundation::AudioService& audio);

  virtual void StartAction(foundation::CharactersName character) { charactersName = character; }
  void PlayAudio(const engine::ClipRef& clip, float delay, bool loop);
  void PlayMusic(const engine::ClipRef& clip);
  void StopSound();

  /// Raised by the step when it is done.
  engine::Event<> Complete;

 protected:
  engine::Ref<foundation::AudioService> audioService;
  foundation::CharactersName charactersName = foundation::CharactersName::None;
};

}  // namespace minigames
