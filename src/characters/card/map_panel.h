#pragma once
// The little map beside the card: a pin for each place the friend is found.
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "foundation/catalogues/characters_repository.h"

namespace characters {

class MapPanel : public engine::Component {
 public:
  enum class MapState { Open = 0, Close = 1 };

  static constexpr float kPinsGoneSeconds = 0.1f;

  struct Settings {
    /// Builds one pin.
    engine::Template mapItemTemplate{};
  };

  MapPanel() = default;
  explicit MapPanel(Settings settings) : settings(std::move(settings)) {}

  void InitPanel(const std::vector<foundation::MapItem>& mapInfo);
  /// Shows a hidden panel, hides a shown one.
  void OpenClose();
  /// Takes the pins away and hides the panel.
  void ResetPanel();

  MapState currentState() const { return currentState_; }
  const std::vector<engine::Ref<engine::Object>>& localList() const { return localList_; }

 private:
  Settings settings;
  std::vector<engine::Ref<engine::Object>> localList_;
  MapState currentState_ = MapState::Open;
};

}  // namespace characters
