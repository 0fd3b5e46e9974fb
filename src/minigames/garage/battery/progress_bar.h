#pragma once
// The battery's charge bar: one cell lights up for every press of the pedal, and a full bar ends
// the charging.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class SpriteRenderer;
}

namespace garage {

class CompleteParticle;

/// One cell of the charge bar.
class Progress : public engine::Component {
 public:
  struct Settings {
    /// The picture of a charged cell.
    std::string done{};
    engine::Ref<CompleteParticle> completeParticle{};
  };

  Progress() = default;
  explicit Progress(Settings s) : settings(std::move(s)) {}

  void SetComplete();

 private:
  void OnActivated() override;

  Settings settings;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
};

class ProgressBar : public engine::Component {
 public:
  struct Settings {
    std::vector<engine::Ref<Progress>> progresses{};
  };

  ProgressBar() = default;
  explicit ProgressBar(Settings s) : settings(std::move(s)) {}

  void CompleteStage();
  int Stage() const { return stage; }
  size_t cellCount() const { return settings.progresses.size(); }

  engine::Event<> CompleteCharging;

 private:
  Settings settings;
  int stage = 0;
};

}  // namespace garage
