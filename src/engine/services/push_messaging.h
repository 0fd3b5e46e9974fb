#pragma once
// Push messages: the permission to show them, the device token, topics, and messages that arrive.
// The local stand-in writes to the log, hands out a made-up token and delivers only the messages a
// test or the playtest driver gives it.
#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/core/event.h"

namespace engine {

class ServicesSystem;

struct PushMessage {
  std::string title;
  std::string body;
  std::map<std::string, std::string> data;
  /// The player opened the game by tapping this message.
  bool opened = false;
};

class PushMessaging {
 public:
  virtual ~PushMessaging() = default;
  /// Asks for the permission and the token; both answer later.
  virtual void Initialise() = 0;
  virtual void RequestPermission(std::function<void(bool granted)> done = {}) = 0;
  virtual void Subscribe(const std::string& topic) = 0;
  virtual void Unsubscribe(const std::string& topic) = 0;
  virtual const std::string& token() const = 0;
  Event<const std::string&> OnTokenReceived;
  Event<const std::string&> OnFailed;
  Event<const PushMessage&> OnMessageReceived;
};

class LocalPushMessaging : public PushMessaging {
 public:
  explicit LocalPushMessaging(ServicesSystem& services) : services(services) {}

  void Initialise() override;
  void RequestPermission(std::function<void(bool granted)> done = {}) override;
  void Subscribe(const std::string& topic) override;
  void Unsubscribe(const std::string& topic) override;
  const std::string& token() const override { return deviceToken; }

  const std::set<std::string>& topics() const { return subscribed; }
  /// A message arrives at the next tick.
  void Deliver(PushMessage message);
  void SetFailing(bool failing) { fail = failing; }

 private:
  ServicesSystem& services;
  std::string deviceToken;
  std::set<std::string> subscribed;
  bool fail = false;
};

}  // namespace engine
