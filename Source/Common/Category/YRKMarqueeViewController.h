#pragma once
// YRKMarqueeViewController: the index marquee, a stock page of its own.
//
// Stand-in until the home feature builds the marquee: it keeps the operations the stock pages
// call and shows the names of its items in one line; it requests no quotes and scrolls nothing.
// The home feature replaces the body (quote requests by code, the refresh timer, scrolling, the
// embedded minute chart) behind the same operations.
//
// viewType: 0 the strip above the tab bar, 2 the single-line marquee of the navigation bar.
// setRegion keeps the region and lays the marquee out in it; setMarqueeViewSingleLineRegion only
// keeps it. startMarquee puts its view at the region and runs; endMarquee stops.
// Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "YRKStockBaseViewController.h"
#include "YRKStockListItem.h"

namespace yrk {

class YRKMarqueeViewController : public YRKStockBaseViewController {
  FND_CLASS(YRKMarqueeViewController)

 public:
  // The application-wide marquee (the navigation-bar one); create<>() makes separate ones.
  static const std::shared_ptr<YRKMarqueeViewController>& shareInstance();

  int32_t viewType() const { return viewType_; }
  void setViewType(int32_t type) { viewType_ = type; }
  const gfx::Rect& region() const { return region_; }
  void setRegion(const gfx::Rect& region);
  void setMarqueeViewSingleLineRegion(const gfx::Rect& region) { region_ = region; }
  void startMarquee();
  void endMarquee();
  bool isRunning() const { return running_; }
  bool timerForbid() const { return timerForbid_; }
  void setTimerForbid(bool forbid) { timerForbid_ = forbid; }
  const std::vector<std::shared_ptr<YRKStockListItem>>& items() const { return items_; }
  void setItems(std::vector<std::shared_ptr<YRKStockListItem>> items);
  int32_t source() const { return source_; }
  void setSource(int32_t source) { source_ = source; }

  void loadView() override;
  void loadUIData() override;

 private:
  void showItems();

  int32_t viewType_ = 0;
  gfx::Rect region_;
  bool running_ = false;
  bool timerForbid_ = false;
  int32_t source_ = 0;
  std::vector<std::shared_ptr<YRKStockListItem>> items_;
  std::shared_ptr<ui::Label> line_;
};

}  // namespace yrk
