/*
 * Plays the removal of the flat wheel, one screw at a time. A tap on the wrench turns it and
 * advances its screw by one stage; a screw past its last stage falls and raises Unscrew, which
 * brings a new wrench for the next screw. After the last one, the wheel drawn on the car is hidden
 * and a BrokenWheel drops and rolls off in its place, ending in MovedOut. ResetBrokenWheel later
 * puts the drawn wheel back.
 */
#include "minigames/garage/wheel/wheels.h"

#include "engine/core/engine.h"
#include "engine/core/tween.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/framework/helper.h"
#include "minigames/garage/station_sounds.h"

namespace garage {

namespace {
constexpr float kDropDepth = 0.2f;
constexpr float kDropSeconds = 1.0f;
constexpr float kRollDistance = 3.0f;
constexpr float kRollSeconds = 1.0f;
constexpr int kRollSortingOrder = 100;
// The rolling tyre goes over everything in the workshop (AlwaysOver): the top layer of the world.
constexpr const char* kAlwaysOver = "Effects";
}  // namespace

// From stage 0 with three sprites, two presses change the picture and the third lets the screw
// fall. Adding on the left, not subtracting from size(), keeps an empty list from wrapping round:
// its first press drops the screw.
void Screw::HandlePressed() {
  if (static_cast<size_t>(currentStage) + 1 < settings.screwStages.size()) {
    PlaySceneSound("UnscrewingBolt");
    ++currentStage;
    settings.spriteRenderer->SetSprite(settings.screwStages[static_cast<size_t>(currentStage)]);
    return;
  }
  PlaySceneSound("BoltFalls");
  // A dynamic body is moved by the physics, so the screw falls by itself.
  settings.rigidbody->SetBodyType(engine::BodyType::Dynamic);
  Unscrew();
}

void Wrench::SetCurrentScrew(Screw& s) {
  screw = s;
  s.Unscrew.Add(*this, [this] { Destroy(); });
  active = true;
}

void Wrench::MousePressed() {
  OnClick();
  Unscrew();
}

// Turns the wrench by kTurnDegrees and back to the exact angle it started from. The screw advances
// only after both halves, and active stays false until then, so taps during a turn don't add up.
void Wrench::Unscrew() {
  if (!active) return;
  active = false;
  float z = transform().euler().z;
  engine::tween::RotateTo(transform(), {0.0f, 0.0f, z - kTurnDegrees}, kTurnSeconds).Owner(object()).OnComplete([this, z] {
    engine::tween::RotateTo(transform(), {0.0f, 0.0f, z}, kTurnSeconds).Owner(object()).OnComplete([this] {
      screw->HandlePressed();
      active = true;
    });
  });
}

// The tyre sinks by kDropDepth, then spins and moves sideways together: from (2.0, 1.0) it goes to
// (2.0, 0.8) and on to (5.0, 0.8).
void BrokenWheel::MoveOut() {
  engine::tween::MoveY(transform(), transform().position().y - kDropDepth, kDropSeconds).Owner(object()).OnComplete([this] {
    object().Add<engine::SortingGroup>(engine::SortingGroup::Settings{.sortingLayer = kAlwaysOver, .sortingOrder = kRollSortingOrder});
    engine::tween::RotateTo(transform(), {0.0f, 0.0f, 360.0f}, kRollSeconds).Owner(object());
    PlaySceneSound("FlatTireLeaves");
    engine::tween::MoveX(transform(), transform().position().x + kRollDistance, kRollSeconds).Owner(object()).OnComplete([this] {
      // Listeners are told first, while the object still exists.
      MovedOut();
      object().Destroy();
    });
  });
}

void Wheels::Init() {
  // Draws 0 or 1, one for each side. It has to precede SetTyre, which changes the sprite of the
  // current wheel only.
  currentWheelType = static_cast<WheelType>(engine::Engine::Current().random().Range(0, 2));
  SetTyre(settings.flatTyre);
  for (auto* helper : scene().FindObjectsOfType<minigames::Helper>(true)) {
    if (helper->object().name() == "Pointer Helper") {
      handHelper = *helper;
      break;
    }
  }
}

// Screws beyond the number of drawn ones stay where the scene put them. Only the screw at
// screwIndex gets a wrench.
void Wheels::ActiveScrewObjects() {
  const Wheel& wheel = CurrentWheel();
  for (size_t i = 0; i < settings.screws.size(); ++i) {
    Screw& screw = *settings.screws[i];
    // A tappable screw takes the place of the one drawn on the wheel.
    if (i < wheel.screwsInAnimation.size()) {
      engine::Object& picture = *wheel.screwsInAnimation[i];
      screw.transform().SetPosition(picture.transform().position());
      picture.SetActive(false);
    }
    screw.Show();
  }
  if (screwIndex < settings.screws.size()) InstantiateWrenchScrew(*settings.screws[screwIndex]);
}

void Wheels::InstantiateWrenchScrew(Screw& screw) {
  Wrench& wrench = settings.wrench(screw.object());
  currentWrench = wrench;
  wrench.SetCurrentScrew(screw);
  screw.Unscrew.Add(*this, [this] { HandleUnscrew(); });
  // The pointing hand is looked up by its name (see Init); a scene may have none.
  screw.Unscrew.Add(*this, [this] {
    if (auto* helper = handHelper.get()) helper->Show(false);
  });
  if (auto* helper = handHelper.get()) {
    helper->SetHint(helper->object(), minigames::Helper::HelperType::Scale, ScreenPointOf(wrench.transform().position()), "wrench", false, false);
  }
}

// With three screws, the first two calls move the wrench on and the third takes the wheel off.
void Wheels::HandleUnscrew() {
  if (screwIndex + 1 < settings.screws.size()) {
    ++screwIndex;
    InstantiateWrenchScrew(*settings.screws[screwIndex]);
    return;
  }
  PlaySceneSound("BouncingTire");
  Unscrew();
  const Wheel& wheel = CurrentWheel();
  // Remembered so that the rolling tyre starts exactly where the drawn one disappears.
  glm::vec3 at = wheel.wheelModel->transform().position();
  wheel.wheelModel->SetActive(false);
  wheel.jantModel->SetActive(false);
  if (!settings.brokenWheel) return;
  // Placed beside this object under its parent, or beneath it when it has none.
  engine::Object& parent = object().parent() ? *object().parent() : object();
  BrokenWheel& broken = settings.brokenWheel(parent);
  broken.transform().SetPosition(at);
  // Subscribed before the roll starts; BrokenWheel destroys itself right after raising the event.
  broken.MovedOut.Add(*this, [this] { MovedOut(); });
  broken.MoveOut();
}

void Wheels::SetTyre(const std::string& sprite) {
  if (auto* r = CurrentWheel().wheelModel->Get<engine::SpriteRenderer>()) r->SetSprite(sprite);
}

// Undoes what Init, ActiveScrewObjects and HandleUnscrew did to the drawn wheel. It works on the
// current wheel, so it must run before Init draws a side again.
void Wheels::ResetBrokenWheel() {
  SetTyre(settings.roundTyre);
  const Wheel& wheel = CurrentWheel();
  wheel.wheelModel->SetActive(true);
  wheel.jantModel->SetActive(true);
  for (const auto& picture : wheel.screwsInAnimation) picture->SetActive(true);
}

}  // namespace garage
