/*
 * Runs a controller's states on a rig. Each Advance moves the mixer, poses the rig, tells the clip
 * events passed and then looks for a transition to take. Play, CrossFade and transitions all
 * switch state through Enter, which starts the clip and then runs listeners and hooks. Controller
 * and clips are loaded on first need, and parameters of every type share one list of doubles in
 * the controller's order.
 */
#include "engine/animation/animator.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

// Slack for rounding in normalised times, so that a pass ending at 0.9999999 still meets an exit
// time of 1.
constexpr double kSlack = 1e-6;

RigLibrary* Library() {
  auto* system = AnimationSystem::Current();
  return system ? &system->library() : nullptr;
}

}  // namespace

bool Animator::Load() {
  // One attempt only: a failed load is remembered as well, so later calls return false without
  // logging again.
  if (loaded) return ctl != nullptr;
  loaded = true;
  RigLibrary* lib = Library();
  // Data given directly wins over a controller name.
  ctl = settings.data;
  if (!ctl && !settings.controller.empty()) {
    if (lib) {
      ctl = lib->Controller(settings.controller);
    } else {
      log::Error("the animator \"{}\" has no animation system to come from", settings.controller);
    }
  }
  if (!ctl) return false;
  // Keeps values the same length and order as the parameters; the index lookups elsewhere depend
  // on it.
  for (auto& p : ctl->parameters) values.push_back(p.initial);
  std::string set = ctl->clips;
  if (set.empty()) {
    if (Rig* rig = Get<Rig>(); rig && rig->data()) set = rig->data()->name;
  }
  if (set.empty()) {
    log::Error("the controller \"{}\" names no clips and has no rig to take them from", ctl->name);
  } else if (lib) {
    clips = lib->Clips(set);
  }
  return true;
}

int Animator::Parameter(const std::string& name) {
  if (Load()) {
    for (size_t i = 0; i < ctl->parameters.size(); ++i)
      if (ctl->parameters[i].name == name) return static_cast<int>(i);
  }
  std::string owner = ctl ? ctl->name : settings.controller;
  if (RigLibrary* lib = Library()) {
    lib->DebugOnce("parameter:" + owner + ":" + name, fmt::format("the controller \"{}\" has no parameter \"{}\"", owner, name));
  }
  return -1;
}

void Animator::SetBool(const std::string& name, bool value) {
  if (int i = Parameter(name); i >= 0) values[static_cast<size_t>(i)] = value ? 1.0 : 0.0;
}

void Animator::SetInt(const std::string& name, int value) {
  if (int i = Parameter(name); i >= 0) values[static_cast<size_t>(i)] = value;
}

void Animator::SetFloat(const std::string& name, float value) {
  if (int i = Parameter(name); i >= 0) values[static_cast<size_t>(i)] = value;
}

void Animator::SetTrigger(const std::string& name) { SetBool(name, true); }
void Animator::ResetTrigger(const std::string& name) { SetBool(name, false); }

bool Animator::GetBool(const std::string& name) {
  int i = Parameter(name);
  return i >= 0 && values[static_cast<size_t>(i)] != 0.0;
}

int Animator::GetInt(const std::string& name) {
  int i = Parameter(name);
  // Rounds rather than cuts off, so a stored 2.6 reads as 3.
  return i >= 0 ? static_cast<int>(std::lround(values[static_cast<size_t>(i)])) : 0;
}

float Animator::GetFloat(const std::string& name) {
  int i = Parameter(name);
  return i >= 0 ? static_cast<float>(values[static_cast<size_t>(i)]) : 0.0f;
}

const StateData* Animator::FindState(const std::string& state) {
  if (!Load()) return nullptr;
  const StateData* s = ctl->State(state);
  if (!s) {
    if (RigLibrary* lib = Library()) {
      lib->ErrorOnce("state:" + ctl->name + ":" + state, fmt::format("the controller \"{}\" has no state \"{}\"", ctl->name, state));
    }
  }
  return s;
}

const ClipData* Animator::FindClip(const std::string& clip) {
  // A state may have no clip: an empty name gives null without an error.
  if (!clips || clip.empty()) return nullptr;
  const ClipData* c = clips->Find(clip);
  if (!c) {
    if (RigLibrary* lib = Library()) {
      lib->ErrorOnce("clip:" + clips->name + ":" + clip, fmt::format("there is no clip \"{}\" in \"{}\"", clip, clips->name));
    }
  }
  return c;
}

bool Animator::HasState(const std::string& state) { return Load() && ctl->State(state); }

const std::string& Animator::state() {
  static const std::string none;
  // Before the first Advance or Play no state has been entered, so the start state's name is given
  // instead.
  if (current) return current->name;
  return Load() ? ctl->start : none;
}

void Animator::Play(const std::string& state, float normalisedTime) {
  if (const StateData* s = FindState(state)) Enter(*s, 0.0f, normalisedTime, {});
}

void Animator::CrossFade(const std::string& state, float seconds, float normalisedTime) {
  if (const StateData* s = FindState(state)) Enter(*s, seconds, normalisedTime, {});
}

void Animator::AddHook(const std::string& state, std::shared_ptr<StateHook> hook) {
  hooks[state].push_back(std::move(hook));
}

float Animator::StateRate(const StateData& state) const {
  float r = state.speed;
  if (!state.speedParameter.empty()) {
    if (const ParameterData* p = ctl->Parameter(state.speedParameter)) {
      // The parameter's place in the controller's list is also its index in values. A state speed
      // of 2 with a parameter of 0.5 gives a rate of 1.
      r *= static_cast<float>(values[static_cast<size_t>(p - ctl->parameters.data())]);
    }
  }
  // A negative product becomes 0, so the clip stands still instead of running backwards.
  return std::max(0.0f, r);
}

