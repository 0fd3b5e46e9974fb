#pragma once
// Poses, playheads and cross-fades: the clockwork the armature and the animator share.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/rig_data.h"

namespace engine {

class Rig;

struct SlotPose {
  /// Set when a clip keys the slot's attachment (the value may be "none"); else the skin shows.
  const std::optional<std::string>* attachment = nullptr;
  glm::vec4 colour{1.0f};
};

/// Offsets from the setup pose for each bone and slot of one rig, in rig order.
struct Pose {
  std::vector<BoneOffset> bones;
  std::vector<SlotPose> slots;

  void Reset(size_t boneCount, size_t slotCount);
  /// Moves this pose `weight` of the way to `other` (an attachment flips at half way).
  void BlendTowards(const Pose& other, float weight);
};

/// Where a play of one clip is: seconds since it began, unwrapped over its passes.
struct Playhead {
  std::shared_ptr<const ClipSet> set;  // keeps the clip alive
  const ClipData* clip = nullptr;
  std::string name;
  double time = 0.0;
  /// 0: endless.
  int passes = 1;
  /// Clip seconds per second of play.
  float rate = 1.0f;
  bool fresh = true;

  double length() const { return clip ? clip->duration : 0.0; }
  /// Time since the start in passes: 2.3 is the third pass at 30 %. A clip of no length reads 1.
  double normalised() const;
  bool finished() const;
  /// The time within the pass that is showing; a finished play holds its last moment.
  float local() const;
  /// Moves on, appending the events passed over, in order, once per pass.
  void Advance(double dt, std::vector<const ClipEvent*>& events);
};

/// The clip that plays now and, while a cross-fade lasts, what it fades from: the clip that played
/// before, or, when a fade is interrupted, the pose that was showing.
class ClipMixer {
 public:
  void Play(Playhead head, float fade);
  /// Moves both plays on by `dt` seconds times their rates, and the fade by `dt`. The playing
  /// clip's events are collected; the one fading out is silent.
  void Advance(float dt, std::vector<const ClipEvent*>& events);
  /// Samples the mix and poses the rig.
  void Apply(Rig& rig);

  Playhead& current() { return now; }
  const Playhead& current() const { return now; }
  bool fading() const { return fadeTotal > 0.0f; }
  float fadeDuration() const { return fadeTotal; }
  float fadeWeight() const;

 private:
  Playhead now;
  std::optional<Playhead> from;
  bool fromHeld = false;  // fading from `held` rather than from a clip
  Pose held, shown, scratch;
  bool anyShown = false;
  float fadeTotal = 0.0f;
  float fadeElapsed = 0.0f;
};

}  // namespace engine
