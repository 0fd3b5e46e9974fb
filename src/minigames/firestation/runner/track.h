#pragma once
// The road of the fire-station runner: three lines to drive on (two for Dunmo) and the finish
// flag at its end.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Collider;
}

namespace firestation {

enum class Line : int { Up = 0, Middle = 1, Down = 2 };

/// One line of the road: where it lies and whether anything may use it.
struct TrackPosition {
  Line line = Line::Middle;
  float position = 0.0f;
  /// A locked line can neither be driven onto nor chosen for a spawn at random.
  bool lockPosition = false;

  void SetPosition(Line l, float y) {
    line = l;
    position = y;
  }
};

/// Marks what the finish flag waits for: a vehicle of the fire station.
class ICar {
 public:
  virtual ~ICar() = default;
};

/// The flag at the end of a course. A vehicle touching it finishes; the next step follows later.
class FinishTrigger : public engine::Component {
 public:
  static constexpr float kNextStepSeconds = 3.5f;

  engine::Event<> Finish;
  engine::Event<> OnMoveToNextStep;

 private:
  void OnTriggerEnter(engine::Collider& other) override;
  engine::Routine MoveToNextStep();
};

class Track : public engine::Component {
 public:
  struct Settings {
    /// The distance between neighbouring lines.
    float turnValue = 1.8f;
    /// Where the middle line lies.
    float startY = -2.0f;
    engine::Ref<FinishTrigger> finishTrack{};
  };
  /// How far Dunmo's middle line lies below the track's, so the two lines sit on the road.
  static constexpr float kTwoLineDrop = 0.6f;

  Track() = default;
  explicit Track(Settings s) : settings(std::move(s)) {}

  /// The lines Up, Middle, Down; with a count of 2 the bottom one is locked.
  std::vector<TrackPosition> GetTrackPosition(int count) const;
  float turnValue() const { return settings.turnValue; }
  float startY() const { return settings.startY; }
  FinishTrigger* finishTrack() const { return settings.finishTrack.get(); }

  engine::Event<> TrackFinish;
  engine::Event<> OnMoveToNextStep;

 private:
  void OnSceneStart() override;

  Settings settings;
};

}  // namespace firestation
