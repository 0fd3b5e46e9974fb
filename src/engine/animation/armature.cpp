/*
 * Plays single clips by name on the object's rig, with no state machine. Play and HoldAt put a
 * playhead into the mixer, and Advance moves it, poses the rig and then tells listeners about clip
 * events and the end. The clip set is looked up once, on first use. The clip named in the settings
 * starts at the first Advance, unless Play, HoldAt or Stop came earlier.
 */
#include "engine/animation/armature.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

// A playhead at the start of a clip, keeping hold of the set the clip comes from.
Playhead HeadOn(std::shared_ptr<const ClipSet> set, const ClipData& clip, const std::string& name) {
  Playhead head;
  head.set = std::move(set);
  head.clip = &clip;
  head.name = name;
  return head;
}

}  // namespace

Rig* Armature::rig() { return Get<Rig>(); }

const ClipData* Armature::Find(const std::string& clip) {
  RigLibrary* lib = AnimationSystem::Current() ? &AnimationSystem::Current()->library() : nullptr;
  if (!setLoaded) {
    // Set before the lookup, so a failure is logged once and not tried again.
    setLoaded = true;
    std::string name = settings.clips;
    if (name.empty()) {
      if (Rig* r = rig(); r && r->data()) name = r->data()->name;
    }
    if (name.empty()) {
      log::Error("the armature of {} has no clips to play", object().path());
    } else if (!lib) {
      log::Error("the armature of {} has no animation system to take clips from", object().path());
    } else {
      set = lib->Clips(name);
    }
  }
  if (!set) return nullptr;
  const ClipData* found = set->Find(clip);
  if (!found && lib) {
    lib->ErrorOnce("clip:" + set->name + ":" + clip, fmt::format("there is no clip \"{}\" in \"{}\"", clip, set->name));
  }
  return found;
}

bool Armature::HasClip(const std::string& clip) {
  if (!setLoaded) Find(clip);
  // Asks the set itself rather than Find, so that once the set is loaded, testing for a missing
  // clip logs nothing.
  return set && set->Find(clip);
}

float Armature::Duration(const std::string& clip) {
  const ClipData* c = Find(clip);
  return c ? c->duration : 0.0f;
}

bool Armature::Play(const std::string& clip, PlayOptions options) {
  // Cleared even when the clip turns out to be missing, which keeps Advance from trying the
  // settings' clip again every tick.
  autoplay = false;
  const ClipData* c = Find(clip);
  if (!c) return false;
  Playhead head = HeadOn(set, *c, clip);
  // A negative count means the clip's own number of passes.
  head.passes = options.times < 0 ? c->times : options.times;
  // The rate that fits one pass into the wanted time: a 2 second clip over 0.5 seconds runs at 4.
  head.rate = options.duration > 0.0f && c->duration > 0.0f ? c->duration / options.duration : 1.0f;
  mixer.Play(std::move(head), options.fade);
  playing = true;
  return true;
}

bool Armature::HoldAt(const std::string& clip, float seconds) {
  autoplay = false;
  const ClipData* c = Find(clip);
  if (!c) return false;
  Playhead head = HeadOn(set, *c, clip);
  head.time = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(c->duration));
  head.fresh = false;
  mixer.Play(std::move(head), 0.0f);
  playing = false;
  // Posed here because Advance does nothing while playing is false.
  if (Rig* r = rig()) mixer.Apply(*r);
  return true;
}

bool Armature::HoldAtFrame(const std::string& clip, int frame) {
  const ClipData* c = Find(clip);
  if (!c) return false;
  // Frame 12 at 24 frames per second is held at 0.5 seconds.
  return HoldAt(clip, static_cast<float>(frame) / c->framesPerSecond);
}

void Armature::Stop() {
  autoplay = false;
  playing = false;
}

void Armature::Advance(float dt) {
  if (autoplay) Play(settings.play);
  if (!playing) return;
  passed.clear();
  mixer.Advance(dt * rate, passed);
  if (Rig* r = rig()) mixer.Apply(*r);
  bool done = mixer.current().finished();
  // Comes before the listeners run, so that a clip started by one of them keeps playing.
  if (done) playing = false;
  // Copies: a listener may play another clip, which replaces what these point into.
  std::string name = mixer.current().name;
  auto keep = mixer.current().set;
  for (const ClipEvent* e : passed) OnEvent(*e);
  if (done) OnComplete(name);
}

}  // namespace engine
