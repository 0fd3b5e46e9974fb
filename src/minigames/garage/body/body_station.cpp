/*
 * Builds the body-repair station in code, in two halves. AddCarBody hangs dents, window and broken
 * glass on a car and returns handles to them; BuildBodyStation makes the button, sparkles, spray
 * points and the repair, glass and painting components that JelvyGarageGameplay gets as its parts.
 * Whatever takes a handle to an object is made after that object. Cards and the spray can are
 * handed over as functions instead, and each call makes a fresh set of objects. Much of what is
 * built starts switched off and waits for the game to show it.
 */
#include "minigames/garage/body/body_station.h"

#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builders.h"
#include "minigames/framework/button_2d.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/helper.h"
#include "minigames/garage/body/car_painting.h"
#include "minigames/garage/body/car_repair.h"
#include "minigames/garage/body/car_window.h"
#include "minigames/garage/body/dent.h"
#include "minigames/garage/body/glass_changer.h"
#include "minigames/garage/body/glass_item.h"
#include "minigames/garage/body/jelvy_garage_gameplay.h"
#include "minigames/garage/body/patch_item.h"
#include "minigames/garage/body/spray.h"
#include "minigames/garage/complete_particle.h"
#include "minigames/garage/garage_door.h"
#include "minigames/garage/trash_bin.h"

namespace garage {
namespace {

using engine::Object;
using engine::Ref;

// Dent spots along the car's flank, in world units from its pivot; three are picked each game.
const glm::vec2 kDentSpots[] = {{-3.0f, 2.3f}, {-1.1f, 2.0f}, {1.0f, 2.1f}, {3.0f, 2.5f}};
constexpr float kDentScale = 1.0f;
constexpr float kCardSize = 150.0f;
constexpr float kCardGap = 190.0f;
// Where the spray can waits off the right edge, and where it comes to rest.
constexpr glm::vec2 kSprayFrom{12.0f, -2.0f};
constexpr glm::vec2 kSprayAt{5.8f, -2.0f};
constexpr float kSprayScale = 0.9f;

// Picked by spot % 3, so the four dent spots get bolt, nail, screw and bolt again; a longer list
// needs that 3 changed too.
const char* const kBadItems[] = {"garage/item_bolt", "garage/item_nail", "garage/item_screw"};

// Returns the renderer so that a caller can tint it in the same expression, as the panes do.
engine::SpriteRenderer& Picture(Object& o, std::string sprite, const char* layer, int order) {
  return o.Add<engine::SpriteRenderer>(
      engine::SpriteRenderer::Settings{.sprite = std::move(sprite), .sortingLayer = layer, .sortingOrder = order});
}

Object& Child(Object& parent, std::string name, glm::vec2 at, float scale = 1.0f) {
  Object& o = parent.CreateChild(std::move(name));
  o.transform().SetLocalPosition({at.x, at.y, 0.0f});
  o.transform().SetLocalScale(scale);
  return o;
}

/// Things of the world under a screen point: the bin is one, and the interface never holds it.
minigames::InteractableElement::WorldRaycaster WorldPicker() {
  // The camera is looked up at each call and not captured, so the picker does not depend on the
  // one in use when it was made; with no camera it finds nothing.
  return [](glm::vec2 screen) {
    std::vector<Ref<Object>> found;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return found;
    // The depth is the camera's distance from the plane z = 0, where the things of the world lie:
    // a camera at z = -10 gives 10.
    glm::vec3 at = camera->ScreenToWorldPoint({screen.x, screen.y, -camera->transform().position().z});
    for (engine::Collider* c : engine::Physics2D::OverlapPointAll({at.x, at.y})) {
      if (c) found.emplace_back(c->object());
    }
    return found;
  };
}

GarageCarType GlassKindOf(foundation::CarType type) {
  switch (type) {
    case foundation::CarType::Car2:
      return GarageCarType::Car2;
    case foundation::CarType::Car3:
      return GarageCarType::Car3;
    // Any other car type falls back to the plain front pane, so a new type works without a case
    // here but shares Car1's glass.
    default:
      return GarageCarType::Car1;
  }
}

// Each kind of glass has its own look: a front pane, a side pane, and a front pane tinted blue.
std::string PaneOf(GarageCarType kind) { return kind == GarageCarType::Car2 ? "garage/glass_pane_side" : "garage/glass_pane_front"; }
std::string BrokenOf(GarageCarType kind) { return kind == GarageCarType::Car2 ? "garage/glass_broken_side" : "garage/glass_broken_front"; }
engine::Color TintOf(GarageCarType kind) { return kind == GarageCarType::Car3 ? engine::Color::Hex(0xA8D8FF) : engine::Color::White(); }

Object& CardSlot(Object& content, const std::string& name) {
  // Cards already used are on their way out; the new one takes the next free row.
  int used = 0;
  for (size_t i = 0; i < content.childCount(); ++i) {
    if (!content.child(i).destroyRequested()) ++used;
  }
  auto& image = engine::MakeImage(content, "ui/panel_popup", name);
  float row = static_cast<float>(used);
  image.rect().SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
  image.rect().SetSizeDelta({kCardSize + 30.0f, kCardSize + 30.0f});
  // Measured from the middle of the content's right edge: rows 0, 1 and 2 sit at y = 190, 0 and
  // -190, all at x = -115.
  image.rect().SetAnchoredPosition({-kCardSize * 0.5f - 40.0f, kCardGap - kCardGap * row});
  return image.object();
}

Panel::CardTemplate PatchCard(PatchType type, std::string sprite) {
  // Both values are captured by copy, since the function runs after PatchCard has returned. Each
  // call makes two things: the card in the strip and, outside the strip, the patch for the hand,
  // which the card receives through Parts.
  return [type, sprite](Object& content) -> DraggableUIItem& {
    // Cuts the folder off: "garage/patch_rhomb" names the slot "Patch patch_rhomb". Without a
    // slash find gives npos, npos + 1 wraps round to 0 and the whole name is kept.
    Object& slot = CardSlot(content, "Patch " + sprite.substr(sprite.find('/') + 1));
    auto& picture = engine::MakeImage(slot, sprite, "Picture");
    picture.SetRaycastTarget(false);
    picture.rect().SetSizeDelta({kCardSize, kCardSize});
    Object& patch = content.scene().Create("Patch In Hand");
    Picture(patch, sprite, "Foreground", 20);
    patch.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {0.6f, 0.6f}});
    // The sparkle is made only when this function is called, under the parent passed in, and it
    // starts hidden.
    auto& item = patch.Add<PatchItem>(PatchItem::Settings{.completeParticle = [](Object& parent) -> CompleteParticle& {
      Object& sparkle = parent.CreateChild("Sparkle");
      Picture(sparkle, "ui/icon_star", "Effects", 5);
      sparkle.SetActive(false);
      return sparkle.Add<CompleteParticle>();
    }});
    patch.SetActive(false);
    return slot.Add<PatchUIItem>(minigames::InteractableElement::Settings{},
                                             DraggableUIItem::Parts{.spriteItem = item, .picture = picture}, type);
  };
}

