#include "minigames/artschool/table_object.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace artschool {

void TableObject::SetOnMouseClick(std::function<void()> callback) {
  onMouseClick.Clear();
  onMouseClick.Add(*this, [callback = std::move(callback)] { callback(); });
}

void TableObject::MousePressed() { onMouseClick(); }

void TableObject::ShowObject(const std::string& sprite) {
  engine::Object* lying = settings.tableObject.get();
  if (!lying) return;
  if (auto* picture = lying->Get<engine::SpriteRenderer>()) {
    if (sprite.empty()) {
      picture->SetSprite(engine::SpriteRef{});
    } else {
      picture->SetSprite(sprite);
    }
  }
  lying->SetActive(true);
}

void TableObject::DrawHalfWidth() {
  // The sheet draws the narrow table itself, so its legs and rim keep their shape.
  if (narrow) return;
  narrow = true;
  if (auto* top = settings.tableSprite.get(); top && !settings.halfWidthSprite.empty()) top->SetSprite(settings.halfWidthSprite);
  transform().Translate({settings.halfWidthShift, 0.0f, 0.0f});
  // A tap reaches the narrow table only.
  if (auto* box = Get<engine::BoxCollider2D>()) box->SetSize({box->size().x * 0.5f, box->size().y});
}

}  // namespace artschool
