/*
 * Runs the game's main loop and the life of every component, from attachment through injection,
 * creation, activation and start to destruction. Requests made in callbacks (starts, destruction,
 * scene loads) are queued in one shared loop state or as the pending load, and Engine::Tick drains
 * them at fixed points. Scene builders run between BeginBuild and EndBuild, so a whole scene is
 * attached and injected before any of its components wakes. Component lists hold handles, so
 * entries whose target has died are skipped rather than read.
 */
#include <utility>
#include "engine/core/engine.h"

#include <algorithm>
#include <chrono>

#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"

namespace engine {

namespace detail {
void RunRoutines(bool endOfFrame);
void ResetRoutines();
}  // namespace detail

namespace {

// Set by the constructor and cleared as the last step of the destructor, so teardown callbacks can
// still call Engine::Current().
Engine* currentEngine = nullptr;

// A component in a hook's list. Its handle tells, from the slot table alone, whether it is gone,
// resting or ticking; only a ticking one is read.
struct Hooked {
  // May dangle once the component is destroyed; RunHook reads it only after the slot state of `id`
  // says Ticking.
  Component* component;
  HandleId id;
  explicit Hooked(Component& c) : component(&c), id(c.handleId()) {}
};

// Shared by everything here through loop(), outside the Engine object; ~Engine resets it so that
// the next engine starts with empty lists.
struct LoopState {
  std::vector<Ref<Component>> all;  // every component in creation order
  // Those whose hook may still do something, in creation order; a component leaves a list once it
  // dies or its type turns out not to have that hook.
  std::vector<Hooked> tickers, lateTickers, physicsTickers;
  std::vector<Ref<Component>> starts;
  std::vector<Ref<Object>> doomedObjects;
  std::vector<Ref<Component>> doomedComponents;
  // Components attached while buildDepth is above 0; the outermost EndBuild injects and wakes
  // them.
  std::vector<Ref<Component>> deferred;
  int buildDepth = 0;
  // The component whose callback is running. Invoke and InvokeWith save and restore the outer one,
  // so callbacks can nest.
  Component* current = nullptr;
  // Counts destroy operations, not components: an object with its whole subtree adds one.
  size_t deadSinceCompaction = 0;
};

LoopState& loop() {
  static LoopState s;
  return s;
}

std::string Describe(const Component& c) { return c.object().path(); }

// Calls one hook on every component of the list that is ticking, in order, and drops the dead and
// those whose hook is the default. Components added meanwhile wait for the next tick.
void RunHook(std::vector<Hooked>& list, unsigned char hook, void (*call)(Component&)) {
  // Compacts the list in place while walking it. With A, B, C and B gone, A stays, C moves to
  // index 1, and kept ends at 2. Indices are used because a hook may attach components and
  // reallocate the list. Resting components are not called but keep their place.
  size_t kept = 0;
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    detail::SlotState state = detail::StateOf(list[i].id);
    if (state == detail::SlotState::Gone) continue;
    if (state == detail::SlotState::Ticking) {
      Component& c = *list[i].component;
      call(c);
      // The call may have destroyed it; its hook is known unused only while it lives.
      if (detail::IsAlive(list[i].id) && detail::Lifecycle::HookUnused(c, hook)) continue;
    }
    if (kept != i) list[kept] = list[i];
    ++kept;
  }
  if (kept == n) return;
  // Erases up to n, not to the end: entries appended during the calls lie beyond n and must stay.
  // With n = 3, kept = 2 and one component added, only index 2 goes.
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.begin() + static_cast<std::ptrdiff_t>(n));
}

}  // namespace

