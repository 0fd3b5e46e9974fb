/*
 * Moves clip plays along in time, collects the events they cross and blends the sampled poses onto
 * a rig. The mixer advances its playheads and the fade; Apply then samples at the times reached
 * and hands the rig one pose. Time runs on over the passes and is folded into one pass only when
 * read.
 */
#include "engine/animation/pose.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/animation/rig.h"

namespace engine {
namespace {

// Float ticks add up to 0.49999 where 0.5 was meant; a key that near counts as reached.
constexpr double kSlack = 1e-6;

}  // namespace

void Pose::Reset(size_t boneCount, size_t slotCount) {
  bones.assign(boneCount, BoneOffset{});
  slots.assign(slotCount, SlotPose{});
}

void Pose::BlendTowards(const Pose& other, float w) {
  for (size_t i = 0; i < bones.size() && i < other.bones.size(); ++i) {
    BoneOffset& a = bones[i];
    const BoneOffset& b = other.bones[i];
    a.move += (b.move - a.move) * w;
    a.rotate += (b.rotate - a.rotate) * w;
    a.scale += (b.scale - a.scale) * w;
    a.stretch += (b.stretch - a.stretch) * w;
  }
  for (size_t i = 0; i < slots.size() && i < other.slots.size(); ++i) {
    if (w >= 0.5f) slots[i].attachment = other.slots[i].attachment;
    slots[i].colour += (other.slots[i].colour - slots[i].colour) * w;
  }
}

double Playhead::normalised() const {
  double d = length();
  return d > 0.0 ? time / d : 1.0;
}

bool Playhead::finished() const {
  return passes > 0 && time >= passes * length() - kSlack;
}

float Playhead::local() const {
  double d = length();
  if (d <= 0.0) return 0.0f;
  if (finished()) return static_cast<float>(d);
  double t = std::fmod(time, d);
  // Just short of a whole pass is the end of that pass, not the start of the next.
  if (d - t < kSlack) t = d;
  return static_cast<float>(t);
}

void Playhead::Advance(double dt, std::vector<const ClipEvent*>& events) {
  double prev = time;
  time += std::max(0.0, dt);
  // The first call also takes events at the starting time itself, which later calls leave out as
  // already passed.
  bool first = std::exchange(fresh, false);
  if (!clip || clip->events.empty()) return;
  double d = clip->duration;
  if (d <= 0.0) {
    // A clip of no length has no passes to walk, so its events all come on the first advance.
    if (first)
      for (auto& e : clip->events) events.push_back(&e);
    return;
  }
  double end = passes > 0 ? passes * d : std::numeric_limits<double>::infinity();
  double to = std::min(time, end);
  if (to + kSlack < prev) return;
  auto k0 = static_cast<long long>(std::floor(prev / d));
  auto k1 = static_cast<long long>(std::floor((to + kSlack) / d));
  // Starts a pass early, since an event at the end of a pass lies on the border with the next.
  // With d = 1, going from 0.9 to 2.1 walks passes 0 to 2, and an event at 0.5 is taken once, at
  // 1.5.
  for (long long k = std::max(0LL, k0 - 1); k <= k1; ++k) {
    if (passes > 0 && k >= passes) break;
    for (auto& e : clip->events) {
      double at = static_cast<double>(k) * d + e.time;
      // Stopping here relies on the events being in time order.
      if (at > to + kSlack) break;
      bool after = first ? at >= prev - kSlack : at > prev + kSlack;
      if (after) events.push_back(&e);
    }
  }
}

void ClipMixer::Play(Playhead head, float fade) {
  if (fade > 0.0f && (now.clip || fading())) {
    if (fading()) {
      // Interrupted: fade from what shows now, not from either clip.
      held = shown;
      // When no pose was ever applied there is nothing to hold, and Apply shows the new clip
      // unblended.
      fromHeld = anyShown;
      from.reset();
    } else {
      from = std::move(now);
      fromHeld = false;
    }
    fadeTotal = fade;
    fadeElapsed = 0.0f;
  } else {
    from.reset();
    fromHeld = false;
    fadeTotal = 0.0f;
    fadeElapsed = 0.0f;
  }
  now = std::move(head);
}

float ClipMixer::fadeWeight() const {
  return fading() ? std::clamp(fadeElapsed / fadeTotal, 0.0f, 1.0f) : 1.0f;
}

void ClipMixer::Advance(float dt, std::vector<const ClipEvent*>& events) {
  now.Advance(static_cast<double>(dt) * now.rate, events);
  if (from) {
    std::vector<const ClipEvent*> silent;
    from->Advance(static_cast<double>(dt) * from->rate, silent);
  }
  if (fading()) {
    fadeElapsed += dt;
    if (fadeElapsed >= fadeTotal - kSlack) {
      fadeTotal = fadeElapsed = 0.0f;
      from.reset();
      fromHeld = false;
    }
  }
}

void ClipMixer::Apply(Rig& rig) {
  if (!rig.ready()) return;
  if (fading() && (from || fromHeld)) {
    if (fromHeld) {
      // A copy, because the blend below writes into `shown` while `held` must stay the same for
      // the whole fade.
      shown = held;
    } else {
      rig.Sample(from->clip, from->local(), shown);
    }
    rig.Sample(now.clip, now.local(), scratch);
    shown.BlendTowards(scratch, fadeWeight());
  } else {
    rig.Sample(now.clip, now.local(), shown);
  }
  anyShown = true;
  rig.ApplyPose(shown);
}

}  // namespace engine
