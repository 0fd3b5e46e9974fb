#pragma once
// A left-over showcase of the older games: at scene start it dresses a rig as one of its
// characters, picked at random, and walks it on the spot.
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace foundation {

class Demo : public engine::Component {
 public:
  struct Settings {
    /// The looks to pick from.
    std::vector<std::string> characters{};
    std::string rig = "cast";
    std::string clip = "walk";
  };

  explicit Demo(Settings settings) : settings(std::move(settings)) {}

 private:
  void OnSceneStart() override;

  Settings settings;
};

}  // namespace foundation
