#pragma once
// YRKShellServices: what the tab bars and the left menu ask of modules that are not built yet
// or live in the service layer: user-operation statistics and duration counters (recorded on
// the shared YRKCommonRequestModule), and the market-quote login flags of the data manager
// (`QVLoginSelected`, `QVisFirst`), which the data manager does not carry yet: until it does,
// clearing them only logs.
//
// Tests install a recording subclass with setShared; installing null restores the default.
// Main thread.

#include <cstdint>
#include <memory>

namespace yrk {

class YRKShellServices {
 public:
  virtual ~YRKShellServices() = default;
  static YRKShellServices& shared();
  static void setShared(std::shared_ptr<YRKShellServices> services);

  virtual void addOperationItem(int64_t code);
  virtual void setWebMainOperation(int64_t code);
  virtual void resumeCountOneDuration(int64_t code);
  // `QVLoginSelected` and `QVisFirst` of the data manager become false.
  virtual void clearQuoteLoginFlags();
};

}  // namespace yrk
