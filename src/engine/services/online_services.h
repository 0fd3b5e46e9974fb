#pragma once
// The online services' core, which the others start behind on a phone. The local stand-in only
// writes to the log and answers on a later tick.
#include <functional>
#include <string>

#include "engine/core/event.h"

namespace engine {

class ServicesSystem;

enum class OnlineState { Uninitialised, Initialising, Ready, Failed };

class OnlineServices {
 public:
  virtual ~OnlineServices() = default;
  /// Starts the core in a named environment ("production", "development"...).
  virtual void Initialise(const std::string& environment, std::function<void(bool ok)> done = {}) = 0;
  virtual OnlineState state() const = 0;
  virtual const std::string& environment() const = 0;
  Event<bool> OnInitialised;
};

class LocalOnlineServices : public OnlineServices {
 public:
  explicit LocalOnlineServices(ServicesSystem& services) : services(services) {}

  void Initialise(const std::string& environment, std::function<void(bool ok)> done = {}) override;
  OnlineState state() const override { return current; }
  const std::string& environment() const override { return env; }
  void SetFailing(bool failing) { fail = failing; }

 private:
  ServicesSystem& services;
  OnlineState current = OnlineState::Uninitialised;
  std::string env;
  bool fail = false;
};

}  // namespace engine
