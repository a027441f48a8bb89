#pragma once
// PushCenterRequests: the push-service requests of the message pages, with what every one of them
// carries: the logged-in user's name (empty when logged out), the push token, terminal 26, the
// extend word and the version of the application context, request tag 0, and the user's session
// token (the push service reads a user's history and takes a user's registration only with it).
//
//   latestOfEachType   519, types 0, 1, 2, 3, 5 (the message centre's newest message per type)
//   historyOfType      518, one type, position 0, count 10, newest first
//   historyOfAllTypes  521, types 0, 1, 2, 3, 5, position 0, count 10, newest first
//   registration       500, empty name and password, the user's mobile and id, the register
//                      flag and the types
//
// Stateless; callable from any thread.

#include <cstdint>
#include <vector>

#include "Foundation/Value.h"

namespace yrk::PushCenterRequests {

inline constexpr int16_t kHistoryCount = 10;

fnd::Value requestedTypes();
fnd::Value latestOfEachType();
fnd::Value historyOfType(int32_t type);
fnd::Value historyOfAllTypes();
fnd::Value registration(const std::vector<int64_t>& types, bool on);

}  // namespace yrk::PushCenterRequests
