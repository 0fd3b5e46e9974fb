// The pieces every care step is played with: the spots hung on the patient, the bag's pages, the
// tools that unlock with a video, and the tools that change as they are used.
#include <gtest/gtest.h>

#include <cmath>

#include "characters/views/blueprint_spawner.h"
#include "foundation/audio/audio_service.h"
#include "foundation/save/save_system.h"
#include "foundation/services/ads_service.h"
#include "minigames/framework/exit_popup.h"
#include "characters/views/character_blueprint.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/services/ads_service.h"
#include "foundation/ui/helpers/base_3d_button.h"
#include "minigames/vet/bag.h"
#include "minigames/vet/items.h"
#include "minigames/vet/premium.h"
#include "minigames/vet/towels.h"
#include "minigames/vet/wounds.h"
#include "vet_fixture.h"

namespace vet::testing {
namespace {

using foundation::CharactersName;
using Type = WoundBase::WoundType;
using Spot = WoundBase::WoundSpot;
using Step = BruisesBagMenu::BruiseStep;

// Makes a parentless spot with a half-unit trigger box and gives back its WoundBase. Only the type
// is passed on, so any WoundSpot the spot reports later must have come from the anchor it was hung
// on.
WoundBase& Point(engine::Scene& s, const std::string& name, Type type, glm::vec2 at = {0, 0}) {
  engine::Object& o = s.Create(name);
  o.transform().SetPosition({at.x, at.y, 0.0f});
  o.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {0.5f, 0.5f}, .isTrigger = true});
  return o.Add<WoundBase>(minigames::ActionPointBase::Settings{}, type);
}

// Makes a tool as a child of `parent`, so a tool put on a bag page goes out of the active
// hierarchy with that page, while its own IsInteractable flag has to be checked separately.
minigames::ActionItemBase& Tool(engine::Object& parent, const std::string& name) {
  engine::Object& o = parent.CreateChild(name);
  o.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {0.5f, 0.5f}, .isTrigger = true});
  return o.Add<minigames::ActionItemBase>(minigames::ActionItemBase::Settings{});
}

// Adds nothing to VetTest but a suite name. Each test fills `build` with the scene, calls Start
// with the friend, and only then touches the pointers that `build` filled in.
class VetCarePiecesTest : public VetTest {};

// Runs the setter over a table of anchors and points. In the first case the bruise points are 0
// and 2: point 0 takes anchor 0, point 1 skips both bruise anchors for the wound anchor 2, and
// point 2 finds anchor 0 taken and gets anchor 1. In the second case the only anchor is for a
// scorch, so the bruise stays where it was.
TEST_F(VetCarePiecesTest, TheSetterHangsEachSpotOnTheFirstFreeAnchorOfItsKind) {
  struct Case {
    std::vector<std::pair<Type, Spot>> anchors;
    std::vector<Type> points;
    // For each point, the anchor it hangs on, or -1 when it stays.
    std::vector<int> placedOn;
  };
  std::vector<Case> cases = {
      {{{Type::Bruise, Spot::Hand}, {Type::Bruise, Spot::Head}, {Type::Wound, Spot::Body}}, {Type::Bruise, Type::Wound, Type::Bruise}, {0, 2, 1}},
      {{{Type::Scorch, Spot::Head}}, {Type::Bruise}, {-1}},
  };
  // Each case builds its own scene. The lambda captures these locals by reference, so Start has to
  // run within the same pass of the loop.
  for (const Case& c : cases) {
    std::vector<WoundBase*> points;
    std::vector<engine::Object*> anchorObjects;
    WoundSetter* setter = nullptr;
    characters::CharacterBlueprint* view = nullptr;
    build = [&](engine::Scene& s) {
      engine::Object& v = s.Create("Patient");
      std::vector<WoundAnchor> anchors;
      for (size_t i = 0; i < c.anchors.size(); ++i) {
        engine::Object& a = v.CreateChild("Anchor " + std::to_string(i));
        // Each anchor has its own x (1, 2, 3), and none shares the points' starting x of -5, so a
        // position alone tells which anchor a point went to.
        a.transform().SetLocalPosition({static_cast<float>(i) + 1.0f, 2.0f, 0.0f});
        anchorObjects.push_back(&a);
        anchors.push_back({.point = a, .comparer = c.anchors[i].first, .value = c.anchors[i].second});
      }
      v.Add<WoundTransporter>(std::move(anchors));
      view = &v.Add<characters::CharacterBlueprint>();
      std::vector<engine::Ref<WoundBase>> toSet;
      for (size_t i = 0; i < c.points.size(); ++i) {
        // The points start without a parent at x = -5, which is what the check for an unplaced
        // point looks for.
        points.push_back(&Point(s, "Point " + std::to_string(i), c.points[i], {-5.0f, 0.0f}));
        toSet.emplace_back(*points.back());
      }
      // The setter gets references to the points, in the table's order; that order decides who
      // gets the first free anchor.
      setter = &s.Create("Setter").Add<WoundSetter>(std::move(toSet));
    };
    Start(CharactersName::Dunmo);
    auto placed = setter->Initialize(*view);
    // Initialize answers with an optional. A view with anchors gives a value even when nothing
    // matched, as in the second case, where the list is there but empty. The assert also guards
    // the dereference below.
    ASSERT_TRUE(placed.has_value());
    size_t left = 0;
    for (size_t i = 0; i < points.size(); ++i) {
      int on = c.placedOn[i];
      if (on < 0) {
        EXPECT_EQ(points[i]->object().parent(), nullptr);
        EXPECT_EQ(points[i]->transform().position().x, -5.0f);
        ++left;
        continue;
      }
      EXPECT_EQ(points[i]->object().parent(), anchorObjects[on]) << "point " << i;
      EXPECT_EQ(points[i]->transform().position(), anchorObjects[on]->transform().position());
      // The point takes over the anchor's body spot as well as its place: point 2 of the first
      // case reports Head, the value of anchor 1.
      EXPECT_EQ(points[i]->GetWoundSpot(), c.anchors[on].second);
    }
    // Placed and left points add up to all of them: 3 and 0 in the first case, 0 and 1 in the
    // second. Whatever found no anchor remains in WoundsToSet.
    EXPECT_EQ(placed->size(), points.size() - left);
    EXPECT_EQ(setter->WoundsToSet().size(), left);
  }
}

