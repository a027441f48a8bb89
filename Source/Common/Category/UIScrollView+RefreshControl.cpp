#include "UIScrollView+RefreshControl.h"

namespace yrk::UIScrollView_RefreshControl {

bool isRollingLoad(const ui::ScrollView& view) { return view.associatedValue("isRollingLoad").boolValue(); }
void setIsRollingLoad(ui::ScrollView& view, bool on) { view.setAssociatedValue("isRollingLoad", on); }
bool isLoading(const ui::ScrollView& view) { return view.associatedValue("isLoading").boolValue(); }
void setIsLoading(ui::ScrollView& view, bool on) { view.setAssociatedValue("isLoading", on); }

CMScrollRefreshControlPtr scrollRefreshControl(const ui::ScrollView& view) {
  return std::dynamic_pointer_cast<CMScrollRefreshControl>(view.associatedWeak("scrollRefreshControl"));
}

void setScrollRefreshControl(ui::ScrollView& view, const CMScrollRefreshControlPtr& control) {
  view.setAssociatedWeak("scrollRefreshControl", control);
}

}  // namespace yrk::UIScrollView_RefreshControl
