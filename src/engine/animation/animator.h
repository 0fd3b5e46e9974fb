#pragma once
// A state machine that plays its states' clips on the rig of its object. Parameters set by the game
// (bools, ints, floats and triggers) and the states' own time decide the transitions, which
// cross-fade. Its state, time and parameters survive the object being switched off; a disabled
// animator holds its pose.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/animation/pose.h"
#include "engine/core/event.h"

namespace engine {

class Animator;

/// The game's own doings on entering and leaving a state, attached to the state by name.
class StateHook {
 public:
  virtual ~StateHook() = default;
  virtual void OnEnter(Animator& /*animator*/, const std::string& /*state*/) {}
  virtual void OnExit(Animator& /*animator*/, const std::string& /*state*/) {}
};

class Animator : public RigPlayer {
 public:
  struct Settings {
    /// A controller in the library (assets/rigs/controllers/<controller>.json).
    std::string controller{};
    /// Controller data given directly rather than by name.
    std::shared_ptr<const ControllerData> data{};
  };

  explicit Animator(Settings settings) : settings(std::move(settings)) {}

  // Parameters. A name the controller does not have is ignored (noted once at debug level).
  void SetBool(const std::string& name, bool value);
  void SetInt(const std::string& name, int value);
  void SetFloat(const std::string& name, float value);
  /// Stays set until a transition that tests it is taken, or until reset.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool GetBool(const std::string& name);
  int GetInt(const std::string& name);
  float GetFloat(const std::string& name);
  bool GetTrigger(const std::string& name) { return GetBool(name); }

  /// Goes to a state at once, at a normalised time of its clip (0.5: half way).
  void Play(const std::string& state, float normalisedTime = 0.0f);
  void CrossFade(const std::string& state, float seconds, float normalisedTime = 0.0f);
  /// From the moment a transition starts, the state it goes to.
  const std::string& state();
  bool HasState(const std::string& state);
  /// Time in the state in passes of its clip, unwrapped: 2.3 is the third pass at 30 %.
  double normalisedTime() const { return mixer.current().normalised(); }
  /// One pass of the current state's clip, in seconds (0 without one).
  double stateLength() const { return mixer.current().length(); }
  bool inTransition() const { return mixer.fading(); }
  /// The transition under way, empty when none (or when the game cross-faded by hand).
  const std::string& transitionName() const { return transition; }
  float transitionDuration() const { return mixer.fading() ? mixer.fadeDuration() : 0.0f; }

  float speed() const { return rate; }
  void SetSpeed(float s) { rate = s < 0.0f ? 0.0f : s; }

  void AddHook(const std::string& state, std::shared_ptr<StateHook> hook);
  Event<const std::string&> OnStateEntered;
  Event<const std::string&> OnStateExited;
  /// The clip events of the current state, once per pass, with their values.
  Event<const ClipEvent&> OnEvent;

  void Advance(float dt) override;

 private:
  bool Load();
  int Parameter(const std::string& name);
  const StateData* FindState(const std::string& state);
  const ClipData* FindClip(const std::string& clip);
  float StateRate(const StateData& state) const;
  bool Holds(const ConditionData& condition) const;
  bool Fires(const TransitionData& transition, double before, double after) const;
  void Enter(const StateData& state, float fade, float normalisedTime, std::string name);
  void CheckTransitions(double before, double after);

  Settings settings;
  bool loaded = false;
  std::shared_ptr<const ControllerData> ctl;
  std::shared_ptr<const ClipSet> clips;
  std::vector<double> values;  // per parameter of the controller
  const StateData* current = nullptr;
  std::string transition;
  ClipMixer mixer;
  float rate = 1.0f;
  std::map<std::string, std::vector<std::shared_ptr<StateHook>>> hooks;
  std::vector<const ClipEvent*> passed;
};

}  // namespace engine