// The patient here has no WoundTransporter, and the setter offers a spot of the same type as the
// patient's own. The bag must end up with the patient's spot alone, so neither the clinic's spot
// nor both of them would pass.
TEST_F(VetCarePiecesTest, AViewWithoutAnchorsKeepsTheSpotsItCarries) {
  BruisesBagMenu* bag = nullptr;
  characters::CharacterBlueprint* view = nullptr;
  WoundBase* own = nullptr;
  build = [&](engine::Scene& s) {
    engine::Object& v = s.Create("Patient");
    view = &v.Add<characters::CharacterBlueprint>();
    engine::Object& spot = v.CreateChild("Own Spot");
    own = &spot.Add<WoundBase>(minigames::ActionPointBase::Settings{}, Type::Scarf);
    auto& setter = s.Create("Setter").Add<WoundSetter>(std::vector<engine::Ref<WoundBase>>{Point(s, "Clinic Spot", Type::Scarf)});
    bag = &s.Create("Bag").Add<BruisesBagMenu>(BruisesBagMenu::Settings{.woundsSetter = setter});
  };
  Start(CharactersName::Jelvy);
  bag->Initialize(*view);
  ASSERT_EQ(bag->Wounds().size(), 1u);
  // Compares addresses, because both spots are of type Scarf and the type could not tell them
  // apart.
  EXPECT_EQ(bag->Wounds()[0].get(), own);
}

