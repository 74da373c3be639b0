#pragma once
// Stand-in for the sizing run while it is built on its own branch. Removed when it lands.

namespace veldrin {

inline void SizeActuators() {}

}  // namespace veldrin