namespace detail {

std::string Describe(const Component& c) { return engine::Describe(c); }

// Exceptions stop here and are logged, so one failing component does not keep the others from
// their callbacks, and `current` is restored either way.
void Lifecycle::InvokeWith(Component& c, const char* what, const std::function<void()>& fn) {
  auto& s = loop();
  Component* outer = s.current;
  s.current = &c;
  try {
    fn();
  } catch (const std::exception& e) {
    log::Error("{} of {} failed: {}", what, Describe(c), e.what());
  } catch (...) {
    log::Error("{} of {} failed", what, Describe(c));
  }
  s.current = outer;
}

// The same guard for callbacks without arguments; the plain member pointer avoids building a
// std::function for each call.
void Lifecycle::Invoke(Component& c, const char* what, void (Component::*callback)()) {
  auto& s = loop();
  Component* outer = s.current;
  s.current = &c;
  try {
    (c.*callback)();
  } catch (const std::exception& e) {
    log::Error("{} of {} failed: {}", what, Describe(c), e.what());
  } catch (...) {
    log::Error("{} of {} failed", what, Describe(c));
  }
  s.current = outer;
}

void Lifecycle::CallPause(Component& c, bool paused) {
  InvokeWith(c, "OnPause", [&] { c.OnPause(paused); });
}

// Objects in the persistent scene are injected from the application container, and asking for it
// may run the application installer first.
Container& Lifecycle::ContainerFor(Object& o) {
  auto& e = Engine::Current();
  if (&o.scene() == &e.persistentScene()) return e.appContext();
  return o.scene().container();
}

void Lifecycle::Inject(Component& c) {
  if (c.injected) return;
  // Set before the injector runs, and also when there is none: a Construct that throws is not
  // retried, EndBuild can pass over installers a second time, and ActivateTree can tell that a
  // component is past its build.
  c.injected = true;
  if (!c.injector) return;
  InvokeWith(c, "Construct", [&] { c.injector(c, ContainerFor(*c.owner)); });
}

void Lifecycle::QueueStart(Component& c) {
  // Keeps at most one queue entry per component. RunStarts clears startQueued, so a component
  // switched off before its start is queued again on its next activation.
  if (c.started || c.startQueued) return;
  c.startQueued = true;
  loop().starts.emplace_back(c);
}

void Lifecycle::Attached(Component& c) {
  auto& s = loop();
  s.all.emplace_back(c);
  s.tickers.emplace_back(c);
  s.lateTickers.emplace_back(c);
  s.physicsTickers.emplace_back(c);
  // During a build the component is only recorded; injecting it now could miss bindings that an
  // installer has yet to make.
  if (s.buildDepth > 0) {
    s.deferred.emplace_back(c);
    return;
  }
  Inject(c);
  Object& o = *c.owner;
  // On an inactive object the component is injected but OnCreated waits until ActivateTree reaches
  // it. `doomed` is read after Inject because Construct may have asked for destruction.
  if (!o.activeInHierarchy() || c.doomed) return;
  o.everActive = true;
  Wake(c);
}

// OnCreated runs once, on the first wake in an active hierarchy, even if the component is
// disabled. Flags are set before their callbacks, so a nested call sees the new state and does not
// repeat them.
void Lifecycle::Wake(Component& c) {
  if (!c.created) {
    c.created = true;
    Invoke(c, "OnCreated", &Component::OnCreated);
  }
  // Tested after OnCreated, which may have disabled the component, switched off its object or
  // already caused its activation.
  if (c.isEnabled && !c.running && c.owner->activeInHierarchy()) {
    SetRunning(c, true);
    Invoke(c, "OnActivated", &Component::OnActivated);
    QueueStart(c);
  }
}

void Lifecycle::ActivateTree(Object& o) {
  o.everActive = true;
  // Walks by index because callbacks may add components or children and so reallocate these
  // vectors.
  for (size_t i = 0; i < o.components.size(); ++i) {
    if (!o.activeInHierarchy()) return;  // a callback switched it off again
    Component& c = *o.components[i];
    if (!c.injected || c.doomed) continue;  // still being built: the build's end runs it
    Wake(c);
  }
  for (size_t i = 0; i < o.children.size(); ++i) {
    Object& ch = *o.children[i];
    if (ch.selfActive && o.activeInHierarchy()) ActivateTree(ch);
  }
}

void Lifecycle::DeactivateTree(Object& o) {
  for (size_t i = 0; i < o.components.size(); ++i) {
    Component& c = *o.components[i];
    // Routines stop even on components that are not running; OnDeactivated goes only to those that
    // are.
    StopRoutinesOf(c);
    if (c.running) {
      SetRunning(c, false);
      Invoke(c, "OnDeactivated", &Component::OnDeactivated);
    }
  }
  for (size_t i = 0; i < o.children.size(); ++i) {
    Object& ch = *o.children[i];
    if (ch.selfActive) DeactivateTree(ch);
  }
}

void Lifecycle::ComponentEnabledChanged(Component& c) {
  // Before OnCreated a change of the flag has no effect of its own; Wake reads it later.
  if (!c.created) return;
  if (c.isEnabled && !c.running && c.owner->activeInHierarchy()) {
    SetRunning(c, true);
    Invoke(c, "OnActivated", &Component::OnActivated);
    QueueStart(c);
  } else if (!c.isEnabled && c.running) {
    SetRunning(c, false);
    Invoke(c, "OnDeactivated", &Component::OnDeactivated);
  }
}

// Only queues the request; RunDestruction carries it out near the end of the tick. A duplicate
// request is harmless, as its handle is empty by then.
void Lifecycle::RequestDestroy(Object& o) { loop().doomedObjects.emplace_back(o); }
void Lifecycle::RequestDestroy(Component& c) { loop().doomedComponents.emplace_back(c); }


void Lifecycle::DestroyComponentNow(Component& c) {
  StopRoutinesOf(c);
  if (c.running) {
    SetRunning(c, false);
    Invoke(c, "OnDeactivated", &Component::OnDeactivated);
  }
  if (c.created) Invoke(c, "OnDestroyed", &Component::OnDestroyed);
  auto& list = c.owner->components;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
  // Deletes the component, so `c` must not be touched after this line.
  if (it != list.end()) list.erase(it);
  ++loop().deadSinceCompaction;
}

namespace {
// Stops routines throughout the subtree once more, including those an OnDestroyed callback started
// on a component already passed.
void TeardownTree(Object& o) {
  for (size_t i = 0; i < o.childCount(); ++i) TeardownTree(o.child(i));
  for (size_t i = 0; i < o.componentCount(); ++i) {
    Component& c = o.component(i);
    StopRoutinesOf(c);
  }
}
}  // namespace

void Lifecycle::DestroyObjectNow(Object& o) {
  if (o.activeInHierarchy()) DeactivateTree(o);
  // OnDestroyed, children first, on the components that ever ran OnCreated.
  std::function<void(Object&)> destroyed = [&](Object& x) {
    for (size_t i = 0; i < x.children.size(); ++i) destroyed(*x.children[i]);
    for (size_t i = 0; i < x.components.size(); ++i) {
      Component& c = *x.components[i];
      StopRoutinesOf(c);
      if (c.created) {
        // Cleared before the callback, so OnDestroyed cannot run twice for the same component.
        c.created = false;
        Invoke(c, "OnDestroyed", &Component::OnDestroyed);
      }
    }
  };
  destroyed(o);
  TeardownTree(o);
  // The vector that owns the object: its parent's children, or the scene's roots when it has no
  // parent.
  auto& list = o.parentObject ? o.parentObject->children : o.ownerScene->roots;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &o; });
  if (it != list.end()) list.erase(it);  // deletes the subtree
  ++loop().deadSinceCompaction;
}