// Three pages with one tool each share a bag, and the patient carries one bruise and two wounds.
// Show takes the step, the kind of spot and whether to open; the vectors of flags compare the
// whole state at once, so a page, tool or spot left on by mistake is seen too.
TEST_F(VetCarePiecesTest, ABagPageOpensItsToolsAndOnlyItsKindOfSpot) {
  BruisesBagMenu* bag = nullptr;
  std::vector<engine::Object*> pages;
  std::vector<minigames::ActionItemBase*> tools;
  std::vector<WoundBase*> spots;
  build = [&](engine::Scene& s) {
    engine::Object& v = s.Create("Patient");
    v.Add<characters::CharacterBlueprint>();
    // The two wounds show that every spot of the chosen kind opens, not just the first one; the
    // bruise shows that another kind is shut.
    for (Type t : {Type::Bruise, Type::Wound, Type::Wound}) {
      engine::Object& o = v.CreateChild("Spot");
      spots.push_back(&o.Add<WoundBase>(minigames::ActionPointBase::Settings{}, t));
    }
    std::vector<BruisesBagMenu::BruisesState> states;
    // Page, tool and state share an index: 0 is the splinters, 1 the towels, 2 the plaster.
    for (Step step : {Step::RemovingSplinters, Step::Towels, Step::Plaster}) {
      engine::Object& page = s.Create("Page");
      pages.push_back(&page);
      auto& tool = Tool(page, "Tool");
      tools.push_back(&tool);
      states.push_back({.step = step, .canvas = page, .bagItems = {tool}});
    }
    bag = &s.Create("Bag").Add<BruisesBagMenu>(BruisesBagMenu::Settings{.bruisesStates = std::move(states)});
  };
  Start(CharactersName::Dunmo);
  // The bag has no setter in this test, so the spots it works with are the ones already under the
  // patient.
  bag->Initialize(*engine::FindObjectOfType<characters::CharacterBlueprint>());
  // Marked done beforehand so that the check after Show proves that opening a page clears the
  // mark.
  spots[1]->SetCompleted(true);
  // Opens towels for wounds: only page 1 and tool 1 are on, while spots 1 and 2 can be used and
  // the bruise at 0 cannot.
  bag->Show(Step::Towels, Type::Wound, true);
  EXPECT_EQ((std::vector<bool>{pages[0]->activeSelf(), pages[1]->activeSelf(), pages[2]->activeSelf()}),
            (std::vector<bool>{false, true, false}));
  EXPECT_EQ((std::vector<bool>{tools[0]->IsInteractable(), tools[1]->IsInteractable(), tools[2]->IsInteractable()}),
            (std::vector<bool>{false, true, false}));
  EXPECT_EQ((std::vector<bool>{spots[0]->IsInteractable(), spots[1]->IsInteractable(), spots[2]->IsInteractable()}),
            (std::vector<bool>{false, true, true}));
  EXPECT_FALSE(spots[1]->IsCompleted());
  // Closing the page still starts every spot over.
  spots[2]->SetCompleted(true);
  // With false, the page and its tool go off, but the wounds stay interactable and lose their
  // completed mark. Closing a page is therefore no way to lock its spots.
  bag->Show(Step::Towels, Type::Wound, false);
  EXPECT_FALSE(pages[1]->activeSelf());
  EXPECT_FALSE(tools[1]->IsInteractable());
  EXPECT_FALSE(spots[2]->IsCompleted());
  EXPECT_TRUE(spots[2]->IsInteractable());
}

// Puts a bruise and a wound through the same calls. Both lose their running animator at the first
// touch, but only the bruise's picture follows the fade or the colour.
TEST_F(VetCarePiecesTest, AWashedSpotFadesButABleedingWoundOnlyStopsItsAnimation) {
  std::vector<WoundFadeBase*> spots;
  build = [&](engine::Scene& s) {
    for (Type t : {Type::Bruise, Type::Wound}) {
      engine::Object& o = s.Create("Spot");
      auto& picture = o.Add<engine::SpriteRenderer>();
      auto& anim = o.Add<engine::Animator>(engine::Animator::Settings{.controller = "vet"});
      spots.push_back(&o.Add<WoundFadeBase>(minigames::ActionPointBase::Settings{}, t, picture, &anim));
    }
  };
  Start(CharactersName::Dunmo);
  for (WoundFadeBase* spot : spots) {
    // Even an amount this small has to switch the animator off.
    spot->SetFade(0.005f);
    EXPECT_FALSE(spot->Animator()->enabled());
  }
  // SetFade takes away from the alpha: 1 - 0.005 = 0.995 for the bruise, while the wound keeps 1.
  EXPECT_FLOAT_EQ(spots[0]->Alpha(), 0.995f);
  EXPECT_FLOAT_EQ(spots[1]->Alpha(), 1.0f);
  // A fully clear colour takes the bruise to alpha 0 in one go; the wound ignores this route as
  // well and stays at 1.
  spots[0]->SetColor(engine::Color{0, 0, 0, 0});
  spots[1]->SetColor(engine::Color{0, 0, 0, 0});
  EXPECT_FLOAT_EQ(spots[0]->Alpha(), 0.0f);
  EXPECT_FLOAT_EQ(spots[1]->Alpha(), 1.0f);
}

