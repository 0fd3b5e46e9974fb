#pragma once
// A burst of sparkles when a step of a repair is done; it goes away by itself a second later.
#include <glm/vec3.hpp>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace garage {

class CompleteParticle : public engine::Component {
 public:
  static constexpr float kLifeSeconds = 1.0f;

  void Play();
  /// A copy of `pattern` bursts at `at` and goes by itself; the pattern stays, hidden, for the next
  /// burst, so a step done again and again sparkles every time.
  static void Burst(const CompleteParticle& pattern, glm::vec3 at);

 private:
  engine::Routine DestroyLater();
  bool playing = false;
};

}  // namespace garage
