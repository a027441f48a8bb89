#include "YRKProjectContext.h"

#include "YRKUIThemeManger.h"

namespace yrk {

YRKProjectContext& YRKProjectContext::sharedYRKProjectContext() {
  static YRKProjectContext* context = new YRKProjectContext();  // lives for the whole run
  return *context;
}

std::shared_ptr<YRKThemeStyleBase> YRKProjectContext::currentTheme() const {
  return YRKUIThemeManger::sharedYRKUIThemeManger().themeStyle();
}

}  // namespace yrk
