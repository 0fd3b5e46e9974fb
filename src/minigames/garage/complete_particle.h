#pragma once
// A burst of sparkles when a step of a repair is done; it goes away by itself a second later.
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace garage {

class CompleteParticle : public engine::Component {
 public:
  static constexpr float kLifeSeconds = 1.0f;

  void Play();

 private:
  engine::Routine DestroyLater();
  bool playing = false;
};

}  // namespace garage
