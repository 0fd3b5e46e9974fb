#pragma once
// The templates a place hands out: the street car, and the wardrobe's garment item, made new at
// every request and kept under a holder until a list takes it.
#include "engine/core/handle.h"
#include "engine/core/scene.h"

namespace town {
class Car;
}

namespace characters {

class TemplateInstaller : public engine::Installer {
 public:
  struct Settings {
    /// The street car template, handed out as it is; a place without street cars leaves it empty.
    engine::Ref<town::Car> car{};
    engine::Template _dressCellTemplate{};
    /// Where new items wait until a list puts them under its own content.
    engine::Ref<engine::Object> itemsParent{};
  };

  explicit TemplateInstaller(Settings settings) : settings(std::move(settings)) {}

  void InstallBindings(engine::Container& container) override;

 private:
  Settings settings;
};

}  // namespace characters
