/*
 * Puts placeholder pages into the class registry from a table of names, each with its own factory,
 * and lets such a page keep the arguments a jump hands it. The page type itself is registered
 * first; the table rows then pass one by one through a check that leaves a name already present
 * untouched.
 */
#include "YRKPageJumpStandIns.h"

#include "Foundation/ClassRegistry.h"
#include "UIKit/NavigationController.h"

namespace yrk {

namespace YRKPageJumpStandIns_detail {

struct StandIn {
  const char* className;
  const char* title;
  const char* line;
};

constexpr StandIn kStandIns[] = {
    {"YRKQuoteListViewController", "行情列表", "行情列表将在此显示"},
};

}  // namespace YRKPageJumpStandIns_detail

YRKPageJumpStandInPage::YRKPageJumpStandInPage(std::string pageName, std::string title, std::string line)
    : ShellStandInPage(std::move(pageName), std::move(title), std::move(line)) {}

void YRKPageJumpStandInPage::applyJumpArguments(const fnd::Value& arguments) {
  if (!arguments.isDictionary()) return;
  arguments_.addEntries(arguments);
  if (arguments["url"].isString()) setUrl(arguments["url"].stringValue());
}

void registerPageJumpStandInPages(fnd::ClassRegistry& registry) {
  registry.add<YRKPageJumpStandInPage, ShellStandInPage>();
  for (const auto& s : YRKPageJumpStandIns_detail::kStandIns) registerPageJumpStandIn(registry, s.className, s.title, s.line);
}

void registerPageJumpStandIn(fnd::ClassRegistry& registry, const char* className, const char* title, const char* line) {
  if (registry.contains(className)) return;
  fnd::ClassInfo info;
  info.name = className;
  info.superclass = std::string(ShellStandInPage::staticClassName());
  // The factory keeps the three raw pointers, not copies of the text, so they must outlive the
  // registry entry; string literals do.
  info.factory = [className, title, line] {
    return std::static_pointer_cast<fnd::Object>(CMViewController::create<YRKPageJumpStandInPage>(className, title, line));
  };
  registry.add(std::move(info));
}

}  // namespace yrk
