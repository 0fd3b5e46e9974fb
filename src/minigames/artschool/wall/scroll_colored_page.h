#pragma once
// One frame of the strip of finished pages, in one of a few frame looks.
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace artschool {

class ScrollColoredPage : public engine::Component {
 public:
  struct Settings {
    /// "sheet/id" of each frame look.
    std::vector<std::string> frames{};
  };

  ScrollColoredPage() = default;
  explicit ScrollColoredPage(Settings s) : settings(std::move(s)) {}

 private:
  void OnSceneStart() override;

  Settings settings;
};

}  // namespace artschool
