#pragma once
// The friend's car that comes into the garage to be mended: it drives, has a face that plays
// animations, and carries the buttons and the parts each repair station works on.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "foundation/names.h"

namespace engine {
class Armature;
}

namespace minigames {
class Button2D;
}

namespace garage {

using foundation::CarType;
class CarWindow;
class Dent;
class Wheels;

class GarageCar : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Armature> armature{};
    CarType carType = CarType::Car1;
    engine::Ref<minigames::Button2D> fixDents{};
    engine::Ref<minigames::Button2D> fixEnergy{};
    engine::Ref<minigames::Button2D> fixWheels{};
    engine::Ref<minigames::Button2D> fixMotor{};
    engine::Ref<Wheels> brokenWheel{};
    /// Where the body can be dented; the body station picks some of them.
    std::vector<engine::Ref<Dent>> dents{};
    engine::Ref<CarWindow> carWindow{};
  };

  static constexpr float kDriveSeconds = 2.0f;

  GarageCar() = default;
  explicit GarageCar(Settings s) : settings(std::move(s)) {}

  /// Plays a clip with its own repeat setting when `looping`, else once.
  void PlayAnimation(const std::string& name, bool looping);
  void SetPosition(glm::vec3 position);
  /// Drives to `position` in two seconds, then calls back.
  void MoveTo(glm::vec3 position, std::function<void()> callback);
  void Stop();
  void Show() { object().SetActive(true); }
  void Hide() { object().SetActive(false); }

  CarType carType() const { return settings.carType; }
  minigames::Button2D* FixDents() const;
  minigames::Button2D* FixEnergy() const;
  minigames::Button2D* FixWheels() const;
  minigames::Button2D* FixMotor() const;
  Wheels* wheels() const;
  std::vector<engine::Ref<Dent>>& dents() { return settings.dents; }
  CarWindow* carWindow() const { return settings.carWindow.get(); }
  engine::Armature* armature() const;

 private:
  Settings settings;
};

}  // namespace garage