void Lifecycle::TeardownScene(Scene& s) {
  // Every active root is deactivated before any is destroyed, so OnDeactivated can still reach
  // objects under other roots. DestroyObjectNow deactivates again, but components already stopped
  // are not told twice.
  for (auto& r : s.roots) {
    if (r->activeInHierarchy()) DeactivateTree(*r);
  }
  while (!s.roots.empty()) DestroyObjectNow(*s.roots.back());
}

void Lifecycle::BeginBuild() { ++loop().buildDepth; }

bool Lifecycle::building() { return loop().buildDepth > 0; }

void Lifecycle::EndBuild() {
  auto& s = loop();
  // Builds nest, for instance when appContext() runs the application installer inside a scene's
  // build; only the outermost end processes the batch.
  if (--s.buildDepth > 0) return;
  // Taken out first because appContext() below may run a complete build of its own, which uses
  // s.deferred again.
  std::vector<Ref<Component>> batch = std::exchange(s.deferred, {});
  // Installers first, so injection sees every binding of the scene.
  bool anyInstaller = false;
  for (auto& r : batch) {
    if (auto* inst = dynamic_cast<Installer*>(r.get())) {
      if (!anyInstaller) Engine::Current().appContext();  // make sure the application context exists
      anyInstaller = true;
      Inject(*inst);
      InvokeWith(*inst, "InstallBindings", [&] { inst->InstallBindings(ContainerFor(inst->object())); });
    }
  }
  // Everything is injected before anything wakes, so OnCreated can use other components of the
  // batch that already have their collaborators.
  for (auto& r : batch) {
    if (Component* c = r.get()) Inject(*c);
  }
  for (auto& r : batch) {
    Component* c = r.get();
    if (!c || c->doomed) continue;
    Object& o = *c->owner;
    if (!o.activeInHierarchy()) continue;
    o.everActive = true;
    Wake(*c);
  }
}

