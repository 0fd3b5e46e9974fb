/*
 * Builds the recipe for a friend's picture: two shadows, a rig, an animator, a touch area and the
 * blueprint that ties them together. FriendView only returns a function; the objects are made when
 * that function is run on a view. Parts are added in the order they depend on each other, and the
 * caller's extras come last.
 */
#include "characters/views/friend_view.h"

#include <cctype>
#include <string>

#include "characters/views/character_animator_events.h"
#include "characters/views/character_blueprint.h"
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace characters {

using foundation::BuildingName;
using foundation::CharactersName;

namespace {

constexpr const char* kRig = "cast";
constexpr const char* kLayer = "Characters";
// The street is seen from further away than the room.
constexpr float kStreetScale = 0.85f;
constexpr float kRoomScale = 1.0f;
// The body, from the feet to the top of the head, takes the finger.
constexpr glm::vec2 kBodySize{1.6f, 3.1f};
// Far below zero so the shadows are drawn under sprites of the same layer with higher orders. The
// contact shadow takes -100 and the landing shadow -99, which fixes their order where they
// overlap.
constexpr int kShadowOrder = -100;

// The rig's character id is the friend's name in lower case, so a new friend needs its rig data
// under that spelling.
std::string RigCharacter(CharactersName name) {
  std::string id(foundation::Name(name));
  for (char& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return id;
}

}  // namespace

engine::Template FriendView(BuildingName place, CharactersName name, const ViewExtras& extras, std::string controller) {
  // Everything is captured by value because the function can run after FriendView's arguments are
  // gone.
  return [place, name, extras, controller](engine::Object& view) {
    // Only ApartmentScene uses the full scale of 1.0; every other place gets 0.85.
    view.transform().SetLocalScale(place == BuildingName::ApartmentScene ? kRoomScale : kStreetScale);
    engine::Object& contact = view.CreateChild("Contact Shadow");
    contact.Add<engine::SpriteRenderer>(
        engine::SpriteRenderer::Settings{.sprite = "cast/shadow_soft", .sortingLayer = kLayer, .sortingOrder = kShadowOrder});
    engine::Object& landing = view.CreateChild("Shadow");
    // Only this second shadow is handed to the blueprint below; the contact shadow is not passed
    // on.
    auto& shadow = landing.Add<engine::SpriteRenderer>(
        engine::SpriteRenderer::Settings{.sprite = "cast/shadow_soft", .sortingLayer = kLayer, .sortingOrder = kShadowOrder + 1});
    auto& rig = view.Add<engine::Rig>(engine::Rig::Settings{.rig = kRig, .character = RigCharacter(name), .sortingLayer = kLayer});
    auto& animator = view.Add<engine::Animator>(engine::Animator::Settings{.controller = controller});
    // The box is centred on its offset, so half the height, 1.55, makes it reach from the view's
    // origin at the feet up to 3.1.
    view.Add<engine::BoxCollider2D>(
        engine::BoxCollider2D::Settings{.size = kBodySize, .offset = {0.0f, kBodySize.y * 0.5f}, .isTrigger = true});
    view.Add<CharacterAnimatorEvents>();
    // Added after the rig, animator and shadow because its settings refer to all three.
    view.Add<CharacterBlueprint>(CharacterBlueprint::Settings{.animator = animator,
                                                              .skeleton = rig,
                                                              .characterName = name,
                                                              .shadow = shadow,
                                                              .controller = controller});
    // Runs last so that extras can find every component above; an empty one is skipped.
    if (extras) extras(view, place, name);
  };
}

}  // namespace characters
