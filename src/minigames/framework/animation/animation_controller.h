#pragma once
// Lets a clip steer the thing it animates: a clip event named after one of the operations below
// stops, freezes or hides the animated object, tidies its children, plays its sound or tells
// whoever listens that the moment has come (a ladder fully out, a door shut).
#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {
struct ClipEvent;
}

namespace minigames {

class AnimationController : public engine::Component {
 public:
  struct Settings {
    /// A clip that asks to freeze plays on regardless.
    bool dontFreeze = false;
  };

  AnimationController() = default;
  explicit AnimationController(Settings s) : dontFreeze(s.dontFreeze) {}

  /// Tells the listeners, then lets the animation rest (a "PlayButton" keeps moving).
  void Stopper();
  /// Tells the listeners, then puts the animated object away.
  void DeActivator();
  /// Opens the scene called "Game".
  void LoadGameScene();
  void onCompleteEvent();
  void DestroyParent();
  /// Plays the object's own sound source.
  void PlaySound();
  /// Holds the pose where it is, then tells the listeners.
  void Freeze();
  void UnFreeze();
  void DisablerAndChildCleaner();
  void ChildDisabler();
  void Destroyer();

  float xPos = 0.0f;
  float yPos = 0.0f;
  engine::Ref<engine::Object> child{};
  bool clicked = false;
  engine::Ref<engine::Object> canvas2{};
  engine::Event<> onComplete;
  bool dontFreeze = false;

  static constexpr const char* kGameScene = "Game";

 private:
  void OnCreated() override;
  void OnClipEvent(const engine::ClipEvent& e);
  void SetSpeed(float speed);
  void EnableAnimation(bool enabled);
};

}  // namespace minigames
