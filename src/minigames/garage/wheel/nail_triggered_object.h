#pragma once
// Something in the hand that notices when it touches one of the tyre's nail holes.
#include "engine/core/object.h"

namespace garage {

class NailHole;

class NailTriggeredObject : public engine::Component {
 public:
  virtual void TriggeredNailHandler(NailHole& nail) = 0;

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace garage
