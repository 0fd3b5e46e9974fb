#pragma once
// A friend for the street controller's tests: a body that takes the finger, a view whose state
// machine has the parameters the controller sets, a landing shadow, both bubbles and a tracker.
#include <memory>
#include <string>

#include "../support/street_fixture.h"
#include "characters/street/street_character_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/rig_data.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace characters::testing {

inline std::shared_ptr<const engine::ControllerData> FriendParameters() {
  static auto data = engine::ParseController(R"({
    "clips": "cast", "start": "idle", "states": {"idle": {"clip": "idle"}},
    "parameters": {"walking": "bool", "Walking": "bool", "jumping": "bool", "held": "bool", "Held": "bool",
                   "direction": "int", "Street_Interactive_ID": "int", "EmotionID": "int",
                   "Emotion_Value": "float", "Anim_Speed": "float"}})",
                                             "friend_test", "the street tests");
  return data;
}

struct Friend {
  StreetCharacterController* controller = nullptr;
  CharacterBlueprint* view = nullptr;
  engine::Animator* animator = nullptr;
  DragDropTracker* tracker = nullptr;
  CharacterBubble* bubble = nullptr;
  CharacterRewardBubble* reward = nullptr;
  engine::SpriteRenderer* shadow = nullptr;
  engine::BoxCollider2D* body = nullptr;
  engine::Transform& transform() const { return controller->transform(); }
};

/// Builds the view, bubbles and tracker on a new object, then adds the controller `C`.
template <class C>
Friend AddFriend(engine::Scene& s, glm::vec3 at, foundation::CharactersName name = foundation::CharactersName::Tibbet) {
  Friend f;
  engine::Object& o = s.Create(std::string(foundation::Name(name)));
  o.transform().SetPosition(at);
  f.body = &o.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {1, 2}, .offset = {0, 1}, .isTrigger = true});
  f.animator = &o.Add<engine::Animator>(engine::Animator::Settings{.data = FriendParameters()});
  f.shadow = &s.Create("Shadow", &o).Add<engine::SpriteRenderer>();
  f.view = &o.Add<CharacterBlueprint>(
      CharacterBlueprint::Settings{.animator = *f.animator, .characterName = name, .shadow = *f.shadow});
  engine::Object& bubbleObject = s.Create("Bubble", &o);
  bubbleObject.transform().SetLocalPosition({0, 2.6f, 0});
  bubbleObject.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {0.8f, 0.8f}, .isTrigger = true});
  f.bubble = &bubbleObject.Add<CharacterBubble>();
  f.reward = &s.Create("Reward", &o).Add<CharacterRewardBubble>();
  f.tracker = &o.Add<DragDropTracker>();
  f.controller = &o.Add<C>();
  return f;
}

}  // namespace characters::testing
