#pragma once
// AdvertisementMarquView: the paged one-line advert strip laid over the navigation-bar index
// marquee of the market pages. It shows the advertising service's marquee data (one shared
// object): type 2 a queue of information lines, each shown once and then dropped from the data;
// type 1 a looping list of adverts, text lines or live stock quotes (CMAdvertiseView, quotes by a
// code-list request every 5 s, the last quote archived under "AdverMarqu_" + code). With no
// content (type 0) the strip hides itself and the index marquee under it shows.
//
// Pages step every `intervals` seconds of the data; every redraw rebuilds the pages and restarts
// both timers. timerEnable (stopTimer / resumeTimer, false while the page is off screen) makes
// both timers' handlers do nothing. The quote view of a stock advert carries the tag 100000 +
// the position of its code in `codes`.
//
// The data comes from the source the advertising service installs (setMarquDataSource); the
// strip re-reads it on "YRKAdvertisementManagerMarquNotification". Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Timer.h"
#include "Graphics/Font.h"
#include "UIKit/ScrollView.h"
#include "UIKit/View.h"

namespace yrk {

class WMDAdvertiseInfoMarqu;
class YRKSocketDataRequest;
class YRKStockListItem;

class AdvertisementMarquView : public ui::View, public ui::ScrollViewDelegate {
  FND_CLASS(AdvertisementMarquView)

 public:
  static constexpr const char* kMarquNotification = "YRKAdvertisementManagerMarquNotification";
  static constexpr const char* kArchivePrefix = "AdverMarqu_";
  static constexpr int64_t kQuoteTagBase = 100000;
  static constexpr double kQuoteSeconds = 5;
  using DataSource = std::function<std::shared_ptr<WMDAdvertiseInfoMarqu>()>;

  static void setMarquDataSource(DataSource source);

  explicit AdvertisementMarquView(const gfx::Rect& frame = {});
  ~AdvertisementMarquView() override;

  void setFrame(const gfx::Rect& frame) override;
  void setBounds(const gfx::Rect& bounds) override;
  void willMoveToSuperview(ui::View* newSuperview) override;

  bool getMarquData();
  void renderContent();
  void handleMarquNotify();
  void handleTimeRefresh();
  void handleTimerScroll();
  void dequenMarquInfo();
  void addExposureCount();
  void resumeTimer() { timerEnable_ = true; }
  void stopTimer() { timerEnable_ = false; }
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;
  // Applies the rows of a quote reply (archives them; the matching quote views redraw).
  void applyQuotes(const std::vector<std::shared_ptr<YRKStockListItem>>& rows);

  void setTextFont(std::optional<gfx::Font> font) { textFont_ = std::move(font); }
  void setTextColor(std::optional<gfx::Color> color) { textColor_ = color; }

  // State, for tests and tours.
  uint64_t type() const { return type_; }
  bool timerEnable() const { return timerEnable_; }
  int64_t currentPage() const { return currentPage_; }
  const std::vector<std::string>& codes() const { return codes_; }
  const std::vector<std::shared_ptr<ui::View>>& viewArray() const { return viewArray_; }
  const std::shared_ptr<ui::ScrollView>& contentScrollView() const { return contentScrollView_; }
  const std::shared_ptr<fnd::Timer>& scrollTimer() const { return scrollTimer_; }
  const std::shared_ptr<fnd::Timer>& quoteTimer() const { return timer_; }

 private:
  void showOrHide();
  // The pages are rebuilt on the next turn of the main loop (once however often it is asked).
  void setNeedsRender();
  void ensureObserving();
  void getScrollTimerWithIntervals(int64_t seconds);
  std::shared_ptr<ui::View> textPage(const gfx::Rect& frame, const std::string& text, int64_t countid,
                                     const std::string& url);
  const std::shared_ptr<ui::ScrollView>& scrollView();

  std::shared_ptr<WMDAdvertiseInfoMarqu> marquData_;
  uint64_t type_ = 0;
  std::shared_ptr<ui::ScrollView> contentScrollView_;
  std::vector<std::shared_ptr<ui::View>> viewArray_;
  std::vector<std::string> codes_;
  int64_t currentPage_ = 0;
  std::shared_ptr<fnd::Timer> timer_, scrollTimer_;
  bool timerEnable_ = true;
  bool observing_ = false;
  bool renderPending_ = false;
  std::shared_ptr<YRKSocketDataRequest> socketHelper_;
  std::optional<gfx::Font> textFont_;
  std::optional<gfx::Color> textColor_;
};

}  // namespace yrk
