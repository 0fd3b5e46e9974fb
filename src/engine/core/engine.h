#pragma once
// The engine: the scenes, the clocks and the tick. One Engine lives at a time; game code reaches
// it through the free functions and Time::, tests make their own.
//
// One tick: finished loads and service answers, pending scene starts, physics steps and their
// contacts, pointer events, Tick, routines, tweens and delayed calls, animation, LateTick, drawing,
// end-of-frame routines, destruction, the preference commit, the scene switch.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace engine {

/// A part of the engine that takes its turn in the tick (physics, input, drawing, storage...).
class System {
 public:
  virtual ~System() = default;
  /// Finished loads and service answers.
  virtual void Answers() {}
  /// Before each physics step, after the components' PhysicsTick (0 to 2 times a tick).
  virtual void PhysicsStep(double /*dt*/) {}
  virtual void PointerEvents() {}
  /// After routines: tweens, delayed calls.
  virtual void Tweens() {}
  virtual void Animation() {}
  virtual void Draw() {}
  virtual void Commit() {}
  /// The old scene is about to be torn down / the new one was built.
  virtual void SceneUnloading(Scene& /*scene*/) {}
  virtual void SceneLoaded(Scene& /*scene*/) {}
  virtual void Paused(bool /*paused*/) {}
};

struct EngineSettings {
  uint64_t seed = 1;
  /// Real time and the date; the system clock when empty.
  std::unique_ptr<ClockSource> clock;
};

struct LoadOptions {
  /// Stop at progress 0.9 until the operation's activation is allowed.
  bool holdActivation = false;
  /// Load over a few ticks with progress, rather than at the end of this tick.
  bool async = false;
};

class Engine {
 public:
  explicit Engine(EngineSettings settings = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool Exists();

  // Systems: one of each type, looked up by type.
  template <class T, class... A>
  T& AddSystem(A&&... args) {
    auto s = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *s;
    systemsByType[typeid(T)] = s.get();
    systems.push_back(std::move(s));
    return ref;
  }
  template <class T>
  T* system() const {
    auto it = systemsByType.find(typeid(T));
    return it == systemsByType.end() ? nullptr : static_cast<T*>(it->second);
  }

  // Scenes.
  void RegisterScene(std::string name, SceneBuilder build);
  bool HasScene(const std::string& name) const;
  /// Requests in one tick collapse into one: the last names the scene; all get the same operation.
  std::shared_ptr<LoadOperation> LoadScene(const std::string& name, LoadOptions options = {});
  void ReloadScene();
  /// Builds the first scene at once (before the first tick).
  void Start(const std::string& firstScene);
  Scene& activeScene();
  bool hasActiveScene() const { return current != nullptr; }
  Scene& persistentScene() { return *persistent; }
  /// Raised after a new scene's objects are created and activated, before any scene start.
  Event<Scene&> OnSceneLoaded;
  Event<const std::string&, const std::string&> OnActiveSceneChanged;

  // Injection.
  /// Runs once, when the first scene that has an installer (or asks for a context) is built.
  void SetApplicationInstaller(std::function<void(Container&, Scene& persistent)> install);
  Container& appContext();

  // Time.
  void Tick();
  void RunTicks(int count) {
    for (int i = 0; i < count; ++i) Tick();
  }
  void RunSeconds(double seconds) { RunTicks(static_cast<int>(seconds / kTickSeconds + 0.5)); }
  ClockSource& clock() { return *clockSource; }
  Random& random() { return rng; }
  uint64_t frame() const { return tickCount; }
  double gameTime() const { return game; }
  double unscaledGameTime() const { return unscaledGame; }
  float timeScale() const { return scale; }
  void SetTimeScale(float s) { scale = s < 0.0f ? 0.0f : s; }

  /// How long the last tick took, and how much of it was drawing (for the benchmarks).
  struct TickTimes {
    double total = 0.0;
    double draw = 0.0;
  };
  const TickTimes& lastTickTimes() const { return times; }

  /// Raises OnPause(paused) on every component and tells the systems (minimising, closing, signals).
  void SetPaused(bool paused);
  bool paused() const { return isPaused; }

  /// Asks for the game to end once this tick is over, as closing its window ends it: the pause
  /// callback first, then everything saved. The window's loop and the playtest driver stop there.
  void RequestQuit() { quitAsked = true; }
  bool quitRequested() const { return quitAsked; }

 private:
  friend struct detail::Lifecycle;

  void ProcessLoads();
  void SwitchScene();
  void BuildScene(const std::string& name);
  void RunStarts();
  void RunPhysics();
  void RunDestruction();

  std::vector<std::unique_ptr<System>> systems;
  std::unordered_map<std::type_index, System*> systemsByType;
  std::unordered_map<std::string, SceneBuilder> builders;
  std::unique_ptr<Container> app;
  std::function<void(Container&, Scene&)> appInstaller;
  bool appInstalled = false;
  std::unique_ptr<Scene> persistent;
  std::unique_ptr<Scene> current;

  struct PendingLoad {
    std::string name;
    LoadOptions options;
    std::shared_ptr<LoadOperation> op;
    uint64_t requestedAt = 0;
  };
  std::optional<PendingLoad> pending;

  std::unique_ptr<ClockSource> clockSource;
  Random rng;
  uint64_t tickCount = 0;
  double game = 0.0;
  double unscaledGame = 0.0;
  double physicsDebt = 0.0;
  float scale = 1.0f;
  bool isPaused = false;
  bool quitAsked = false;
  bool inTick = false;
  TickTimes times;
};

// Free functions over the current engine.
inline Scene& ActiveScene() { return Engine::Current().activeScene(); }
std::shared_ptr<LoadOperation> LoadScene(const std::string& name, LoadOptions options = {});
/// Searches the active scene, then the persistent objects.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  auto& e = Engine::Current();
  if (e.hasActiveScene()) {
    if (T* t = e.activeScene().FindObjectOfType<T>(includeInactive)) return t;
  }
  return e.persistentScene().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  auto& e = Engine::Current();
  std::vector<T*> out;
  if (e.hasActiveScene()) out = e.activeScene().FindObjectsOfType<T>(includeInactive);
  auto more = e.persistentScene().FindObjectsOfType<T>(includeInactive);
  out.insert(out.end(), more.begin(), more.end());
  return out;
}
/// Builds a template's subtree in the active scene (or under `parent`, in its scene).
Object& Instantiate(const Template& build, std::string name, Object* parent = nullptr);

/// The component whose callback is running now (tween and delayed-call owners default to its object).
Component* CurrentComponent();

}  // namespace engine
