#pragma once
// Put on a button: its taps open and close the more-apps layouts, and its picture is the one
// that cycles.
#include "engine/core/object.h"

namespace crosspromo {

class MoreAppsButtonHandler : public engine::Component {
 private:
  void OnSceneStart() override;
};

}  // namespace crosspromo
