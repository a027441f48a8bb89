#pragma once
// CMMethodInterceptor: a table delegate that stands between a table and the delegate its owner
// gave (the receiver). The intercepting side names the operations it takes over; each of those
// goes to it, every other operation to the receiver (or, without one, gives the table's default
// answer). Neither side is kept alive by the interceptor; whoever installs it owns it.

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "UIKit/TableView.h"

namespace yrk {

class CMMethodInterceptor : public ui::TableViewDelegate {
 public:
  // Names of the operations an intercepting side may take over.
  static constexpr std::string_view kDidScroll = "scrollViewDidScroll";
  static constexpr std::string_view kDidEndDragging = "scrollViewDidEndDragging";
  static constexpr std::string_view kDidEndDecelerating = "scrollViewDidEndDecelerating";

  void setIntercept(const std::shared_ptr<ui::TableViewDelegate>& d, std::set<std::string, std::less<>> operations);
  void setReceiver(const std::shared_ptr<ui::TableViewDelegate>& d) { receiver_ = d; }
  std::shared_ptr<ui::TableViewDelegate> receiver() const { return receiver_.lock(); }

  void scrollViewDidScroll(ui::ScrollView& s) override;
  void scrollViewWillBeginDragging(ui::ScrollView& s) override;
  void scrollViewWillEndDragging(ui::ScrollView& s, gfx::Point velocity, gfx::Point* target) override;
  void scrollViewDidEndDragging(ui::ScrollView& s, bool willDecelerate) override;
  void scrollViewWillBeginDecelerating(ui::ScrollView& s) override;
  void scrollViewDidEndDecelerating(ui::ScrollView& s) override;
  void scrollViewDidEndScrollingAnimation(ui::ScrollView& s) override;
  ui::ViewPtr viewForZoomingInScrollView(ui::ScrollView& s) override;
  void scrollViewDidZoom(ui::ScrollView& s) override;
  bool scrollViewShouldScrollToTop(ui::ScrollView& s) override;
  void scrollViewDidScrollToTop(ui::ScrollView& s) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& t, const ui::IndexPath& ip) override;
  std::optional<double> heightForHeaderInSection(ui::TableView& t, int64_t s) override;
  std::optional<double> heightForFooterInSection(ui::TableView& t, int64_t s) override;
  ui::ViewPtr viewForHeaderInSection(ui::TableView& t, int64_t s) override;
  ui::ViewPtr viewForFooterInSection(ui::TableView& t, int64_t s) override;
  void willDisplayCell(ui::TableView& t, ui::TableViewCell& c, const ui::IndexPath& ip) override;
  void didSelectRowAtIndexPath(ui::TableView& t, const ui::IndexPath& ip) override;
  void didDeselectRowAtIndexPath(ui::TableView& t, const ui::IndexPath& ip) override;
  ui::TableViewCellEditingStyle editingStyleForRowAtIndexPath(ui::TableView& t, const ui::IndexPath& ip) override;

 private:
  // The side that answers `operation`: the intercepting side when it took the operation over,
  // else the receiver (null when neither is there).
  std::shared_ptr<ui::TableViewDelegate> answering(std::string_view operation) const;

  std::weak_ptr<ui::TableViewDelegate> intercept_;
  std::set<std::string, std::less<>> intercepted_;
  std::weak_ptr<ui::TableViewDelegate> receiver_;
};

}  // namespace yrk
