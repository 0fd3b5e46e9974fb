#pragma once
// A channel a finished level could call through with its number; whoever listens hears it.
#include <cstdint>
#include <functional>

namespace foundation {

struct LevelDoneChannelSO {
  std::function<void(int32_t)> OnEventRaised;

  void RaiseEvent(int32_t value) const {
    if (OnEventRaised) OnEventRaised(value);
  }
};

}  // namespace foundation