/// A care step with locked tools and nothing else to do.
class LockedToolsMission : public PremiumMissionBase {
 public:
  using PremiumMissionBase::PremiumMissionBase;
  // Lets the test end the step at a moment of its choosing, here while a video is still running.
  void Finish() { EndMission(); }
};

// Pressing a badge starts a video, and the tool is paid for only when that video ends. The first
// half presses two badges in a row, the second half ends the step before the pay comes.
TEST_F(VetCarePiecesTest, AVideoUnlocksTheToolOfTheLastBadgePressedWhileItsStepRuns) {
  std::vector<PremiumItem*> items;
  LockedToolsMission* mission = nullptr;
  build = [&](engine::Scene& s) {
    engine::Object& bag = s.Create("Bag");
    std::vector<engine::Ref<PremiumItem>> premium;
    for (int i = 0; i < 3; ++i) {
      auto& tool = Tool(bag, "Tool " + std::to_string(i));
      auto& badge = tool.object().CreateChild("Badge").Add<foundation::Base3DButton>();
      // The badge hangs under the tool it unlocks, and the PremiumItem on the tool's own object
      // ties the two together.
      items.push_back(&tool.object().Add<PremiumItem>(PremiumItem::Settings{.buttonForUnlock = badge, .itemForUnlock = tool}));
      premium.emplace_back(*items.back());
    }
    engine::Object& o = s.Create("Mission");
    mission = &o.Add<LockedToolsMission>(MissionBase::Settings{}, PremiumMissionBase::Premium{.premiumItems = std::move(premium)});
    // The step waits switched off until StartMission; the badges are pressed only after that.
    o.SetActive(false);
  };
  Start(CharactersName::Dunmo);
  for (PremiumItem* item : items) EXPECT_FALSE(item->purchased());
  mission->StartMission(nullptr, "");
  items[0]->ButtonForUnlock()->OnClick();
  // This second press comes before the first video has paid, so the reward goes to tool 1 and tool
  // 0 stays locked.
  items[1]->ButtonForUnlock()->OnClick();
  // Long enough for the video to pay, as tool 1's purchase shows. The same wait further down makes
  // the missing purchase of tool 2 meaningful.
  Run(3.5);
  EXPECT_EQ((std::vector<bool>{items[0]->purchased(), items[1]->purchased(), items[2]->purchased()}),
            (std::vector<bool>{false, true, false}));
  // A bought tool loses its badge and can be used.
  EXPECT_FALSE(items[1]->ButtonForUnlock()->object().activeSelf());
  EXPECT_TRUE(items[1]->ItemForUnlock()->IsInteractable());
  // A video that pays after the step has ended opens nothing.
  items[2]->ButtonForUnlock()->OnClick();
  mission->Finish();
  Run(3.5);
  EXPECT_FALSE(items[2]->purchased());
  EXPECT_TRUE(items[2]->ButtonForUnlock()->object().activeSelf());
}

