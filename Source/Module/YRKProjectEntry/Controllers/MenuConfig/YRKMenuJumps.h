#pragma once
// YRKMenuJumps: where a configured menu row goes. The page jumps by function number and the
// in-app browser's redirect entry (function numbers, browser links and web addresses) belong
// to the page-jump module; the system browser is the project context's. The menu and settings
// pages call only this interface; the program joins the page-jump module to it with setShared.
//
// Until then the installed default is YRKMenuJumpsStandIn: it records every call (calls())
// and logs it; web addresses still open, in the project context's in-app browser (redirect) or
// the system browser.
//
// Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace yrk {

class YRKMenuJumps {
 public:
  virtual ~YRKMenuJumps() = default;
  static YRKMenuJumps& shared();
  // Null restores the stand-in.
  static void setShared(std::shared_ptr<YRKMenuJumps> jumps);

  // The page of function `funcId` (the page-jump table, 0-134).
  virtual void redirectWithFuncId(int64_t funcId) = 0;
  // The in-app browser's redirect entry: a function number, a browser link or a web address.
  virtual void redirectWithUrl(const std::string& url) = 0;
  virtual void openUrlWithNativeBrowser(const std::string& url) = 0;
};

class YRKMenuJumpsStandIn : public YRKMenuJumps {
 public:
  void redirectWithFuncId(int64_t funcId) override;
  void redirectWithUrl(const std::string& url) override;
  void openUrlWithNativeBrowser(const std::string& url) override;

  // "func <id>", "redirect <url>", "native <url>".
  const std::vector<std::string>& calls() const { return calls_; }

 private:
  std::vector<std::string> calls_;
};

}  // namespace yrk
