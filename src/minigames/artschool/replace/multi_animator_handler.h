#pragma once
// A friend drawn from four sides (back, front, left, right), one shown at a time, that tells when
// it bumps into the teacher.
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "minigames/framework/animation/character_animator.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace artschool {

class MultiAnimatorHandler : public minigames::CharacterAnimator {
 public:
  enum class View : int { Back = 0, Front = 1, Left = 2, Right = 3 };

  struct Settings {
    /// The side views are the animator's left and right views.
    minigames::CharacterAnimator::Settings sides{};
    engine::Ref<engine::Object> placeHolder{};
    engine::Ref<engine::Object> backView{};
    engine::Ref<engine::Object> frontView{};
    engine::Ref<engine::Object> leftView{};
    engine::Ref<engine::Object> rightView{};
  };

  MultiAnimatorHandler() = default;
  explicit MultiAnimatorHandler(Settings s);

  /// The friend touched the teacher.
  engine::Event<> OnTriggerEntered;

  /// Hides every view, then shows the chosen one and takes its animator; any other value hides all.
  void currentView(View view);
  void DisableAll();
  void TriggerEntered(engine::Collider& other);

  /// The animator of the view shown last.
  engine::Animator* animator() const { return shownAnimator.get(); }

 private:
  void OnTriggerEnter(engine::Collider& other) override;
  engine::Object* ViewObject(View view) const;

  engine::Ref<engine::Object> placeHolder;
  engine::Ref<engine::Object> backView;
  engine::Ref<engine::Object> frontView;
  engine::Ref<engine::Object> leftView;
  engine::Ref<engine::Object> rightView;
  engine::Ref<engine::Animator> shownAnimator;
};

}  // namespace artschool