// Updates only the scene pointers down the subtree; it does not move the object between owning
// lists.
void Lifecycle::MoveToScene(Object& o, Scene& s) {
  o.ownerScene = &s;
  for (auto& ch : o.children) MoveToScene(*ch, s);
}

}  // namespace detail

using detail::Lifecycle;

Engine::Engine(EngineSettings settings)
    : clockSource(settings.clock ? std::move(settings.clock) : MakeSystemClock()), rng(settings.seed) {
  // A refused second engine leaves the first untouched, since a constructor that throws never runs
  // ~Engine.
  if (currentEngine) throw std::logic_error("only one Engine may exist at a time");
  currentEngine = this;
  app = std::make_unique<Container>();
  persistent = std::make_unique<Scene>("DontDestroyOnLoad", app.get());
}

Engine::~Engine() {
  // Shutting down is an unload like any other: systems hear it first, so nothing raises contacts
  // or plays sounds on the way out.
  if (current) {
    for (auto& s : systems) s->SceneUnloading(*current);
    Lifecycle::TeardownScene(*current);
  }
  for (auto& s : systems) s->SceneUnloading(*persistent);
  current.reset();
  // The persistent scene goes after the current one, while systems and the application container
  // still exist for its callbacks.
  Lifecycle::TeardownScene(*persistent);
  systems.clear();
  persistent.reset();
  app.reset();
  detail::ResetRoutines();
  loop() = LoopState{};
  currentEngine = nullptr;
}

Engine& Engine::Current() {
  if (!currentEngine) throw std::logic_error("no Engine exists");
  return *currentEngine;
}

bool Engine::Exists() { return currentEngine != nullptr; }

void Engine::RegisterScene(std::string name, SceneBuilder build) { builders[std::move(name)] = std::move(build); }

// A name registered without a builder is no scene: a game can be left out by name.
bool Engine::HasScene(const std::string& name) const {
  auto it = builders.find(name);
  return it != builders.end() && it->second;
}

void Engine::SetApplicationInstaller(std::function<void(Container&, Scene&)> install) { appInstaller = std::move(install); }

Container& Engine::appContext() {
  if (!appInstalled && appInstaller) {
    // Set before the installer runs, so a nested appContext() returns the container instead of
    // recursing, and a failed installer is not run again.
    appInstalled = true;
    Lifecycle::BeginBuild();
    try {
      appInstaller(*app, *persistent);
    } catch (const std::exception& e) {
      log::Error("the application installer failed: {}", e.what());
    }
    Lifecycle::EndBuild();
  }
  return *app;
}

Scene& Engine::activeScene() {
  if (!current) throw std::logic_error("no scene is loaded");
  return *current;
}

std::shared_ptr<LoadOperation> Engine::LoadScene(const std::string& name, LoadOptions options) {
  if (!HasScene(name)) {
    log::Error("there is no scene named \"{}\"", name);
    auto op = std::make_shared<LoadOperation>(name);
    // An unknown name still yields an operation, finished at once, so callers need no null check.
    Lifecycle::FinishLoad(*op, true);
    return op;
  }
  if (options.holdActivation) options.async = true;
  // Both callers share one operation: it is overwritten in place, so a pointer from the first
  // request follows the latest scene.
  if (pending && pending->requestedAt == tickCount) {
    // A second request in the same tick: one load, of the latest scene.
    pending->name = name;
    pending->options = options;
    *pending->op = LoadOperation(name);
    pending->op->AllowActivation(!options.holdActivation);
    if (!options.async) Lifecycle::SetLoadProgress(*pending->op, 0.9f);
    return pending->op;
  }
  if (pending) log::Warning("the load of \"{}\" is replaced by a load of \"{}\"", pending->name, name);
  auto op = std::make_shared<LoadOperation>(name);
  op->AllowActivation(!options.holdActivation);
  // A load that is not asynchronous starts at 0.9, the threshold of SwitchScene, so one requested
  // during a tick switches at the end of that same tick.
  if (!options.async) Lifecycle::SetLoadProgress(*op, 0.9f);
  pending = PendingLoad{name, options, op, tickCount};
  return op;
}

