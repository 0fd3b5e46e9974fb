#pragma once
// Starts the online services' core once, in the scene that carries it. Nothing waits for it, and
// a core that fails to start changes nothing else.
#include <string>

#include "engine/core/object.h"

namespace foundation {

class ServicesInitializer : public engine::Component {
 public:
  struct Settings {
    std::string environment = "production";
  };

  ServicesInitializer() = default;
  explicit ServicesInitializer(Settings settings) : settings(std::move(settings)) {}

 private:
  void OnSceneStart() override;

  Settings settings;
};

}  // namespace foundation
