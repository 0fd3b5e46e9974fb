#pragma once
// The workshop bin that opens its lid while the child carries something to throw away.
#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class SpriteRenderer;
}

namespace garage {

class TrashBin : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::SpriteRenderer> spriteRenderer{};
    std::string openState = "garage/item_bin_open";
    std::string closeState = "garage/item_bin";
  };

  TrashBin() = default;
  explicit TrashBin(Settings s) : settings(std::move(s)) {}

  void Show() { object().SetActive(true); }
  void Hide() { object().SetActive(false); }
  void Open();
  void Close();

 private:
  Settings settings;
};

}  // namespace garage
