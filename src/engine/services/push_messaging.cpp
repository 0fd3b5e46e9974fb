/*
 * Answers token and permission requests through posted callbacks and passes given messages on the
 * same way, while topics change at once in a set. The failing flag is read when a request's answer
 * runs.
 */
#include "engine/services/push_messaging.h"

#include "engine/core/log.h"
#include "engine/services/services_system.h"

namespace engine {
namespace {
constexpr const char* kFailure = "the push service did not answer";
}

void LocalPushMessaging::Initialise() {
  log::Info("push: initialising");
  services.Post([this] {
    if (fail) {
      log::Warning("push: {}", kFailure);
      OnFailed(kFailure);
      return;
    }
    // Stored before the event, so token() agrees with what handlers receive. A failed attempt
    // leaves an earlier token in place.
    deviceToken = "local-push-token";
    log::Info("push: token {}", deviceToken);
    OnTokenReceived(deviceToken);
  });
}

void LocalPushMessaging::RequestPermission(std::function<void(bool granted)> done) {
  log::Info("push: asking for the permission to notify");
  services.Post([this, done = std::move(done)] {
    bool granted = !fail;
    log::Info("push: permission {}", granted ? "granted" : "refused");
    if (done) done(granted);
  });
}

void LocalPushMessaging::Subscribe(const std::string& topic) {
  log::Info("push: subscribed to {}", topic);
  // A set, so subscribing twice leaves one entry and one Unsubscribe removes it.
  subscribed.insert(topic);
}

void LocalPushMessaging::Unsubscribe(const std::string& topic) {
  log::Info("push: unsubscribed from {}", topic);
  subscribed.erase(topic);
}

// The callback owns the message until it runs. Deliver ignores the failing flag.
void LocalPushMessaging::Deliver(PushMessage message) {
  services.Post([this, message = std::move(message)] {
    log::Info("push: message \"{}\"", message.title);
    OnMessageReceived(message);
  });
}

}  // namespace engine
