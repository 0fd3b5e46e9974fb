/*
 * Runs the opening stage as a chain of callbacks. StartState listens for the customer's
 * OnCompleteCoins, sets the street and door going and, after two delays, calls WalkIn, which opens
 * the talk once the walk is over. Tick only passes presses on to Client, which keeps track of the
 * talk and coin steps itself. Its event leads back to NextStep, which switches to FormCreator, and
 * EndState drops the listener.
 */
#include "minigames/pizzeria/order/acceptance_order.h"

#include "characters/views/character_blueprint.h"
#include "engine/animation/armature.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/framework/helper.h"
#include "minigames/pizzeria/order/client.h"
#include "minigames/pizzeria/pizza.h"
#include "minigames/pizzeria/shape/form_creator.h"

namespace pizzeria {

// The end of one drive calls this again, so the next car appears only after the last has arrived.
// Direction 0 drives from point1 to point2 with the picture unflipped, 1 the other way with it
// flipped.
void StreetView::GenerateCar() {
  if (settings.cars.empty() || !settings.point1 || !settings.point2) return;
  int direction = engine::Rand().Range(0, 2);
  const auto& car = settings.cars[static_cast<size_t>(engine::Rand().Range(0, static_cast<int>(settings.cars.size())))];
  engine::Object& made = scene().Instantiate(car, "Car", &object());
  engine::Object& from = direction == 0 ? *settings.point1 : *settings.point2;
  engine::Object& to = direction == 0 ? *settings.point2 : *settings.point1;
  made.transform().SetPosition(from.transform().position());
  if (auto* picture = made.GetInChildren<engine::SpriteRenderer>(true)) picture->SetFlipX(direction == 1);
  engine::Ref<engine::Object> ref = made;
  // The end point's local x becomes the car's local x, so the points must share the local space of
  // this object's children.
  engine::tween::LocalMoveX(made.transform(), to.transform().localPosition().x, kCarSeconds).OnComplete([this, ref] {
    if (auto* o = ref.get()) o->Destroy();
    GenerateCar();
  });
}

void AcceptanceOrder::StartState(std::any) {
  LogFlow(character ? character->CharacterName() : foundation::CharactersName::None, "start");
  if (auto* c = customer()) static_cast<Client*>(c)->OnCompleteCoins.Add(*this, &AcceptanceOrder::NextStep);
  if (auto* street = settings.streetView.get()) street->StartGenerate();
  if (auto* door = settings.showAnimation.get()) door->Play(settings.showClip, 1);
  Pizza::PlaySound("door", settings.changableValues.waitBeforeOpenDoor);
  // With the defaults the walk begins 1.5 + 0.5 = 2 seconds after the stage starts.
  engine::tween::DelayedCall(settings.changableValues.waitBeforeOpenDoor,
                             [this] { engine::tween::DelayedCall(kBeforeWalk, [this] { WalkIn(); }); });
}

void AcceptanceOrder::WalkIn() {
  auto* view = characterBlueprint();
  auto* target = settings.pointToMove.get();
  if (!view || !target) return;
  const ChangableValues& v = settings.changableValues;
  SetViewOrder(*view, v.movingLayer);
  view->Play(v.walkingAnimation, true);
  engine::tween::MoveTo(view->transform(), target->transform().position(), v.speed);
  engine::Ref<characters::CharacterBlueprint> ref = *view;
  // Growing and moving share one duration, so this completion also marks the arrival. The view is
  // held by a Ref because it may be gone by then.
  engine::tween::ScaleTo(view->transform(), view->transform().localScale() * 2.0f, v.speed).OnComplete([this, ref] {
    auto* walker = ref.get();
    if (!walker) return;
    walker->Stop(settings.changableValues.walkingAnimation);
    auto* c = static_cast<Client*>(customer());
    if (!c) return;
    c->ShowDialogCloud(true);
    // This comes after ShowDialogCloud, which may aim the same pointer at the cloud, so the hint
    // on the walker is the last one set.
    if (auto* pointer = c->Pointer()) {
      HintAt(*pointer, walker->object(), static_cast<int>(minigames::Helper::HelperType::Scale),
             walker->transform().position() + glm::vec3(0.0f, 1.0f, 0.0f), "acceptanceOrder", true, false);
    }
  });
}

void AcceptanceOrder::Tick() {
  if (done) return;
  if (!engine::Input::MouseButtonDown() && engine::Input::TouchCount() == 0) return;
  // A press meant for the home button or a popup is not an order.
  if (engine::Input::IsPointerOverInterface()) return;
  engine::log::Debug("Screen clicked ad client on mouse mouse down is invoked");
  if (auto* c = static_cast<Client*>(customer())) c->VertualMouseDown();
}

void AcceptanceOrder::NextStep() {
  // From here Tick ignores presses, so a late tap cannot reach the customer through this stage.
  done = true;
  LogFlow(character ? character->CharacterName() : foundation::CharactersName::None, "order_acceptance");
  object().SetActive(false);
  if (_stateSwitcher) _stateSwitcher->SwitchState<FormCreator>(std::any{});
}

void AcceptanceOrder::EndState() {
  State::EndState();
  if (auto* c = static_cast<Client*>(customer())) c->OnCompleteCoins.Remove(*this, &AcceptanceOrder::NextStep);
}

}  // namespace pizzeria