void Engine::ReloadScene() {
  if (current) LoadScene(current->name());
}

void Engine::Start(const std::string& firstScene) {
  if (!HasScene(firstScene)) {
    log::Error("there is no scene named \"{}\"", firstScene);
    return;
  }
  BuildScene(firstScene);
}

void Engine::BuildScene(const std::string& name) {
  // Copied now, because the old scene is gone by the time OnActiveSceneChanged needs its name.
  std::string oldName = current ? current->name() : std::string();
  if (current) {
    for (auto& s : systems) s->SceneUnloading(*current);
    Lifecycle::TeardownScene(*current);
    current.reset();
  }
  current = std::make_unique<Scene>(name, app.get());
  Lifecycle::BeginBuild();
  try {
    // If the builder throws, the scene stays current with whatever was built, and EndBuild still
    // runs so that the build depth stays balanced.
    builders[name](*current);
  } catch (const std::exception& e) {
    log::Error("building the scene \"{}\" failed: {}", name, e.what());
  }
  Lifecycle::EndBuild();
  for (auto& s : systems) s->SceneLoaded(*current);
  OnSceneLoaded(*current);
  OnActiveSceneChanged(oldName, name);
}

void Engine::ProcessLoads() {
  // The tick of the request does not count. Asked for in tick 10, an asynchronous load is at 0.45
  // in tick 11 and 0.9 in tick 12, and may switch at the end of tick 12.
  if (!pending || pending->requestedAt == tickCount) return;
  auto& op = *pending->op;
  // An asynchronous load takes two ticks to reach 0.9; then it waits for activation.
  if (op.progress() < 0.9f) Lifecycle::SetLoadProgress(op, std::min(0.9f, op.progress() + 0.45f));
}

void Engine::SwitchScene() {
  if (!pending) return;
  auto& op = *pending->op;
  if (op.progress() < 0.9f || !op.activationAllowed()) return;
  PendingLoad load = std::move(*pending);
  // Cleared before the build, so a LoadScene call from the new scene's callbacks is kept as a
  // fresh request.
  pending.reset();
  BuildScene(load.name);
  Lifecycle::FinishLoad(*load.op, false);
  load.op->OnCompleted();
}

void Engine::RunStarts() {
  auto& s = loop();
  // A start may activate further components; they start in the next round of the same tick. After
  // 8 rounds the rest wait for the next tick.
  for (int round = 0; round < 8 && !s.starts.empty(); ++round) {
    std::vector<Ref<Component>> batch = std::exchange(s.starts, {});
    // Lower order first; the stable sort keeps equal orders in the order they were queued. Dead
    // entries sort as 0 and are skipped below.
    std::stable_sort(batch.begin(), batch.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
      int oa = a ? a->startOrderValue() : 0, ob = b ? b->startOrderValue() : 0;
      return oa < ob;
    });
    for (auto& r : batch) {
      Component* c = r.get();
      if (!c) continue;
      Lifecycle::SetStartQueued(*c, false);
      if (!Lifecycle::Running(*c) || Lifecycle::Started(*c)) continue;
      // Marked before the call, so a start that fails is not repeated.
      Lifecycle::SetStarted(*c);
      Lifecycle::CallStart(*c);
    }
  }
}

