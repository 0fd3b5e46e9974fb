/*
 * Checks how BlueprintSpawner finds the template for a pair of place and friend, builds a view
 * from it and dresses that view from the save. A test gives the spawner its list of templates,
 * calls SetCharacter and looks at the returned view and at ActiveBlueprint, which should agree
 * after a hit. A miss returns null and logs an error, which the test takes from the log and
 * compares word for word.
 */
#include "characters/views/blueprint_spawner.h"

#include <gtest/gtest.h>

#include "characters/views/character_blueprint.h"
#include "engine/animation/rig.h"
#include "engine/core/log.h"
#include "views_fixture.h"

namespace characters {
namespace {

using foundation::BuildingName;
using foundation::CharactersName;
using foundation::ClothesGroup;
using foundation::ClothState;

class BlueprintSpawnerTest : public testing::ViewsTest {
 protected:
  // The spawner is placed in the persistent scene, while the views it makes must land in the
  // test's own scene.
  BlueprintSpawner& MakeSpawner(std::vector<BlueprintSpawner::CharacterContext> blueprints) {
    return MakeBlueprintSpawner(engine->persistentScene(), std::move(blueprints));
  }
  /// A template that marks its views with a name, to tell templates apart.
  static engine::Template Marked(std::string mark) {
    // The mark is captured by value because the template runs long after this function has
    // returned. It becomes the name of a child object, so Find can tell which template built a
    // view.
    return [mark](engine::Object& o) {
      o.Add<CharacterBlueprint>();
      o.CreateChild(mark);
    };
  }
};

TEST_F(BlueprintSpawnerTest, EveryFriendHasAViewInTheStreetAndTheRoom) {
  BlueprintSpawner& spawner = MakeSpawner(FriendBlueprints());
  for (BuildingName place : {BuildingName::TownScene, BuildingName::ApartmentScene}) {
    for (CharactersName name : foundation::kFriends) {
      // The position differs from the origin so that a view left at its default place would be
      // noticed. GLM takes w first, so the quaternion means no rotation.
      CharacterBlueprint* view = spawner.SetCharacter(place, name, {2.0f, -1.0f, 0.0f}, glm::quat(1, 0, 0, 0));
      ASSERT_NE(view, nullptr) << foundation::Name(place) << " " << foundation::Name(name);
      EXPECT_EQ(view->CharacterName(), name);
      EXPECT_EQ(spawner.ActiveBlueprint(), view);
      EXPECT_EQ(view->transform().position(), glm::vec3(2.0f, -1.0f, 0.0f));
      ASSERT_NE(view->Skeleton(), nullptr);
      EXPECT_TRUE(view->Skeleton()->ready());
      EXPECT_NE(view->Animator(), nullptr);
      EXPECT_EQ(&view->object().scene(), &scene());
    }
  }
  // The neighbours are never the child's, so they have no view here.
  EXPECT_EQ(spawner.SetCharacter(BuildingName::TownScene, CharactersName::Zindle), nullptr);
  EXPECT_EQ(engine::log::TakeErrors(),
            std::vector<std::string>{"<color=magenta>[Blueprint Spawner]</color> Character for blueprint wasnt found (Zindle, TownScene)"});
}

TEST_F(BlueprintSpawnerTest, APairFindsItsFirstTemplateAndNoOther) {
  // The list holds the same pair twice, a pair in another place, and a pair whose template is
  // empty. Order matters for the first two: only the earlier one may be used.
  BlueprintSpawner& spawner = MakeSpawner({
      {BuildingName::TownScene, CharactersName::Dunmo, Marked("first")},
      {BuildingName::TownScene, CharactersName::Dunmo, Marked("second")},
      {BuildingName::Pizza, CharactersName::Jelvy, Marked("pizza")},
      {BuildingName::Soccer, CharactersName::Jelvy, {}},
  });
  struct Case {
    BuildingName place;
    CharactersName name;
    const char* mark;  // null: no view
  };
  const Case cases[] = {
      {BuildingName::TownScene, CharactersName::Dunmo, "first"},
      {BuildingName::Pizza, CharactersName::Jelvy, "pizza"},
      {BuildingName::TownScene, CharactersName::Jelvy, nullptr},  // no fallback to another place
      {BuildingName::Soccer, CharactersName::Jelvy, nullptr},     // listed without a template
  };
  for (const Case& c : cases) {
    // The view active before the call is remembered because a miss must leave it in place. In the
    // third case, for example, the pizza view stays active although SetCharacter returns null.
    CharacterBlueprint* before = spawner.ActiveBlueprint();
    CharacterBlueprint* view = spawner.SetCharacter(c.place, c.name);
    if (c.mark) {
      ASSERT_NE(view, nullptr) << c.mark;
      EXPECT_NE(view->object().Find(c.mark), nullptr) << c.mark;
      EXPECT_EQ(spawner.ActiveBlueprint(), view);
      // FindCharacter gives the entry of the list and not the view made from it, so this only asks
      // whether the entry holds a template.
      EXPECT_EQ(spawner.FindCharacter(c.place, c.name)->blueprint != nullptr, true);
    } else {
      EXPECT_EQ(view, nullptr);
      EXPECT_EQ(spawner.ActiveBlueprint(), before);
      // Each miss logs exactly one error. A pair listed with an empty template gives the same
      // message as a pair that is not listed at all.
      auto errors = engine::log::TakeErrors();
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_EQ(errors[0], "<color=magenta>[Blueprint Spawner]</color> Character for blueprint wasnt found (" +
                               std::string(foundation::Name(c.name)) + ", " + std::string(foundation::Name(c.place)) + ")");
    }
  }
  EXPECT_EQ(spawner.FindCharacter(BuildingName::Vet, CharactersName::Torvik), nullptr);
  // A failed FindCharacter has its own message, which names the friend but not the place.
  EXPECT_EQ(engine::log::TakeErrors(),
            std::vector<std::string>{"<color=magenta>[Blueprint Spawner]</color> Character with name Torvik wasnt found"});
}

TEST_F(BlueprintSpawnerTest, AnOwnedFriendWearsWhatTheSaveSaysItWears) {
  BlueprintSpawner& spawner = MakeSpawner(FriendBlueprints());
  // The wardrobe mixes garments that are worn, one that is only available, and one selected
  // garment that the rig does not know. Of the four, only the boots and the cap should be put on.
  Own(CharactersName::Torvik, {{"shoes_boot", ClothState::Selected, ClothesGroup::Other},
                               {"outfit_tshirt", ClothState::Available, ClothesGroup::Outfit},
                               {"cape_of_stars", ClothState::Selected, ClothesGroup::Outfit},
                               {"hat_cap", ClothState::Selected, ClothesGroup::Hat}});
  // Owning a garment is not wearing it: the hat is available but not selected, so Jelvy comes
  // without it.
  Own(CharactersName::Jelvy, {{"hat_party", ClothState::Available, ClothesGroup::Hat}});

  CharacterBlueprint* torvik = spawner.SetCharacter(BuildingName::TownScene, CharactersName::Torvik);
  // A garment the rig has no skin for is left out; the rest is worn, in the saved order.
  EXPECT_EQ(torvik->Skeleton()->garments(), (std::vector<std::string>{"shoes_boot", "hat_cap"}));
  EXPECT_EQ(torvik->Skeleton()->FindSlot("hat")->attachment(), "hat_cap");
  // One garment can fill slots under names of its own parts: shoes_boot puts shoes_boot_l on the
  // left shoe slot.
  EXPECT_EQ(torvik->Skeleton()->FindSlot("shoe_l")->attachment(), "shoes_boot_l");
  EXPECT_EQ(torvik->Skeleton()->FindSlot("outfit_body")->attachment(), "");

  CharacterBlueprint* jelvy = spawner.SetCharacter(BuildingName::ApartmentScene, CharactersName::Jelvy);
  EXPECT_TRUE(jelvy->Skeleton()->garments().empty());
  // A friend the child does not own comes undressed.
  CharacterBlueprint* dabbit = spawner.SetCharacter(BuildingName::TownScene, CharactersName::Dabbit);
  EXPECT_TRUE(dabbit->Skeleton()->garments().empty());

  // Garments changed later show when the view redraws, as every scene start does.
  save->ManipulationsWithClothers(*save->userData.GetCharacter(CharactersName::Torvik), "outfit_tshirt", ClothesGroup::Outfit,
                                  ClothState::Selected);
  // The view is not spawned again. Ticking the engine is enough for the existing one to pick up
  // the change in the save.
  Run(0.1);
  EXPECT_EQ(torvik->Skeleton()->FindSlot("outfit_body")->attachment(), "outfit_tshirt_body");
  EXPECT_TRUE(torvik->Shadow() && !torvik->Shadow()->enabled());
}

}  // namespace
}  // namespace characters
