#pragma once
// Zindle the fox, who plays with Dabbit on the court: he takes a ball, and a moment later passes
// it to Dabbit, who catches it in the catcher that rides with him and only then can aim at the
// hoop. Early passes fly straight to Dabbit; with more hits they are drawn from a table of harder
// ones, so that Dabbit must walk, and later jump, to reach them.
#include <functional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "characters/views/blueprint_spawner.h"
#include "characters/views/character_blueprint.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "minigames/basketball/ball.h"
#include "minigames/basketball/thrower.h"

namespace basketball {

/// One row of a table whose rows are lists.
template <class T>
struct ListWrapper {
  std::vector<T> myList{};
};

class ZindleFox : public Thrower, public IGameplayItem {
 public:
  static constexpr const char* kFile = "data/minigames/zindle_passes.json";
  static constexpr float kTakeSeconds = 2.0f;
  static constexpr float kWindUpSeconds = 0.2f;
  static constexpr float kPassDelay = 3.0f;
  /// Hits a row of the table serves.
  static constexpr int kHitsPerRow = 3;

  struct Passes {
    /// The push of the first passes, straight to the catcher.
    glm::vec2 throwVelocity{0.0f};
    /// Row r: the pushes to draw from at 3r to 3r + 2 hits.
    std::vector<ListWrapper<glm::vec2>> balance{};
  };
  static Passes Load(std::string_view path = kFile);

  /// `facingLeft`: he stands to Dabbit's right and faces him.
  ZindleFox(Settings s, Passes p, bool facingLeft = true) : Thrower(std::move(s)), passes(std::move(p)), facingLeft(facingLeft) {}
  /// The fox's own figure on the court, from the friends' views.
  void Construct(characters::BlueprintSpawner& spawner);

  void Show();
  void StartRound(int countHit);
  void StopGameplay();
  characters::CharacterBlueprint* ZindleBlueprint() const { return zindleCharacter.get(); }
  const Passes& table() const { return passes; }
  bool playing() const { return inGame; }
  void SetVelocity(glm::vec2 force) { velocity = force; }

 private:
  void OnCreated() override;
  engine::Object* Hand() const;
  engine::Routine WaitInstantiate(int countHit);
  engine::Routine GivePassToCharacter();
  glm::vec2 DrawPass(int countHit) const;

  Passes passes;
  bool facingLeft;
  std::function<void()> spawnFrom;
  engine::Ref<characters::CharacterBlueprint> zindleCharacter;
  bool inGame = false;
  int cachedCountHit = 0;
  engine::RoutineHandle wait{};
};

/// The trigger in Dabbit's hands that takes a pass still in the air.
class Catcher : public engine::Component {
 public:
  engine::Event<Ball&> OnBallCatched;

 private:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace basketball