void Engine::RunPhysics() {
  // Carries unspent game time between ticks. If a tick were 1/60 s and a step 0.02 s, the first
  // tick would run no step and the second one, leaving about 0.0133 s. The 1e-9 below absorbs
  // rounding in these sums. At scale 0 no debt builds up.
  physicsDebt += kTickSeconds * scale;
  auto& s = loop();
  for (int steps = 0; steps < 4 && physicsDebt >= kPhysicsStepSeconds - 1e-9; ++steps) {
    physicsDebt -= kPhysicsStepSeconds;
    RunHook(s.physicsTickers, Lifecycle::kPhysicsTickHook, &Lifecycle::CallPhysicsTick);
    for (auto& sys : systems) sys->PhysicsStep(kPhysicsStepSeconds);
  }
  if (physicsDebt > kPhysicsStepSeconds) physicsDebt = 0.0;  // far behind: drop the debt rather than spiral
}

void Engine::RunDestruction() {
  auto& s = loop();
  // Callbacks may request more destruction; it lands in the emptied queues and is handled in the
  // next round, or next tick after 16. Components go before objects in each round.
  for (int round = 0; round < 16 && (!s.doomedObjects.empty() || !s.doomedComponents.empty()); ++round) {
    auto comps = std::exchange(s.doomedComponents, {});
    for (auto& r : comps) {
      if (Component* c = r.get()) Lifecycle::DestroyComponentNow(*c);
    }
    auto objs = std::exchange(s.doomedObjects, {});
    for (auto& r : objs) {
      if (Object* o = r.get()) Lifecycle::DestroyObjectNow(*o);
    }
  }
  // Only `all` needs this sweep, as RunHook drops dead entries from its own lists.
  if (s.deadSinceCompaction > 256) {
    std::erase_if(s.all, [](const Ref<Component>& r) { return !r; });
    s.deadSinceCompaction = 0;
  }
}

void Engine::Tick() {
  using Clock = std::chrono::steady_clock;
  auto tickStart = Clock::now();
  inTick = true;
  ++tickCount;
  // Follows the time scale, while unscaledGame always gains a full tick.
  game += kTickSeconds * scale;
  unscaledGame += kTickSeconds;
  auto& s = loop();

  ProcessLoads();
  for (auto& sys : systems) sys->Answers();
  RunStarts();
  RunPhysics();
  for (auto& sys : systems) sys->PointerEvents();
  RunHook(s.tickers, Lifecycle::kTickHook, &Lifecycle::CallTick);
  detail::RunRoutines(false);
  for (auto& sys : systems) sys->Tweens();
  for (auto& sys : systems) sys->Animation();
  RunHook(s.lateTickers, Lifecycle::kLateTickHook, &Lifecycle::CallLateTick);
  auto drawStart = Clock::now();
  for (auto& sys : systems) sys->Draw();
  times.draw = std::chrono::duration<double>(Clock::now() - drawStart).count();
  detail::RunRoutines(true);
  // After the hooks, drawing and end-of-frame routines, so objects doomed earlier in the tick
  // still exist for those phases.
  RunDestruction();
  for (auto& sys : systems) sys->Commit();
  // Last of the phases, so no other phase of this tick meets a replaced scene.
  SwitchScene();
  inTick = false;
  times.total = std::chrono::duration<double>(Clock::now() - tickStart).count();
}

void Engine::SetPaused(bool p) {
  if (isPaused == p) return;
  isPaused = p;
  auto& s = loop();
  // The count is fixed up front: OnPause may attach components, which grows `all`, and the new
  // ones are not told of this change. Tick does not read isPaused; components and systems must
  // react themselves.
  for (size_t i = 0, n = s.all.size(); i < n; ++i) {
    Component* c = s.all[i].get();
    if (c && Lifecycle::Created(*c)) Lifecycle::CallPause(*c, p);
  }
  for (auto& sys : systems) sys->Paused(p);
}

std::shared_ptr<LoadOperation> LoadScene(const std::string& name, LoadOptions options) {
  return Engine::Current().LoadScene(name, options);
}

Object& Instantiate(const Template& build, std::string name, Object* parent) {
  // A child is made in its parent's scene, so one under a persistent object is persistent too.
  // Without a parent there must be an active scene, or activeScene() throws.
  Scene& scene = parent ? parent->scene() : Engine::Current().activeScene();
  return scene.Instantiate(build, std::move(name), parent);
}

// The innermost component whose callback is running, or null outside callbacks.
Component* CurrentComponent() { return loop().current; }

}  // namespace engine
