/*
 * Sends events and screen names to the analytics service and starts push messages. Logging calls
 * go through Quietly, which looks the service up afresh each time and swallows whatever is thrown.
 * The overloads with a parameter write their console line first, outside that guard, so the line
 * appears even when the service is missing. Init takes a separate path: it checks for the services
 * itself and posts the push start to them.
 */
#include "foundation/services/analytics_logger.h"

#include <stdexcept>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/analytics.h"
#include "engine/services/push_messaging.h"
#include "engine/services/services_system.h"

namespace foundation {
namespace {

engine::ServicesSystem& Services() {
  auto* services = engine::Engine::Current().system<engine::ServicesSystem>();
  if (!services) throw std::runtime_error("the game has no outside services");
  return *services;
}

// Analytics is never worth a child's game: whatever the service raises is dropped here.
template <class F>
void Quietly(F&& call) {
  try {
    // The lookup sits inside the try as well, so the exception Services() throws when there are no
    // services is dropped too. The call finishes before Quietly returns, which is why callers may
    // capture their arguments by reference.
    call(Services().analytics());
  } catch (...) {
  }
}

void ConsoleLine(std::string_view name, std::string_view parameterName, std::string_view value) {
  engine::log::Info("<color=orange>{},{},{}</color>", name, parameterName, value);
}

void StartPushMessages(engine::ServicesSystem& services) {
  engine::log::Info("my cloud messagign init...");
  auto& push = services.push();
  // Both handlers are added before Initialise, so a token or message that arrives during start-up
  // is still logged.
  push.OnTokenReceived.Add([](const std::string&) { engine::log::Info("push messages: a registration token arrived"); });
  push.OnMessageReceived.Add([](const engine::PushMessage& message) {
    auto from = message.data.find("from");
    // A message without a "from" entry is logged with an empty sender.
    engine::log::Info("Received a new message from: {}", from == message.data.end() ? std::string() : from->second);
  });
  push.Initialise();
}

}  // namespace

void AnalyticsLogger::LogEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue) {
  ConsoleLine(name, parameterName, parameterValue);
  Quietly([&](engine::Analytics& a) { a.LogEvent(name, parameterName, parameterValue); });
}

void AnalyticsLogger::LogEvent(std::string_view name, std::string_view parameterName, int64_t parameterValue) {
  ConsoleLine(name, parameterName, std::to_string(parameterValue));
  Quietly([&](engine::Analytics& a) { a.LogEvent(name, parameterName, parameterValue); });
}

void AnalyticsLogger::LogEvent(std::string_view name) {
  Quietly([&](engine::Analytics& a) { a.LogEvent(name); });
}

void AnalyticsLogger::LogScreenName(std::string_view screenName) {
  Quietly([&](engine::Analytics& a) { a.SetScreen(screenName); });
}

void AnalyticsLogger::Init() {
  // The platform's dependency check: without the outside services there is nothing to start.
  auto* services = engine::Engine::Exists() ? engine::Engine::Current().system<engine::ServicesSystem>() : nullptr;
  if (!services) {
    engine::log::Error("push messages cannot start: the analytics platform is unavailable");
    return;
  }
  // The check answers on a later tick, as the platform's does.
  services->Post([services] { StartPushMessages(*services); });
}

}  // namespace foundation
