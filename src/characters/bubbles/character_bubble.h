#pragma once
// The need bubble over a friend's head: the picture of what it would like to do, blue for play
// and red for an urgent need. A tap on the bubble runs that task; so does a tap on the friend,
// unless the task leaves this place: then the bubble bobs, to show where the way out is.
#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "characters/tasks/task_info.h"
#include "engine/core/object.h"
#include "engine/input/pointer_events.h"
#include "engine/render/sprite_renderer.h"

namespace characters {

class CharacterBubble : public engine::Component, public engine::PressListener {
 public:
  /// The tint of a play task's picture.
  static constexpr uint32_t kJoyTint = 0x0081af;

  struct Settings {
    /// The picture inside the bubble.
    engine::Ref<engine::SpriteRenderer> bubbleContent;
  };

  CharacterBubble() = default;
  explicit CharacterBubble(Settings settings) : bubbleContent(settings.bubbleContent) {}

  /// Shows the task; none hides the bubble and keeps the task it had.
  void SetBubble(std::shared_ptr<TaskInfo> task);
  /// Shows the bubble again with the task it last had, if any.
  void Show();
  void Hide();
  /// The friend was tapped: runs the task when the bubble shows one.
  virtual void Click();
  /// The friend's own body was tapped: runs the task if it stays in this place; one that opens
  /// another place (a game, or the street from home and home from the street) waits for a tap on
  /// the bubble itself, which bobs instead.
  void FriendTapped();
  /// Whether the task shown opens another place.
  bool LeadsElsewhere() const;

  bool shown() const;
  const std::shared_ptr<TaskInfo>& task() const { return task_; }

  engine::Ref<engine::SpriteRenderer> bubbleContent;

 private:
  void OnCreated() override;
  void MouseReleased() override;
  void SetVisible(bool visible);
  void MeasureBox();

  std::shared_ptr<TaskInfo> task_;
  /// The box every picture is fitted into, as the content measured when the bubble was made.
  glm::vec3 origBoundsSize_{0.0f};
  bool visible = false;
  uint64_t bob = 0;
};

/// Where a bubble stands over its friend and how it sorts.
struct BubblePlacement {
  /// From the friend's feet, in world units.
  glm::vec3 localPosition{0.3f, 2.9f, 0.0f};
  std::string sortingLayer = "Effects";
  int sortingOrder = 0;
};

/// A need bubble, hidden, with its picture and its own collider, under the friend's view.
CharacterBubble& AddCharacterBubble(engine::Object& view, const BubblePlacement& placement = {});

}  // namespace characters
