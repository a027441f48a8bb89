#pragma once
// DLUserManagement: the user's account state. This first cut holds the market session id that
// the heartbeat sends (0 = no session; the market channel clears it on every new connection).
// Log-in, the user store and the rest come with the user-account feature.

#include <atomic>
#include <cstdint>

#include "Foundation/Object.h"

namespace yrk {

class DLUserManagement : public fnd::Object {
  FND_CLASS(DLUserManagement)

 public:
  DLUserManagement() = default;
  static DLUserManagement& sharedDLUserManagement();

  uint64_t sessionId() const { return sessionId_.load(); }
  void setSessionId(uint64_t id) { sessionId_.store(id); }
  // Whether a user is logged in (the log-in pages set it).
  bool isLogin() const { return isLogin_.load(); }
  void setIsLogin(bool on) { isLogin_.store(on); }

 private:
  std::atomic<bool> isLogin_{false};
  std::atomic<uint64_t> sessionId_{0};
};

}  // namespace yrk
