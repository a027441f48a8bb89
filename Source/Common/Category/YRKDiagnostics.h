#pragma once
// The tester tools (the software information page, the stock search's hidden commands) are
// reachable only while the setting "DiagnosticsEnabled" (user defaults, then
// Config/ServerConfig.plist) is on; it is off by default. Main thread.

#include "YRKAppContext.h"

namespace yrk::YRKDiagnostics {

inline constexpr char kSetting[] = "DiagnosticsEnabled";

inline bool isEnabled() { return YRKConfiguredSetting(kSetting).boolValue(); }

}  // namespace yrk::YRKDiagnostics
