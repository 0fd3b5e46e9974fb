#pragma once
// The share of a page a child colours before the art school counts it finished: it hangs on the
// wall, pays, opens from the book and leaves the claw's table.

namespace artschool {

inline constexpr float kColouredEnough = 0.85f;

}  // namespace artschool
