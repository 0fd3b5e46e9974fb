/*
 * Pins down the order in which the engine calls components back as objects are built, activated,
 * ticked, moved, cloned and destroyed. Journaled components write name:Callback lines into the
 * fixture's journal, and tests clear it between phases so that a comparison covers one step only.
 * Start builds the first scene at once, while Destroy and LoadScene called between ticks take
 * effect at the end of the next tick. Ref handles let the tests ask about objects that may already
 * be gone.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "test_support.h"

namespace engine {
namespace {

using testing::EngineTest;
using testing::Journaled;
using testing::ManualSettings;

class LifecycleTest : public EngineTest {};

TEST_F(LifecycleTest, SceneBuildRunsCreatedAndActivatedThenStartsBeforeTheFirstTick) {
  Engine e(ManualSettings());
  e.RegisterScene("A", [&](Scene& s) {
    s.Create("a").Add<Journaled>(journal);
    Object& hidden = s.Create("hidden");
    // Switched off before the component is added, so the build runs no callback for it and the
    // first journal holds only a and b.
    hidden.SetActive(false);
    hidden.Add<Journaled>(journal);
    s.Create("b").Add<Journaled>(journal);
  });
  e.Start("A");
  EXPECT_EQ(journal, (std::vector<std::string>{"a:Created", "a:Activated", "b:Created", "b:Activated"}));
  journal.clear();
  e.Tick();
  EXPECT_EQ(journal, (std::vector<std::string>{"a:Start", "b:Start", "a:Tick", "b:Tick"}));

  // An object that starts inactive runs OnCreated and OnActivated inside the activating call,
  // and its start before its first tick.
  journal.clear();
  e.activeScene().Find("hidden")->SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"hidden:Created", "hidden:Activated"}));
  journal.clear();
  e.Tick();
  // Once active, hidden ticks between a and b: the order is that of creation, not of activation.
  EXPECT_EQ(journal, (std::vector<std::string>{"hidden:Start", "a:Tick", "hidden:Tick", "b:Tick"}));
}

TEST_F(LifecycleTest, StartOrderIsTheScenesToChoose) {
  Engine e(ManualSettings());
  e.RegisterScene("A", [&](Scene& s) {
    s.Create("late").Add<Journaled>(journal).SetStartOrder(5);
    s.Create("first").Add<Journaled>(journal).SetStartOrder(-5);
    // Keeps the default start order, which has to fall between -5 and 5 for the expected result.
    s.Create("plain").Add<Journaled>(journal);
  });
  e.Start("A");
  journal.clear();
  e.Tick();
  std::vector<std::string> starts;
  // The journal also holds the ticks of the same pass, so only the starts are picked out.
  for (auto& j : journal)
    if (j.ends_with("Start")) starts.push_back(j);
  EXPECT_EQ(starts, (std::vector<std::string>{"first:Start", "plain:Start", "late:Start"}));
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheTickAndSparesAChildMovedAway) {
  Engine e(ManualSettings());
  Ref<Object> parent, child, keeper;
  e.RegisterScene("A", [&](Scene& s) {
    parent = s.Create("parent");
    parent->Add<Journaled>(journal);
    child = parent->CreateChild("child");
    child->Add<Journaled>(journal);
    keeper = s.Create("keeper");
  });
  e.Start("A");
  e.Tick();
  journal.clear();
  parent->Destroy();
  parent->Destroy();  // twice is harmless
  // Destroy only marks the object; the handle stays alive until the tick ends.
  EXPECT_TRUE(parent.alive());
  // Moved after Destroy but before the tick ends, so child is no longer under parent when parent
  // is taken down.
  child->SetParent(keeper.get());
  e.Tick();
  EXPECT_FALSE(parent.alive());
  EXPECT_TRUE(child.alive());
  // The doomed parent still gets one last tick. The child has no Deactivated entry, since it went
  // from one active parent to another.
  EXPECT_EQ(journal, (std::vector<std::string>{"parent:Tick", "child:Tick", "parent:Deactivated", "parent:Destroyed"}));
}

TEST_F(LifecycleTest, OnDestroyedRunsOnlyOnObjectsThatWereOnceActive) {
  Engine e(ManualSettings());
  Ref<Object> never;
  e.RegisterScene("A", [&](Scene& s) {
    never = s.Create("never");
    // Inactive before the component arrives, so OnCreated never runs and OnDestroyed has nothing
    // to answer.
    never->SetActive(false);
    never->Add<Journaled>(journal);
  });
  e.Start("A");
  never->Destroy();
  e.Tick();
  EXPECT_FALSE(never.alive());
  EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, HandlesReadEmptyAcrossSceneChangesAndThrowIntoTheCallbackCatch) {
  Engine e(ManualSettings());
  Ref<Object> fromA;
  Ref<Object> kept;
  e.RegisterScene("A", [&](Scene& s) {
    fromA = s.Create("a");
    kept = s.Create("kept");
    // Carries the object over the load of B, which takes fromA away.
    kept->MarkPersistent();
  });
  e.RegisterScene("B", [](Scene& s) { s.Create("b"); });
  e.Start("A");
  e.LoadScene("B");
  EXPECT_TRUE(fromA.alive());  // a load applies at the end of the tick
  e.Tick();
  EXPECT_FALSE(fromA.alive());
  EXPECT_TRUE(kept.alive());
  EXPECT_EQ(e.activeScene().name(), "B");
  EXPECT_THROW(fromA->name(), EmptyHandle);

  // Inside a callback the throw is caught and logged, and the tick goes on.
  struct UsesStale : Component {
    Ref<Object> stale;
    int ticks = 0;
    void Tick() override {
      // Counted before the throw, so a count of 2 proves that the component was ticked again after
      // its first failure.
      ++ticks;
      stale->SetName("x");
    }
  };
  auto& user = e.activeScene().Create("user").Add<UsesStale>();
  user.stale = fromA;
  e.RunTicks(2);
  EXPECT_EQ(user.ticks, 2);
  auto errors = log::TakeErrors();
  // One error for each of the two ticks; taking them also keeps teardown from failing the test.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("empty handle"), std::string::npos);
}

TEST_F(LifecycleTest, EnabledFlagIsSeparateFromActiveAndRaisesActivation) {
  Engine e(ManualSettings());
  Journaled* j = nullptr;
  e.RegisterScene("A", [&](Scene& s) { j = &s.Create("a").Add<Journaled>(journal); });
  e.Start("A");
  e.Tick();
  journal.clear();
  j->SetEnabled(false);
  e.Tick();  // a disabled component does not tick
  j->SetEnabled(true);
  j->object().SetActive(false);
  // The entries come from disabling, enabling again and switching the object off, in that order;
  // the tick in between adds nothing.
  EXPECT_EQ(journal, (std::vector<std::string>{"a:Deactivated", "a:Activated", "a:Deactivated"}));
  // Switching off the object leaves the component's own flag as it was.
  EXPECT_TRUE(j->enabled());
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPoseUnderScaleAndZeroScale) {
  Engine e(ManualSettings());
  e.RegisterScene("A", [](Scene&) {});
  e.Start("A");
  Scene& s = e.activeScene();
  Object& a = s.Create("a");
  a.transform().SetLocalPosition({2, 3, 0});
  a.transform().SetLocalScale(2.0f);
  a.transform().SetLocalAngle(90);
  Object& b = s.Create("b");
  b.transform().SetPosition({5, 1, 0});
  // The world offset (3, -2) turned back by 90 degrees is (-2, -3), and halved for the scale it
  // gives a local position of (-1, -1.5). The local scale has to become 0.5 for the world scale to
  // stay 1.
  b.SetParent(&a);
  EXPECT_NEAR(b.transform().position().x, 5, 1e-4);
  EXPECT_NEAR(b.transform().position().y, 1, 1e-4);
  EXPECT_NEAR(b.transform().lossyScale().x, 1, 1e-4);

  Object& flat = s.Create("flat");
  // A zero scale on x cannot be divided out when c moves under this object. So x is only required
  // to stay finite, while y, with scale 1, must keep its world value of 4.
  flat.transform().SetLocalScale({0, 1, 1});
  Object& c = s.Create("c");
  c.transform().SetPosition({4, 4, 0});
  c.SetParent(&flat);
  glm::vec3 p = c.transform().position();
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  EXPECT_NEAR(p.y, 4, 1e-4);
}

TEST_F(LifecycleTest, FindsByTypeNameTagAndPathIncludingInactive) {
  Engine e(ManualSettings());
  e.RegisterScene("A", [&](Scene& s) {
    Object& hud = s.Create("HUD");
    Object& shop = hud.CreateChild("Shop");
    shop.SetTag("Button");
    // The path and name lookups below find this inactive object without being asked to. The type
    // and tag lookups skip it unless their flag is true.
    shop.SetActive(false);
    shop.Add<Journaled>(journal);
  });
  e.Start("A");
  Scene& s = e.activeScene();
  EXPECT_EQ(s.Find("HUD/Shop")->name(), "Shop");
  EXPECT_EQ(s.Find("HUD/Nope"), nullptr);
  EXPECT_EQ(s.FindObjectOfType<Journaled>(), nullptr);
  EXPECT_NE(s.FindObjectOfType<Journaled>(true), nullptr);
  EXPECT_EQ(s.FindAllWithTag("Button", true).size(), 1u);
  EXPECT_TRUE(s.FindAllWithTag("Button").empty());
  EXPECT_EQ(s.FindByName("Shop")->path(), "HUD/Shop");
}

TEST_F(LifecycleTest, TemplatesMadeLaterAreInjectedAndCreatedWhenWhole) {
  struct Service {
    int value = 42;
  };
  struct Reader : Component {
    int seen = 0;
    // Starts at -1 so that an OnCreated that never ran differs from a count of zero.
    int siblingsAtCreate = -1;
    void Construct(Service& s) { seen = s.value; }
    void OnCreated() override { siblingsAtCreate = static_cast<int>(object().parent()->childCount()); }
  };
  Engine e(ManualSettings());
  // Bound while the scene is built; the template made after Start still draws its Service from
  // this container.
  e.RegisterScene("A", [](Scene& s) { s.container().BindSingle<Service>(); });
  e.Start("A");
  Object& made = Instantiate(
      [](Object& root) {
        root.CreateChild("one").Add<Reader>();
        root.CreateChild("two");
      },
      "made");
  Reader* r = made.GetInChildren<Reader>();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->seen, 42);
  // The count includes the object itself. It would be 1 if OnCreated ran inside Add, because "two"
  // did not exist yet.
  EXPECT_EQ(r->siblingsAtCreate, 2);
}

TEST_F(LifecycleTest, CloneRemapsInnerReferencesAndKeepsOuterOnes) {
  struct Pointer : Component {
    Ref<Object> inner;
    Ref<Object> outer;
    Ref<Pointer> peer;
  };
  Engine e(ManualSettings());
  e.RegisterScene("A", [](Scene&) {});
  e.Start("A");
  Scene& s = e.activeScene();
  Object& outside = s.Create("outside");
  Object& root = s.Create("root");
  Object& leaf = root.CreateChild("leaf");
  auto& p = root.Add<Pointer>();
  auto& q = leaf.Add<Pointer>();
  p.inner = leaf;
  p.outer = outside;
  p.peer = q;
  Object& copy = s.Clone(root);
  auto* cp = copy.Get<Pointer>();
  ASSERT_NE(cp, nullptr);
  // A reference to an object inside the cloned tree must point at its copy, not at the original
  // leaf.
  EXPECT_EQ(cp->inner.get(), copy.Find("leaf"));
  // This target lies outside the cloned tree, so the copy shares it with the original.
  EXPECT_EQ(cp->outer.get(), &outside);
  // References to components are remapped like those to objects: the peer is the Pointer on the
  // copied leaf.
  EXPECT_EQ(cp->peer.get(), copy.Find("leaf")->Get<Pointer>());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(LifecycleTest, CallOnlyIfAliveDoesNothingOnceTheTargetIsGone) {
  Engine e(testing::ManualSettings());
  e.RegisterScene("A", [](Scene&) {});
  e.Start("A");
  Ref<Object> o = e.activeScene().Create("o");
  int calls = 0;
  o.IfAlive([&](Object&) { ++calls; });
  // Takes effect at once, with no tick needed, so the second IfAlive already finds the handle
  // empty and skips its callback.
  o->DestroyImmediate();
  o.IfAlive([&](Object&) { ++calls; });
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
