/*
 * Puts an object and its direct children on one layer, and builds a scaled-down rig under a parent
 * object.
 */
#include "characters/card/animation_card_helper.h"

#include "engine/animation/rig.h"
#include "engine/animation/rig_data.h"
#include "engine/core/object.h"

namespace characters {
namespace {

// The card's rigs are drawn at a hundredth of the rig's own size.
constexpr float kArmatureScale = 0.01f;

}  // namespace

void AnimationCardHelper::SetLayerToChildren(engine::Object& object, int layer) {
  object.SetLayer(layer);
  // Goes one level down; grandchildren keep their own layer.
  for (size_t i = 0; i < object.childCount(); ++i) object.child(i).SetLayer(layer);
}

engine::Rig& AnimationCardHelper::SetCharAnim(engine::Object& parent, std::shared_ptr<const engine::RigData> data) {
  // The name is copied out before data is moved into the rig's settings below; null data or an
  // empty character list gives an empty name.
  std::string character = data && !data->characters.empty() ? data->characters.front().name : std::string();
  engine::Object& view = parent.CreateChild("Armature");
  view.transform().SetLocalScale(kArmatureScale);
  return view.Add<engine::Rig>(engine::Rig::Settings{.character = std::move(character), .data = std::move(data)});
}

}  // namespace characters