void Animator::Enter(const StateData& state, float fade, float normalisedTime, std::string name) {
  const StateData* old = current;
  current = &state;
  // The name is kept only for a real fade; an instant switch leaves no transition under way to
  // name.
  transition = fade > 0.0f ? std::move(name) : std::string();
  Playhead head;
  head.set = clips;
  head.clip = FindClip(state.clip);
  head.name = state.name;
  head.passes = state.loop ? 0 : 1;
  // Turns passes into seconds: 0.5 of a 2 second clip starts at 1 second.
  head.time = normalisedTime * head.length();
  head.rate = StateRate(state);
  mixer.Play(std::move(head), fade);
  // Hooks run once the switch is whole; one of them may switch again.
  if (old) {
    OnStateExited(old->name);
    if (auto it = hooks.find(old->name); it != hooks.end()) {
      // Loops over a copy, since a hook may add another hook to this state and so move the list's
      // storage.
      auto list = it->second;
      for (auto& b : list) b->OnExit(*this, old->name);
    }
  }
  // If a listener or hook on the way out switched elsewhere, that inner call has already announced
  // its own state, and this one must not be announced as entered.
  if (current != &state) return;
  OnStateEntered(state.name);
  if (auto it = hooks.find(state.name); it != hooks.end()) {
    auto list = it->second;
    for (auto& b : list) b->OnEnter(*this, state.name);
  }
}

bool Animator::Holds(const ConditionData& c) const {
  const ParameterData* p = ctl->Parameter(c.parameter);
  // Needs a parameter that the controller has. All types compare as doubles, with bools and
  // triggers held as 0 or 1.
  double v = values[static_cast<size_t>(p - ctl->parameters.data())];
  switch (c.test) {
    case ConditionData::Test::IsTrue: return v != 0.0;
    case ConditionData::Test::IsFalse: return v == 0.0;
    case ConditionData::Test::Greater: return v > c.value;
    case ConditionData::Test::Less: return v < c.value;
    case ConditionData::Test::GreaterOrEqual: return v >= c.value;
    case ConditionData::Test::LessOrEqual: return v <= c.value;
    case ConditionData::Test::Equal: return v == c.value;
    case ConditionData::Test::NotEqual: return v != c.value;
  }
  return false;
}

bool Animator::Fires(const TransitionData& t, double before, double after) const {
  if (t.exitTime) {
    double e = *t.exitTime;
    if (e < 1.0 && current->loop) {
      // In a looping state an exit time under one comes round every pass.
      if (std::floor(before - e + kSlack) >= std::floor(after - e + kSlack)) return false;
    } else if (after < e - kSlack) {
      // Otherwise the exit time is a threshold: once passed it stays met, and the conditions may
      // come true later.
      return false;
    }
  }
  for (auto& c : t.conditions)
    if (!Holds(c)) return false;
  return true;
}

void Animator::CheckTransitions(double before, double after) {
  const TransitionData* taken = nullptr;
  for (auto& t : ctl->transitions) {
    // First come transitions with no from state, which are open to every state even during a fade.
    // One that leads to the current state is skipped unless it allows a restart. The first match
    // in list order wins.
    if (!t.from.empty() || (t.to == current->name && !t.restart)) continue;
    if (Fires(t, before, after)) {
      taken = &t;
      break;
    }
  }
  // A transition under way finishes before the next state's own are looked at.
  if (!taken && !mixer.fading()) {
    for (auto& t : ctl->transitions) {
      if (t.from != current->name) continue;
      if (Fires(t, before, after)) {
        taken = &t;
        break;
      }
    }
  }
  if (!taken) return;
  // Only triggers tested by the chosen transition are used up; others stay set. This comes before
  // Enter, so a trigger set again by a hook there is not wiped.
  for (auto& c : taken->conditions) {
    const ParameterData* p = ctl->Parameter(c.parameter);
    if (p->type == ParameterType::Trigger) values[static_cast<size_t>(p - ctl->parameters.data())] = 0.0;
  }
  Enter(*ctl->State(taken->to), taken->duration, taken->offset, taken->name);
}

void Animator::Advance(float dt) {
  if (!Load()) return;
  if (!current) Enter(*ctl->State(ctl->start), 0.0f, 0.0f, {});
  float step = dt * rate;
  // Read again every tick, so a changed speed parameter acts on a state already playing.
  mixer.current().rate = StateRate(*current);
  // Taken before the mixer moves: together with the time afterwards it marks the stretch in which
  // exit times are tested.
  double before = mixer.current().normalised();
  passed.clear();
  mixer.Advance(step, passed);
  // Cleared before the transition check, so a fade that ends in this tick lets the state's own
  // transitions be tried in the same tick.
  if (!mixer.fading()) transition.clear();
  Rig* rig = Get<Rig>();
  if (rig) mixer.Apply(*rig);
  // What happened in this tick's stretch of the state is told before the state may change.
  auto keep = clips;
  for (const ClipEvent* e : passed) OnEvent(*e);
  const StateData* was = current;
  CheckTransitions(before, mixer.current().normalised());
  // A second pose after a change, so the new state counts in this tick's picture and not only in
  // the next.
  if (rig && current != was) mixer.Apply(*rig);
}

}  // namespace engine