Panel::CardTemplate PaneCard(GarageCarType kind) {
  return [kind](Object& content) -> DraggableUIItem& {
    Object& slot = CardSlot(content, "Pane " + std::to_string(static_cast<int>(kind) + 1));
    auto& picture = engine::MakeImage(slot, PaneOf(kind), "Picture");
    picture.SetRaycastTarget(false);
    picture.rect().SetSizeDelta({kCardSize, kCardSize * 0.6f});
    picture.SetColor(TintOf(kind));
    Object& pane = content.scene().Create("Pane In Hand");
    // The picture goes on a child so that it can be shifted, while the root with the collider and
    // the GlassItem stays at the carried point.
    Object& look = Child(pane, "Look", {0.0f, 0.0f});
    // The sheet draws the pane where it sits on the car; centre it on the finger.
    look.transform().SetLocalPosition(kind == GarageCarType::Car2 ? glm::vec3(1.4f, -3.92f, 0.0f) : glm::vec3(-1.0f, -3.92f, 0.0f));
    Picture(look, PaneOf(kind), "Foreground", 20).SetColor(TintOf(kind));
    pane.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {0.6f, 0.6f}});
    auto& item = pane.Add<GlassItem>();
    pane.SetActive(false);
    return slot.Add<GlassUIItem>(minigames::InteractableElement::Settings{},
                                             DraggableUIItem::Parts{.spriteItem = item, .picture = picture}, kind);
  };
}

}  // namespace

CarBody AddCarBody(Object& car, foundation::CarType type) {
  CarBody body;
  int spot = 0;
  for (glm::vec2 at : kDentSpots) {
    Object& d = Child(car, "Dent " + std::to_string(spot + 1), at, kDentScale);
    Picture(d, "garage/dent_1", "Props", 16);
    d.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {0.8f, 0.7f}, .isTrigger = true});
    // A child of the dent, so it moves, hides and shows along with it.
    Object& bad = Child(d, "Bad Item", {0.0f, 0.1f}, 0.8f);
    Picture(bad, kBadItems[spot % 3], "Props", 17);
    bad.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {0.9f, 0.9f}, .isTrigger = true});
    auto& item = bad.Add<DentItem>(minigames::InteractableElement::Settings{.interactableType = minigames::InteractableElement::InteractableType::Drag});
    item.SetWorldRaycaster(WorldPicker());
    body.dents.emplace_back(d.Add<Dent>(Dent::Settings{.dentItem = item}));
    d.SetActive(false);
    ++spot;
  }
  GarageCarType kind = GlassKindOf(type);
  Object& window = Child(car, "Window", {0.0f, 0.0f});
  auto& glass = Picture(window, PaneOf(kind), "Props", 12);
  glass.SetColor(TintOf(kind));
  // The window stands at the car's pivot but its picture is drawn away from it, so both colliders
  // have to be moved onto the glass. The values are the opposites of the shifts in PaneCard, (1.4,
  // -3.92) and (-1.0, -3.92); if the art moves, change both places together.
  glm::vec2 middle = kind == GarageCarType::Car2 ? glm::vec2(-1.4f, 3.92f) : glm::vec2(1.0f, 3.92f);
  window.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {1.8f, 1.1f}, .offset = middle, .isTrigger = true});
  Object& broken = Child(car, "Broken Glass", {0.0f, 0.0f});
  // Order 13 draws the broken glass over the pane at 12, and both stay behind the dents at 16.
  Picture(broken, BrokenOf(kind), "Props", 13).SetColor(TintOf(kind));
  broken.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {1.8f, 1.1f}, .offset = middle, .isTrigger = true});
  auto& brokenGlass = broken.Add<minigames::InteractableElement>(
      minigames::InteractableElement::Settings{.interactableType = minigames::InteractableElement::InteractableType::Drag});
  brokenGlass.SetWorldRaycaster(WorldPicker());
  // Built with moving off and, below, hidden; both have to be turned on before the broken glass
  // can be dragged away.
  brokenGlass.SetActiveMove(false);
  broken.SetActive(false);
  auto& carWindow = window.Add<CarWindow>(CarWindow::Settings{.glass = glass, .garageCarType = kind, .brokenGlass = brokenGlass});
  carWindow.SetActive(false);
  body.carWindow = carWindow;
  return body;
}