// Three kinds of tool that change with use: the glass lowers its water with every sip, the biscuit
// and the tube step through a list of pictures and stay on the last.
TEST_F(VetCarePiecesTest, GlassBiscuitAndTubeChangeAsTheyAreUsed) {
  Food* glass = nullptr;
  Food* biscuit = nullptr;
  SunCream* tube = nullptr;
  engine::Object* water = nullptr;
  build = [&](engine::Scene& s) {
    engine::Object& g = s.Create("Glass");
    g.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{.sprite = "ui/icon_coin"});
    water = &g.CreateChild("Water");
    auto& waterPicture = water->Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{.sprite = "ui/icon_star"});
    glass = &g.Add<Food>(minigames::ActionItemBase::Settings{}, Food::Parts{.spriteToScale = waterPicture});
    engine::Object& b = s.Create("Biscuit");
    b.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{.sprite = "ui/icon_spin"});
    biscuit = &b.Add<Food>(minigames::ActionItemBase::Settings{},
                           Food::Parts{.spritesToChange = {"ui/icon_heart_full", "ui/icon_heart_empty", "ui/icon_check"}});
    engine::Object& t = s.Create("Tube");
    t.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{.sprite = "ui/icon_trophy"});
    tube = &t.Add<SunCream>(minigames::ActionItemBase::Settings{}, SunCream::Parts{.states = {"ui/icon_lock", "ui/icon_heart_full", "ui/icon_check"}});
  };
  Start(CharactersName::Torvik);
  glass->Initialize(3, 0.05f);
  // A move of 0.05 is raised to 0.07, while the 0.1 below is kept as given.
  EXPECT_FLOAT_EQ(glass->movePositionFor(), 0.07f);
  // Calling Initialize again replaces the earlier values; the sips below move by this 0.1.
  glass->Initialize(3, 0.1f);
  EXPECT_FLOAT_EQ(glass->movePositionFor(), 0.1f);
  for (int sip = 1; sip <= 3; ++sip) {
    glass->Use(0.2f);
    // Runs as long as the time given to Use, so each sip's move is over before the next begins.
    Run(0.2);
    EXPECT_EQ(glass->currentIndex(), sip);
    // The water shows through sips 1 and 2 and is switched off by the third, the last of the three
    // set in Initialize.
    EXPECT_EQ(water->activeSelf(), sip < 3) << "sip " << sip;
  }
  // Three sips of 0.1 each bring the water from 0 down to -0.3.
  EXPECT_NEAR(water->transform().localPosition().y, -0.3f, 1e-4);

  std::vector<std::string> shown;
  // The first bite already swaps the biscuit's starting picture for the list's first. The fourth
  // has no picture left, so the third one stays instead of the index running past the end.
  for (int i = 0; i < 4; ++i) {
    biscuit->Use();
    shown.push_back(biscuit->MainSprite()->spriteName());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"ui/icon_heart_full", "ui/icon_heart_empty", "ui/icon_check", "ui/icon_check"}));
  shown.clear();
  // Five steps over three states: the first shows state 0, the third shows the last, and the two
  // after it change nothing.
  for (int i = 0; i < 5; ++i) {
    tube->IncreaseState();
    shown.push_back(tube->MainSprite()->spriteName());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"ui/icon_lock", "ui/icon_heart_full", "ui/icon_check", "ui/icon_check", "ui/icon_check"}));
}

