#pragma once
// A street decoration won from a building's reward book, standing next to its building. It shows
// only once its reward is taken; the delivery pops it in, and a tap plays its little sound.
#include <functional>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/input/pointer_events.h"
#include "engine/physics/physics.h"

namespace economy {

class TownReward : public engine::Component, public engine::PressListener {
 public:
  struct Settings {
    /// May be left empty: the decoration is then known by its picture's name.
    std::string id{};
    /// What a delivery aims at; the object itself when not set.
    engine::Ref<engine::Object> spriteTransform{};
    engine::Ref<engine::BoxCollider2D> boxCollider2D{};
    engine::Ref<engine::AudioSource> audioSource{};
    /// The tap sound, by clip name; none when empty.
    std::string clip{};
  };

  TownReward() = default;
  explicit TownReward(Settings settings) : settings(std::move(settings)) {}

  /// `id`, or the sprite's name when `id` is empty (and then kept as `id`).
  const std::string& Id();
  engine::Object& SpriteTransform();
  /// Pops the decoration in from nothing to its own size over `time` seconds.
  void Show(float time, std::function<void()> onComplete = {});
  void SetActive(bool active);

 private:
  void OnCreated() override;
  void MousePressed() override;

  Settings settings;
};

}  // namespace economy
