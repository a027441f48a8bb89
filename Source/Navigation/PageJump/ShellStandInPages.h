#pragma once
// Least forms of the pages the tab bars and page jumps open until their own modules land (the
// page jumps' stand-ins build on them). Each is registered under the real page's class name only
// when that name is not registered yet, so the real page replaces it whichever registers first.
//
// A stand-in has the placeholder look (YRKPlaceholderPage: its title, one line saying what will be
// there, "敬请期待") and keeps the web address it was given and the count of
// refreshData calls with the last data (what the tab bars send it).

#include <cstdint>
#include <string>

#include "Customizer.h"
#include "Foundation/Value.h"
#include "YRKPlaceholderPage.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class ShellStandInPage : public YRKPlaceholderPage, public Refreshable {
  FND_CLASS(ShellStandInPage)

 public:
  ShellStandInPage() = default;
  ShellStandInPage(std::string pageName, std::string title, std::string line);

  const std::string& url() const { return url_; }
  void setUrl(std::string url) { url_ = std::move(url); }
  bool needLogin() const { return needLogin_; }
  void setNeedLogin(bool on) { needLogin_ = on; }

  void refreshData(const fnd::Value& data) override;
  int64_t refreshCount() const { return refreshCount_; }
  const fnd::Value& lastRefreshData() const { return lastRefreshData_; }

 private:
  std::string url_;
  bool needLogin_ = false;
  int64_t refreshCount_ = 0;
  fnd::Value lastRefreshData_;
};

// Registers ShellStandInPage and YRKPlaceholderPage.
void registerShellStandInPages(fnd::ClassRegistry& registry);

// Registers a stand-in page under `className` unless that name is registered already (tests of
// the tab bars put one in place of a section page their program does not link).
void registerShellStandInPage(fnd::ClassRegistry& registry, const std::string& className, const std::string& title,
                              const std::string& line, bool tabPage);

}  // namespace yrk
