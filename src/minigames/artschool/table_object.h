#pragma once
// The craft table by the easels. The object of the page lies on it, and a tap on the table opens
// that page as a tap on the easel does. Beside the claw machine it is drawn at half its width.
#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/input/pointer_events.h"

namespace engine {
class SpriteRenderer;
}

namespace artschool {

class TableObject : public engine::Component, public engine::PressListener {
 public:
  struct Settings {
    /// The table top.
    engine::Ref<engine::SpriteRenderer> tableSprite{};
    /// Where an object lies on the table.
    engine::Ref<engine::Object> tablePlaceHolder{};
    /// The object lying there now; it carries a sprite renderer.
    engine::Ref<engine::Object> tableObject{};
    /// The same table drawn half as wide, top at the same height.
    std::string halfWidthSprite{};
    /// The narrow table stands this far right, under the same spot on the floor as the wide one's right end.
    float halfWidthShift = 0.0f;
  };

  explicit TableObject(Settings s) : settings(std::move(s)) {}

  /// Replaces whatever an earlier call set.
  void SetOnMouseClick(std::function<void()> callback);
  /// Shows `sprite` ("sheet/id"; empty: nothing) on the object lying on the table and puts it there.
  void ShowObject(const std::string& sprite);
  /// Draws the table top at half its width, to leave room for the claw machine.
  void DrawHalfWidth();
  bool halfWidth() const { return narrow; }

  engine::Object* tableObject() const { return settings.tableObject.get(); }
  engine::Object* tablePlaceHolder() const { return settings.tablePlaceHolder.get(); }
  engine::SpriteRenderer* tableSprite() const { return settings.tableSprite.get(); }
  /// Lets the claw's swap put another object on the table.
  void SetTableObject(engine::Object& o) { settings.tableObject = o; }

  engine::Event<> onMouseClick;

 private:
  void MousePressed() override;

  Settings settings;
  bool narrow = false;
};

}  // namespace artschool
