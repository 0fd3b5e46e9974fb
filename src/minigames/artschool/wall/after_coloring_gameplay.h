#pragma once
// The finish of a visit with a finished page: the friend gets up from its easel, walks to the wall
// with the picture in its hand and hangs it in the frame, while the classroom claps.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace foundation {
class AudioService;
}

namespace characters {
class MultiViewCharacterBlueprint;
}

namespace artschool {

class AfterColoringGameplay : public engine::Component {
 public:
  struct Settings {
    /// Classroom things put away when the finish begins (the claw's controls, the hint spot).
    std::vector<engine::Ref<engine::Object>> removeableObjs{};
    /// [1] the aisle beside the easels, [2] below the frame; [0] is not walked to.
    std::vector<engine::Ref<engine::Object>> waypoints{};
    engine::ClipRef clappingSound{};
    engine::ClipRef finishPaintingSound{};
    engine::ClipRef hangingPicSound{};
    float firstLegSeconds = 1.0f;
    float secondLegSeconds = 2.0f;
    float handUpDelay = 0.2f;
    /// Drawn in front of the classroom on the way to the wall.
    int walkingSortingOrder = 3;
  };

  AfterColoringGameplay() = default;
  explicit AfterColoringGameplay(Settings s) : settings(std::move(s)) {}
  void Construct(foundation::AudioService& audio) { audioService = audio; }

  /// The picture has reached the wall.
  engine::Event<engine::SpriteRef> OnPutPicOnWall;
  /// The finish begins.
  engine::Event<> AfterGameStart;

  /// Starts the walk; a second call while it runs is ignored.
  void MoveAndHangPicture(characters::MultiViewCharacterBlueprint* view);
  void HangPageOnWall(characters::MultiViewCharacterBlueprint& view);
  void DisableObjs();
  void Init();
  bool moving() const { return walking; }

 private:
  void Play(const engine::ClipRef& clip);

  Settings settings;
  engine::Ref<foundation::AudioService> audioService;
  bool walking = false;
};

}  // namespace artschool
