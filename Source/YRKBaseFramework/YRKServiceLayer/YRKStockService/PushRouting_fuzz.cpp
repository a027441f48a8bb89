// Fuzz target of a remote notification's routing: a payload from outside handed to the push
// module's jump handler, as the application's state recorded it, then its alert's "详细" pressed
// and the delayed jump run. Besides memory safety: every address the jumps open is an http or
// https address (a payload never reaches the application's command links).
//
// Input: byte 0 = the state recorded with the notification (bits 0-1) and the application's
// state now (bits 2-3); the rest = the payload's JSON.

#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation/Clock.h"
#include "Foundation/Json.h"
#include "Foundation/RunLoop.h"
#include "YRKApnsPushModule.h"

namespace PushRouting_fuzz {

void check(bool ok) {
  if (!ok) std::abort();
}

bool isWebAddress(std::string url) {
  for (char& c : url) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

// The pages, each address checked as it opens; an alert keeps its action for the button.
class CheckingPages : public yrk::YRKApnsPushJumpPages {
 public:
  void switchRootTab(int64_t) override {}
  void popToRoot() override {}
  void openMinuteChart(int32_t, const std::string&) override {}
  void openMessageList(int32_t) override {}
  void openInAppBrowser(const std::string& url) override { check(isWebAddress(url)); }
  void selectNewsSegment(int64_t) override {}
  void pushBrowserPage(const std::string& url) override { check(isWebAddress(url)); }
  void pushNewsDetail(const std::string& url) override { check(isWebAddress(url)); }
  void handleLotteryRemoteNotification(const fnd::Value&) override {}
  void showAlert(const std::string&, const std::string&, const std::string&, const std::vector<std::string>&,
                 ButtonAction onButton) override {
    lastAction = std::move(onButton);
  }
  ButtonAction lastAction;
};

}  // namespace PushRouting_fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The module reads its defaults and history from the sandbox: one of this run.
  char folder[] = "/tmp/quillon-push-fuzz-XXXXXX";
  if (!mkdtemp(folder)) std::abort();
  setenv("QUILLON_HOME", folder, 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace PushRouting_fuzz;
  static fnd::ScopedVirtualClock clock;
  if (size == 0) return 0;
  const int64_t recorded = data[0] & 3;
  const int64_t appState = (data[0] >> 2) & 3;
  const fnd::Value payload = fnd::json::parse(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  if (payload.isAbsent()) return 0;

  auto pages = std::make_shared<CheckingPages>();
  yrk::YRKApnsPushModule::Options options;
  options.observeNotifications = false;
  options.pages = pages;
  options.applicationState = [appState] { return appState; };
  auto module = yrk::YRKApnsPushModule::create(std::move(options));
  module->setState(recorded);
  module->apnsNotificationJumpWithDic(payload);
  fnd::RunLoop::main().runUntilIdle();
  clock->advance(0.6);
  fnd::RunLoop::main().runUntilIdle();
  if (pages->lastAction) {
    auto press = std::move(pages->lastAction);
    press(1);
    clock->advance(0.6);
    fnd::RunLoop::main().runUntilIdle();
  }
  return 0;
}
