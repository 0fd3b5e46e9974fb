#pragma once
// The dressing room's own wiring: the wardrobe's garment items are made on request from the item
// template, under a holder until a list takes them.
#include "engine/core/handle.h"
#include "engine/core/scene.h"

namespace characters {

class DressingRoomInstaller : public engine::Installer {
 public:
  struct Settings {
    engine::Template itemTemplate{};
    /// Where new items wait until a list puts them under its own content.
    engine::Ref<engine::Object> itemsParent{};
  };

  explicit DressingRoomInstaller(Settings settings) : settings(std::move(settings)) {}

  void InstallBindings(engine::Container& container) override;

 private:
  Settings settings;
};

}  // namespace characters