// Plasters go on in any order; each stuck one is the bag's plaster turned a little, smaller, and
// drawn over the friend; the burst goes off where it went on; the last closes the bag and ends.
TEST_F(VetCarePiecesTest, EachPlasterStaysOnItsWoundLookingLikeTheBagsAndTheLastClosesTheBag) {
  std::vector<WoundBase*> wounds;
  Plaster* plaster = nullptr;
  engine::Object* page = nullptr;
  engine::Object* burst = nullptr;
  PlasterMiniGame* mission = nullptr;
  characters::CharacterBlueprint* view = nullptr;
  BruisesBagMenu* bag = nullptr;
  build = [&](engine::Scene& s) {
    engine::Object& v = s.Create("Patient");
    view = &v.Add<characters::CharacterBlueprint>();
    for (int i = 0; i < 3; ++i) {
      engine::Object& o = v.CreateChild("Scrape " + std::to_string(i + 1));
      // The scrapes stand at x = 0, 1 and 2, so the x checks below tell which wound a plaster or
      // the burst went to.
      o.transform().SetPosition({static_cast<float>(i), 1.0f, 0.0f});
      o.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {0.5f, 0.5f}, .isTrigger = true});
      wounds.push_back(&o.Add<WoundBase>(minigames::ActionPointBase::Settings{}, Type::Wound));
    }
    page = &s.Create("Plaster Page");
    engine::Object& p = page->CreateChild("Plaster");
    p.transform().SetPosition({-3.0f, -2.0f, 0.0f});
    p.transform().SetEuler({0.0f, 0.0f, 0.0f});
    // Sprite, tint and layer are all set away from plain values, so a stuck plaster can match them
    // only by copying. The order of 40 is the one thing it must not copy.
    auto& picture = p.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{
        .sprite = "ui/icon_heart_full", .color = engine::Color{1.0f, 0.9f, 0.8f, 1.0f}, .sortingLayer = "Foreground", .sortingOrder = 40});
    p.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {0.5f, 0.5f}, .isTrigger = true});
    plaster = &p.Add<Plaster>(minigames::ActionItemBase::Settings{}, picture);
    bag = &s.Create("Bag").Add<BruisesBagMenu>(BruisesBagMenu::Settings{
        .bruisesStates = {{.step = Step::Plaster, .canvas = *page, .bagItems = {engine::Ref<minigames::ActionItemBase>(*plaster)}}}});
    burst = &s.Create("Burst");
    // Starts far from every wound and at a depth of -1, so both the move in x and the kept z can
    // be seen.
    burst->transform().SetPosition({9.0f, 9.0f, -1.0f});
    engine::Object& m = s.Create("Plasters");
    mission = &m.Add<PlasterMiniGame>(MissionBase::Settings{}, PremiumMissionBase::Premium{},
                                      PlasterMiniGame::Parts{.bruisesBagMenu = *bag,
                                                             .particles = *burst,
                                                             .plaster = [](engine::Object& o) {
                                                               // The stuck plaster begins at scale 0.5 with an
                                                               // empty renderer; its picture has to come from the
                                                               // bag's plaster, and its size ends at 0.4.
                                                               o.transform().SetLocalScale(glm::vec3(0.5f));
                                                               o.Add<engine::SpriteRenderer>();
                                                             }});
    m.SetActive(false);
  };
  Start(CharactersName::Dunmo);
  // The bag must know the patient's wounds before the mission starts, because StartMission opens
  // the plaster page straight away.
  bag->Initialize(*view);
  mission->StartMission(view, "");
  EXPECT_TRUE(page->activeSelf());
  std::vector<std::string> flows;
  // Out of order on purpose: the wound that ends the game is the middle one, so the end must
  // depend on how many are covered, not on which.
  for (int i : {2, 0, 1}) {
    WoundBase& wound = *wounds[static_cast<size_t>(i)];
    ASSERT_TRUE(plaster->IsInteractable()) << "the plaster is back in the bag before wound " << i;
    // Dropped on the wound: the item sits on it and the wound is covered.
    plaster->transform().SetPosition(wound.transform().position());
    // The test does by hand what a drop leads to: the plaster is moved onto the wound, the wound
    // is marked covered, and only then is the wound's trigger raised.
    wound.SetCompleted(true);
    wound.OnTrigger(wound, *plaster);
    EXPECT_FALSE(plaster->IsInteractable()) << "a second plaster waits until the first is back";
    engine::Object* stuck = nullptr;
    // The wounds start without children, so a child with a SpriteRenderer can only be the plaster
    // that was just stuck on.
    for (size_t c = 0; c < wound.object().childCount(); ++c) {
      if (wound.object().child(c).Get<engine::SpriteRenderer>()) stuck = &wound.object().child(c);
    }
    ASSERT_NE(stuck, nullptr) << "wound " << i;
    auto* look = stuck->Get<engine::SpriteRenderer>();
    EXPECT_EQ(look->spriteName(), "ui/icon_heart_full");
    EXPECT_EQ(look->color(), (engine::Color{1.0f, 0.9f, 0.8f, 1.0f}));
    EXPECT_EQ(look->sortingLayer(), plaster->SpriteRenderer()->sortingLayer());
    EXPECT_EQ(look->sortingOrder(), 15);
    EXPECT_NEAR(stuck->transform().localScale().x, 0.4f, 1e-4);
    float turn = stuck->transform().euler().z;
    // Angles may come back as 0 to 360; 340 becomes -20 here, so a small turn to either side
    // passes the limit of 30.
    if (turn > 180.0f) turn -= 360.0f;
    EXPECT_LE(std::abs(turn), 30.0f + 1e-3f);
    EXPECT_NEAR(stuck->transform().position().x, wound.transform().position().x, 1e-4);
    EXPECT_NEAR(burst->transform().position().x, wound.transform().position().x, 1e-4);
    EXPECT_NEAR(burst->transform().position().z, -1.0f, 1e-4) << "the burst keeps its depth";
    for (const std::string& line : EventLines()) flows.push_back(line);
    // Gives the plaster time to get back into the bag for the next wound, and after the last one
    // gives the page time to close.
    Run(0.6);
  }
  EXPECT_FALSE(page->activeSelf()) << "the last plaster closes the bag";
  // Closing the page and ending the mission are two moments: 0.6 s after the last plaster the bag
  // is shut but the mission still runs, and 1.1 s later it is off.
  EXPECT_TRUE(mission->object().activeSelf());
  Run(1.1);
  EXPECT_FALSE(mission->object().activeSelf());
  bool reported = false;
  // EventLines hands over only what came since the last call, and the loop has called it after
  // each plaster, so this line was sent after the last one was stuck.
  for (const std::string& line : EventLines()) reported = reported || line.find("plaster_mini_game") != std::string::npos;
  EXPECT_TRUE(reported);
}

}  // namespace
}  // namespace vet::testing
