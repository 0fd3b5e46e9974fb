#pragma once
// Keeps one garment picture of a sprite-drawn friend in step with the body part it sits on: shown
// when that part shows (or faces the right way), and drawn just above it or at the order its label
// asks for.
#include <array>
#include <optional>
#include <string>

#include "characters/views/sprite_resolver.h"
#include "engine/core/object.h"

#include "engine/render/sprite_renderer.h"

namespace characters {


class Clothes_Display : public engine::Component {
 public:
  enum class DynamicActive : int { None = 0, Imitate = 1, Pos_scale = 2, Neg_scale = 3 };
  enum class DynamicSorting : int { None = 0, Relative = 1, Absolute = 2 };
  enum class SpecialClothes : int { Firestation = 0 };

  struct Settings {
    DynamicActive dynamic_active = DynamicActive::None;
    engine::Ref<engine::Object> imitate_active_obj{};
    DynamicSorting dynamic_sorting = DynamicSorting::None;
    engine::Ref<engine::Object> rend_order_obj{};
    int sorting_gap = 0;
    /// The drawing order for a label whose number is the index.
    std::array<int, 7> render_order{};
    std::array<int, 1> render_order_special{};
  };

  Clothes_Display() = default;
  explicit Clothes_Display(Settings settings) : settings(std::move(settings)) {}

 private:
  void OnSceneStart() override;
  void Tick() override;

  Settings settings;
  engine::Ref<engine::SpriteRenderer> my_rend;
  engine::Ref<engine::SpriteRenderer> order_rend;
  engine::Ref<engine::SpriteRenderer> active_rend;
  engine::Ref<SpriteResolver> my_resolver;
  std::optional<std::string> cur_label;
};

}  // namespace characters
