#pragma once
// A picture in the scene that answers a tap, like a button that is not on the interface.
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "foundation/ui/i_clicable.h"

namespace economy {

class NonCanvasBtn : public engine::Component, public foundation::IClicable {
 public:
  void Click() override;

  engine::Event<> OnClick;
};

}  // namespace economy
