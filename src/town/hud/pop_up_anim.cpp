/*
 * Restarts the content's scale tween on each Show and hides the object on closing.
 */
#include "town/hud/pop_up_anim.h"

#include "engine/ui/rect_transform.h"

namespace town {

void PopUpAnim::Show() {
  engine::RectTransform* c = settings.content.get();
  if (!c) return;
  c->object().SetActive(true);
  c->transform().SetLocalScale(glm::vec3(0.0f));
  // A repeated Show stops the earlier tween, so two never scale the content at once.
  engine::tween::Cancel(growth);
  growth = engine::tween::ScaleTo(c->transform(), 1.0f, kShowSeconds).Ease(engine::Ease::InOutBounce).id();
}

void MainScenePopUp::CloseWindow() { object().SetActive(false); }

}  // namespace town
