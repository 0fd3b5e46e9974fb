#pragma once
// One side of a crossing: a narrow trigger on a sidewalk's edge. A friend who walks onto it is sent
// across to the other sidewalk, and the crossing holds the cars back.
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "characters/street/sidewalk.h"

namespace town {


class Pass : public engine::Component {
 public:
  struct Settings {
    /// The sidewalk on this side of the road, and the one across.
    engine::Ref<Sidewalk> from{};
    engine::Ref<Sidewalk> to{};
  };

  explicit Pass(Settings settings) : settings(std::move(settings)) {}

  engine::Event<> OnRoadStep;

  engine::BoxCollider2D* BoxCollider() const { return boxCollider.get(); }
  Sidewalk* from() const { return settings.from.get(); }
  Sidewalk* to() const { return settings.to.get(); }

  void TriggerEntered(engine::Collider& other);

 private:
  void OnSceneStart() override;
  void OnTriggerEnter(engine::Collider& other) override { TriggerEntered(other); }

  Settings settings;
  engine::Ref<engine::BoxCollider2D> boxCollider;
};

}  // namespace town
