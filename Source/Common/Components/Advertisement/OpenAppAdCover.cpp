/*
 * Finds the covering advertisement by its tag in the current window, where a match on the window
 * itself doesn't count.
 */
#include "OpenAppAdCover.h"

#include "YRKProjectContext.h"

namespace yrk::OpenAppAdCover {

std::shared_ptr<ui::Window> window() {
  if (auto w = YRKProjectContext::sharedInstance().appWindow()) return w;
  return ui::WindowRegistry::shared().keyWindow();
}

bool isShowing() {
  auto w = window();
  if (!w) return false;
  auto view = w->viewWithTag(kTag);
  return view && view != w;
}

}  // namespace yrk::OpenAppAdCover
