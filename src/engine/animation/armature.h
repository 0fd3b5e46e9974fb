#pragma once
// Plays clips on the rig of its object by name: a clip a number of times, endlessly or as often as
// the clip itself says, cross-faded from the one before, or held at one moment.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/animation/pose.h"
#include "engine/core/event.h"

namespace engine {

struct PlayOptions {
  /// Passes: 0 endless, -1 the clip's own setting.
  int times = -1;
  /// Seconds of cross-fade from what shows now.
  float fade = 0.0f;
  /// When above 0, one pass lasts this long whatever the clip's own length.
  float duration = 0.0f;
};

class Armature : public RigPlayer {
 public:
  struct Settings {
    /// The clip set (assets/rigs/clips/<clips>.json); empty: the rig's own name.
    std::string clips{};
    /// Played from the first tick unless something else was played first, as often as the clip says.
    std::string play{};
  };

  Armature() = default;
  explicit Armature(Settings settings) : settings(std::move(settings)), autoplay(!this->settings.play.empty()) {}

  /// False (logged once per name) when there is no such clip; what played goes on.
  bool Play(const std::string& clip, int times = -1) { return Play(clip, PlayOptions{.times = times}); }
  bool Play(const std::string& clip, PlayOptions options);
  bool CrossFade(const std::string& clip, float fade, int times = -1) {
    return Play(clip, PlayOptions{.times = times, .fade = fade});
  }
  /// Shows the clip at this moment and holds it there.
  bool HoldAt(const std::string& clip, float seconds);
  /// The same at a frame of the clip's own frame rate.
  bool HoldAtFrame(const std::string& clip, int frame);
  /// Holds the pose that shows now.
  void Stop();

  bool isPlaying() const { return playing; }
  /// The clip playing or held; empty when none.
  const std::string& clip() const { return mixer.current().name; }
  /// Seconds into the play, over all passes.
  double time() const { return mixer.current().time / std::max(1e-6f, mixer.current().rate); }
  /// One pass of a clip in seconds (0 when there is no such clip).
  float Duration(const std::string& clip);
  bool HasClip(const std::string& clip);

  float speed() const { return rate; }
  void SetSpeed(float s) { rate = s < 0.0f ? 0.0f : s; }

  /// The clip's events as they are passed, once per pass, in order.
  Event<const ClipEvent&> OnEvent;
  /// A play of a set number of passes has ended (not raised for endless plays).
  Event<const std::string&> OnComplete;

  void Advance(float dt) override;

 private:
  const ClipData* Find(const std::string& clip);
  Rig* rig();

  Settings settings;
  std::shared_ptr<const ClipSet> set;
  bool setLoaded = false;
  ClipMixer mixer;
  bool autoplay = false;
  bool playing = false;
  float rate = 1.0f;
  std::vector<const ClipEvent*> passed;
};

}  // namespace engine
