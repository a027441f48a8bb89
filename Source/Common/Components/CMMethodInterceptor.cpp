#include "CMMethodInterceptor.h"

namespace yrk {

void CMMethodInterceptor::setIntercept(const std::shared_ptr<ui::TableViewDelegate>& d,
                                       std::set<std::string, std::less<>> operations) {
  intercept_ = d;
  intercepted_ = std::move(operations);
}

std::shared_ptr<ui::TableViewDelegate> CMMethodInterceptor::answering(std::string_view operation) const {
  if (intercepted_.count(operation))
    if (auto i = intercept_.lock()) return i;
  return receiver_.lock();
}

#define CM_FORWARD(op, call, fallback) \
  if (auto side = answering(op)) return side->call; \
  return fallback

void CMMethodInterceptor::scrollViewDidScroll(ui::ScrollView& s) { CM_FORWARD(kDidScroll, scrollViewDidScroll(s), void()); }
void CMMethodInterceptor::scrollViewWillBeginDragging(ui::ScrollView& s) {
  CM_FORWARD("scrollViewWillBeginDragging", scrollViewWillBeginDragging(s), void());
}
void CMMethodInterceptor::scrollViewWillEndDragging(ui::ScrollView& s, gfx::Point v, gfx::Point* target) {
  CM_FORWARD("scrollViewWillEndDragging", scrollViewWillEndDragging(s, v, target), void());
}
void CMMethodInterceptor::scrollViewDidEndDragging(ui::ScrollView& s, bool willDecelerate) {
  CM_FORWARD(kDidEndDragging, scrollViewDidEndDragging(s, willDecelerate), void());
}
void CMMethodInterceptor::scrollViewWillBeginDecelerating(ui::ScrollView& s) {
  CM_FORWARD("scrollViewWillBeginDecelerating", scrollViewWillBeginDecelerating(s), void());
}
void CMMethodInterceptor::scrollViewDidEndDecelerating(ui::ScrollView& s) {
  CM_FORWARD(kDidEndDecelerating, scrollViewDidEndDecelerating(s), void());
}
void CMMethodInterceptor::scrollViewDidEndScrollingAnimation(ui::ScrollView& s) {
  CM_FORWARD("scrollViewDidEndScrollingAnimation", scrollViewDidEndScrollingAnimation(s), void());
}
ui::ViewPtr CMMethodInterceptor::viewForZoomingInScrollView(ui::ScrollView& s) {
  CM_FORWARD("viewForZoomingInScrollView", viewForZoomingInScrollView(s), nullptr);
}
void CMMethodInterceptor::scrollViewDidZoom(ui::ScrollView& s) { CM_FORWARD("scrollViewDidZoom", scrollViewDidZoom(s), void()); }
bool CMMethodInterceptor::scrollViewShouldScrollToTop(ui::ScrollView& s) {
  CM_FORWARD("scrollViewShouldScrollToTop", scrollViewShouldScrollToTop(s), true);
}
void CMMethodInterceptor::scrollViewDidScrollToTop(ui::ScrollView& s) {
  CM_FORWARD("scrollViewDidScrollToTop", scrollViewDidScrollToTop(s), void());
}
std::optional<double> CMMethodInterceptor::heightForRowAtIndexPath(ui::TableView& t, const ui::IndexPath& ip) {
  CM_FORWARD("heightForRowAtIndexPath", heightForRowAtIndexPath(t, ip), std::nullopt);
}
std::optional<double> CMMethodInterceptor::heightForHeaderInSection(ui::TableView& t, int64_t s) {
  CM_FORWARD("heightForHeaderInSection", heightForHeaderInSection(t, s), std::nullopt);
}
std::optional<double> CMMethodInterceptor::heightForFooterInSection(ui::TableView& t, int64_t s) {
  CM_FORWARD("heightForFooterInSection", heightForFooterInSection(t, s), std::nullopt);
}
ui::ViewPtr CMMethodInterceptor::viewForHeaderInSection(ui::TableView& t, int64_t s) {
  CM_FORWARD("viewForHeaderInSection", viewForHeaderInSection(t, s), nullptr);
}
ui::ViewPtr CMMethodInterceptor::viewForFooterInSection(ui::TableView& t, int64_t s) {
  CM_FORWARD("viewForFooterInSection", viewForFooterInSection(t, s), nullptr);
}
void CMMethodInterceptor::willDisplayCell(ui::TableView& t, ui::TableViewCell& c, const ui::IndexPath& ip) {
  CM_FORWARD("willDisplayCell", willDisplayCell(t, c, ip), void());
}
void CMMethodInterceptor::didSelectRowAtIndexPath(ui::TableView& t, const ui::IndexPath& ip) {
  CM_FORWARD("didSelectRowAtIndexPath", didSelectRowAtIndexPath(t, ip), void());
}
void CMMethodInterceptor::didDeselectRowAtIndexPath(ui::TableView& t, const ui::IndexPath& ip) {
  CM_FORWARD("didDeselectRowAtIndexPath", didDeselectRowAtIndexPath(t, ip), void());
}
ui::TableViewCellEditingStyle CMMethodInterceptor::editingStyleForRowAtIndexPath(ui::TableView& t,
                                                                                 const ui::IndexPath& ip) {
  CM_FORWARD("editingStyleForRowAtIndexPath", editingStyleForRowAtIndexPath(t, ip), ui::TableViewCellEditingStyle::Delete);
}

#undef CM_FORWARD

}  // namespace yrk
