#pragma once
// Small shared questions about the interface.

namespace foundation {

class Utils {
 public:
  /// Whether the pointer (the mouse, or the first finger) is over an interface graphic, so a tap
  /// there is the interface's and not the street's behind it.
  static bool IsPointerOverUiObject();
};

}  // namespace foundation
