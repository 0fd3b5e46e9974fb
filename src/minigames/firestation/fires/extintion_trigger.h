#pragma once
// One burning building on the truck's street. The truck stops at it, the friends at its windows
// are brought down (Jelvy's in order, top of the list first), and then the hose puts out its fires.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "foundation/names.h"

namespace engine {
class Collider;
}

namespace firestation {

class Fire;
class FireCar;
class NotSaveCharacterInFire;

/// A look a trapped friend can take; its name holds the friend's name.
struct TrappedLook {
  std::string name;
  engine::Template build;
};

class ExtintionTrigger : public engine::Component {
 public:
  struct Settings {
    std::vector<engine::Ref<Fire>> fires{};
    /// In the order Jelvy must bring them down.
    std::vector<engine::Ref<NotSaveCharacterInFire>> notSaveCharacters{};
    /// How far left of the building the truck stands to spray.
    float xCarOffset = 4.0f;
    bool initTrigger = false;
  };

  ExtintionTrigger() = default;
  explicit ExtintionTrigger(Settings s) : settings(std::move(s)) {}

  void Init(foundation::CharactersName charactersName, const std::vector<TrappedLook>& characters);
  void MoveCarToTrigger();
  bool CanMoveDown(const NotSaveCharacterInFire& character) const;
  void FreezeCharacters();

  size_t firesLeft() const { return settings.fires.size(); }
  size_t charactersLeft() const { return settings.notSaveCharacters.size(); }
  NotSaveCharacterInFire* character(size_t i) const { return settings.notSaveCharacters.at(i).get(); }
  Fire* fire(size_t i) const { return settings.fires.at(i).get(); }

  engine::Event<engine::Object&> OnInit;
  engine::Event<glm::vec3> OnChoosingFailed;
  engine::Event<glm::vec3> OnGivingHint;
  engine::Event<> OnHidingHint;

 private:
  void OnTriggerEnter(engine::Collider& other) override;
  void FireOut(Fire& fire);
  void Pressed(NotSaveCharacterInFire& character);
  void Saved(NotSaveCharacterInFire& character);
  void AimAtAFire();

  Settings settings;
  engine::Ref<FireCar> fireCar{};
  foundation::CharactersName charactersName = foundation::CharactersName::None;
  int count = 0;
  bool dialogShown = false;
};

}  // namespace firestation
