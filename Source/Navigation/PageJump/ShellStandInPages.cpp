/*
 * Enters placeholder pages in the class registry under other pages' names, so that creating a page
 * by name yields one that records what it is sent.
 */
#include "ShellStandInPages.h"

#include "Foundation/ClassRegistry.h"

namespace yrk {

ShellStandInPage::ShellStandInPage(std::string pageName, std::string title, std::string line)
    : YRKPlaceholderPage(std::move(pageName), std::move(title), std::move(line)) {}

void ShellStandInPage::refreshData(const fnd::Value& data) {
  ++refreshCount_;
  lastRefreshData_ = data;
}

void registerShellStandInPage(fnd::ClassRegistry& registry, const std::string& className, const std::string& title,
                              const std::string& line, bool tabPage) {
  if (registry.contains(className)) return;
  fnd::ClassInfo info;
  info.name = className;
  info.superclass = std::string(YRKStockBaseViewController::staticClassName());
  // Captured by value, because the registry calls the factory after this function has returned.
  info.factory = [className, title, line, tabPage] {
    auto page = CMViewController::create<ShellStandInPage>(className, title, line);
    page->setShowTabBar(tabPage);
    return std::static_pointer_cast<fnd::Object>(page);
  };
  registry.add(std::move(info));
}

void registerShellStandInPages(fnd::ClassRegistry& registry) {
  // The superclass goes in before the class that names it, and only if it is not there yet.
  if (!registry.contains(YRKPlaceholderPage::staticClassName()))
    registry.add<YRKPlaceholderPage, YRKStockBaseViewController>();
  registry.add<ShellStandInPage, YRKPlaceholderPage>();
}

}  // namespace yrk
