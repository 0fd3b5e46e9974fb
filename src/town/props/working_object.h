#pragma once
// A street prop that does its little act (a hydrant spurts, a mailbox flaps) with a sound when
// tapped, and by itself every so often after it first appears.
#include <string>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/input/pointer_events.h"

namespace town {

class WorkingObject : public engine::Component, public engine::PointerClickHandler {
 public:
  static constexpr const char* kActionTrigger = "Action";
  static constexpr const char* kAnalyticsEvent = "WorkingObjects";
  /// The first act by itself comes after a wait drawn from this range.
  static constexpr float kFirstWaitMin = 1.0f;
  static constexpr float kFirstWaitMax = 10.0f;

  struct Settings {
    /// The act's sound, by clip name; none when empty.
    std::string clip{};
    /// Where the sound plays; the first source on the object or below it when not set.
    engine::Ref<engine::AudioSource> audioSource{};
    /// Seconds between two acts by itself.
    float interval = 30.0f;
  };

  WorkingObject() = default;
  explicit WorkingObject(Settings settings) : settings(std::move(settings)) {}

  void PointerClicked();
  engine::Routine StartPlayingInIntervals();
  engine::Routine RunAtInterval();

 private:
  void OnSceneStart() override;
  void OnActivated() override;
  void OnPointerClick(engine::PointerEventData&) override { PointerClicked(); }
  void Act();

  Settings settings;
  bool playingIntervally = false;
  engine::Ref<engine::Animator> animator_;
};

}  // namespace town
