#pragma once
// The full-page layout of our other apps; it shows nothing of its own yet.
#include "engine/core/object.h"

namespace crosspromo {

class InHouseFullPage : public engine::Component {
 private:
  void OnSceneStart() override {}
  void Tick() override {}
};

}  // namespace crosspromo
