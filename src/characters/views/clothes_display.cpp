/*
 * Each tick copies visibility and drawing order from a followed object, or from the garment's own
 * label, onto the garment's renderer. OnSceneStart settles which objects are followed and looks up
 * their renderers, and Tick applies the two settings independently of each other. Relative order
 * is compared every tick, while Absolute order is worked out only when the label changes.
 */
#include "characters/views/clothes_display.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "characters/views/sprite_resolver.h"

namespace characters {

namespace {

engine::SpriteRenderer* RendererOf(engine::Object* o) { return o ? o->Get<engine::SpriteRenderer>() : nullptr; }

/// The number in a label such as "hat_3", from its first digit; 0 when what follows is not a whole number.
std::optional<int> LabelNumber(const std::string& label) {
  // isdigit is undefined for negative values, hence the cast to unsigned char.
  auto digit = std::find_if(label.begin(), label.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
  if (digit == label.end()) return std::nullopt;
  const char* first = label.data() + (digit - label.begin());
  const char* last = label.data() + label.size();
  int value = 0;
  auto [end, error] = std::from_chars(first, last, value);
  // "hat_3" is read from the "3" to the end and gives 3. "hat_3b" stops early and gives 0, which
  // still counts as a number and so never reaches the special labels.
  if (error != std::errc() || end != last) return 0;
  return value;
}

}  // namespace

void Clothes_Display::OnSceneStart() {
  // Either followed object stands in for the other when only one is set. This has to come before
  // the renderer lookups below, which read both.
  if (settings.rend_order_obj && !settings.imitate_active_obj) settings.imitate_active_obj = settings.rend_order_obj;
  if (settings.imitate_active_obj && !settings.rend_order_obj) settings.rend_order_obj = settings.imitate_active_obj;
  my_rend = Get<engine::SpriteRenderer>();
  if (settings.dynamic_sorting == DynamicSorting::Relative) order_rend = RendererOf(settings.rend_order_obj.get());
  if (settings.dynamic_active == DynamicActive::Imitate) active_rend = RendererOf(settings.imitate_active_obj.get());
  my_resolver = Get<SpriteResolver>();
}

void Clothes_Display::Tick() {
  // A rig paints its slots lazily, so the picture may come after the start.
  if (!my_rend) my_rend = Get<engine::SpriteRenderer>();
  engine::SpriteRenderer* mine = my_rend.get();
  if (!mine) return;
  engine::Object* followed = settings.imitate_active_obj.get();
  switch (settings.dynamic_active) {
    // The sign of the followed object's x scale tells which way it faces. A scale of exactly 0
    // shows the garment under both Neg_scale and Pos_scale.
    case DynamicActive::Neg_scale:
      if (followed) mine->SetEnabled(followed->transform().localScale().x <= 0.0f);
      break;
    case DynamicActive::Pos_scale:
      if (followed) mine->SetEnabled(followed->transform().localScale().x >= 0.0f);
      break;
    case DynamicActive::Imitate: {
      engine::SpriteRenderer* other = active_rend.get();
      // All conditions must hold, so a missing object or a missing renderer on it hides the
      // garment.
      bool shown = followed && followed->activeInHierarchy() && other && other->enabled();
      if (mine->enabled() != shown) mine->SetEnabled(shown);
      break;
    }
    case DynamicActive::None: break;
  }
  if (settings.dynamic_sorting == DynamicSorting::Relative) {
    if (engine::SpriteRenderer* other = order_rend.get()) {
      // A followed order of 10 with a gap of 1 puts the garment at 11.
      int wanted = other->sortingOrder() + settings.sorting_gap;
      if (mine->sortingOrder() != wanted) mine->SetSortingOrder(wanted);
    }
  } else if (settings.dynamic_sorting == DynamicSorting::Absolute) {
    SpriteResolver* resolver = my_resolver.get();
    if (!resolver) return;
    const std::string& label = resolver->GetLabel();
    // The label is remembered even when it is empty or has no matching order, so the work below
    // runs once per change.
    if (cur_label && *cur_label == label) return;
    cur_label = label;
    if (label.empty()) return;
    if (auto number = LabelNumber(label)) {
      // render_order has 7 entries, so "hat_6" takes the last one and "hat_7" leaves the current
      // order in place.
      if (*number >= 0 && *number < static_cast<int>(settings.render_order.size())) {
        mine->SetSortingOrder(settings.render_order[static_cast<size_t>(*number)]);
      }
    } else if (label == "Firestation") {
      // Reached only for labels without any digit, as LabelNumber gives no value for those.
      mine->SetSortingOrder(settings.render_order_special[static_cast<size_t>(SpecialClothes::Firestation)]);
    }
  }
}

}  // namespace characters