JelvyGarageGameplay& BuildBodyStation(engine::Scene& s, Gameplay::Settings gameplay) {
  Object& station = s.Create("Body Station");

  Object& doneObject = s.Create("Done");
  doneObject.transform().SetPosition({-4.6f, -1.6f, 0.0f});
  doneObject.transform().SetLocalScale(1.3f);
  Picture(doneObject, "garage/button_done", "Props", 50);
  doneObject.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {1.3f, 1.4f}, .isTrigger = true});
  auto& done = doneObject.Add<minigames::Button2D>();
  doneObject.SetActive(false);
  auto& repair = station.Add<CarRepair>(CarRepair::Settings{.countDents = JelvyGarageGameplay::kDentCount, .done = done});

  Object& sparkles = s.Create("Window Sparkles");
  for (int i = 0; i < 3; ++i) {
    // x runs through -0.8, 0 and 0.8, and i % 2 lifts only the middle star, to 0.3.
    Picture(Child(sparkles, "Star " + std::to_string(i + 1), {-0.8f + 0.8f * static_cast<float>(i), 0.3f * static_cast<float>(i % 2)}, 0.6f),
            "ui/icon_star", "Effects", 2);
  }
  sparkles.SetActive(false);
  auto& changer = station.Add<GlassChanger>(GlassChanger::Settings{
      .particles = sparkles, .glassUIItems = {PaneCard(GarageCarType::Car1), PaneCard(GarageCarType::Car2), PaneCard(GarageCarType::Car3)}});

  Object& from = s.Create("Spray Waits");
  from.transform().SetPosition({kSprayFrom.x, kSprayFrom.y, 0.0f});
  Object& to = s.Create("Spray Rests");
  to.transform().SetPosition({kSprayAt.x, kSprayAt.y, 0.0f});
  // The pointerHelper handle is read here, before gameplay is moved into the component below;
  // after that move it could be empty.
  auto& painting = station.Add<CarPainting>(CarPainting::Settings{
      .sprayTemplate = [](Object& parent) -> Spray& {
        Object& can = parent.CreateChild("Spray");
        can.transform().SetLocalScale(kSprayScale);
        Picture(Child(can, "Can", {-0.24f, 0.0f}), "garage/item_spray_can", "Foreground", 20);
        // A height of 2.8 about an offset of 1.3 covers y from -0.1 to 2.7 in the can's own space,
        // the can's body. Paint sits on the mist with a collider of its own, so the two areas are
        // sized separately.
        can.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {1.4f, 2.8f}, .offset = {-0.24f, 1.3f}, .isTrigger = true});
        // The puff in front of the nozzle is what paints.
        Object& mist = Child(can, "Mist", {-0.8f, 2.45f}, 1.6f);
        Picture(mist, "garage/spray_nozzle_mist", "Foreground", 21);
        mist.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {0.9f, 0.9f}, .isTrigger = true});
        mist.Add<Paint>();
        mist.SetActive(false);
        return can.Add<Spray>(minigames::InteractableElement::Settings{}, Spray::Parts{.particleSystem = mist});
      },
      .startSprayPosition = from,
      .endSprayPosition = to,
      .pointerHelper = gameplay.pointerHelper});

  // Both lists cover the same three patch types; a type given only to the dents would have no card
  // in the strip to match it.
  return station.Add<JelvyGarageGameplay>(
      std::move(gameplay),
      JelvyGarageGameplay::Parts{.dentDatas = {{PatchType::Romb, "garage/dent_2"}, {PatchType::Circle, "garage/dent_1"}, {PatchType::Star, "garage/dent_3"}},
                                 .patches = {PatchCard(PatchType::Romb, "garage/patch_rhomb"), PatchCard(PatchType::Circle, "garage/patch_circle"),
                                             PatchCard(PatchType::Star, "garage/patch_star")},
                                 .carRepair = repair,
                                 .carPainting = painting,
                                 .glassChanger = changer});
}

}  // namespace garage
