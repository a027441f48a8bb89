#pragma once
// Least forms of the pages the page jumps open until their own modules land. Each is a shell
// stand-in page (title and one line saying what will be there) that also records the arguments
// the jump gave it (YRKJumpArgumentsReceiver). They are registered under the real pages' class
// names only when a name is not registered yet, so the real page replaces a stand-in whichever
// registers first:
//   YRKQuoteListViewController (the quote-list factory's page).

#include <string>

#include "ShellStandInPages.h"
#include "YRKPageJumpServices.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class YRKPageJumpStandInPage : public ShellStandInPage, public YRKJumpArgumentsReceiver {
  FND_CLASS(YRKPageJumpStandInPage)

 public:
  YRKPageJumpStandInPage() = default;
  YRKPageJumpStandInPage(std::string pageName, std::string title, std::string line);

  // Merged into arguments(); a "url" also becomes the page's url().
  void applyJumpArguments(const fnd::Value& arguments) override;
  const fnd::Value& arguments() const { return arguments_; }

 private:
  fnd::Value arguments_ = fnd::Value::dictionary();
};

void registerPageJumpStandInPages(fnd::ClassRegistry& registry);
// Registers a YRKPageJumpStandInPage under `className` unless that name is registered already.
void registerPageJumpStandIn(fnd::ClassRegistry& registry, const char* className, const char* title, const char* line);

}  // namespace yrk
