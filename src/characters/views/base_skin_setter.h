#pragma once
// Dresses one friend's rig in a scene from the save when the scene starts.
#include "characters/views/skins_manager.h"
#include "engine/animation/rig.h"
#include "engine/core/object.h"
#include "foundation/names.h"

namespace characters {

class BaseSkinSetter : public engine::Component {
 public:
  struct Settings {
    foundation::CharactersName characterName = foundation::CharactersName::None;
    /// The rigs it may dress, the first one present taken.
    engine::Ref<engine::Rig> animatorSkeleton{};
    engine::Ref<engine::Rig> skeletonGraphic{};
    engine::Ref<engine::Rig> skeletonAnimation{};
  };

  BaseSkinSetter() = default;
  explicit BaseSkinSetter(Settings settings) : settings(std::move(settings)) {}

  void Construct(characters::SkinsManager& manager) { skinsManager = manager; }

 private:
  void OnSceneStart() override;

  Settings settings;
  engine::Ref<characters::SkinsManager> skinsManager;
};

}  // namespace characters
