#pragma once
// YRKMarqueeViewController: owns an index marquee (CMMarqueeView), keeps the quotes of its stock
// entries fresh with a code-list quote request (2955, list 60001) every 5 seconds and answers
// taps. Two modes by viewType:
//  - 2, the title bar: the shared instance (shareInstance) the market pages put in their
//    navigation bar; it rotates its entries every 5 s; a tap opens the minute chart of the stock
//    on display (a text entry: its "MarqueeFuncId" link in the browser).
//  - 0, the strip above the tab bar: one index, no rotation; a tap unfolds a 180-point panel
//    upward (three-index selector and mini minute chart, the page above dimmed); a second tap,
//    or a tap on the dimmed page, folds it back.
// The data timer is made suspended; startMarquee and showNormalMarquee resume it, endMarquee
// suspends it. Entries: stock items (YRKStockListItem objects) or text entries (dictionaries).
// Data kind: 0 every entry a stock, 2 some, 1 none.
//
// What the marquee opens lives above this library: the application installs it with
// setServices (minute page, browser, mini chart). Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CMMarqueeView.h"
#include "Foundation/Timer.h"
#include "Foundation/Value.h"
#include "UIKit/Button.h"
#include "YRKStockBaseViewController.h"
#include "YRKStockListItem.h"

namespace yrk {

class YRKSocketDataRequest;
class YRKMarqueeViewController;

class YRKMarqueeActionDelegate {
 public:
  virtual ~YRKMarqueeActionDelegate() = default;
  virtual void marqueeTapAtIndex(YRKMarqueeViewController& marquee, int32_t index) = 0;
};

// The mini minute chart of the unfolded strip.
class YRKMarqueeMiniChart {
 public:
  virtual ~YRKMarqueeMiniChart() = default;
  virtual std::shared_ptr<ui::View> chartView() = 0;
  virtual void resetWithCode(const std::string& code, int32_t stockType, int32_t marketType) = 0;
  virtual void endLoadData() = 0;
};

struct YRKMarqueeServices {
  // The minute chart of a stock (name, code, stock type) for a source (6 title bar, 1 adverts).
  std::function<void(const std::string& name, const std::string& code, int32_t type, int32_t source)> openMinute;
  // A link in the in-app browser.
  std::function<void(const std::string& url)> openLink;
  // The strip's mini chart for its region.
  std::function<std::shared_ptr<YRKMarqueeMiniChart>(const gfx::Rect& region)> makeMiniChart;
  // After a title-bar tap opened a stock: the root tab controller's marquee shows again.
  std::function<void()> showRootMarquee;
};

class YRKMarqueeViewController : public YRKStockBaseViewController {
  FND_CLASS(YRKMarqueeViewController)

 public:
  static constexpr double kRefreshSeconds = 5;
  static constexpr double kPanelHeight = 180;
  static constexpr double kSelectorRight = 118;
  static constexpr double kFoldSeconds = 0.25;

  static const std::shared_ptr<YRKMarqueeViewController>& shareInstance();
  static void setServices(YRKMarqueeServices services);
  static const YRKMarqueeServices& services();

  ~YRKMarqueeViewController() override;

  int32_t viewType() const { return viewType_; }
  void setViewType(int32_t type);
  const gfx::Rect& region() const { return region_; }
  void setRegion(const gfx::Rect& region);
  void setMarqueeViewSingleLineRegion(const gfx::Rect& region) { region_ = region; }
  bool timerForbid() const { return timerForbid_; }
  void setTimerForbid(bool forbid) { timerForbid_ = forbid; }
  int32_t source() const { return source_; }
  void setSource(int32_t source) { source_ = source; }
  YRKMarqueeActionDelegate* delegate() const { return delegate_; }
  void setDelegate(YRKMarqueeActionDelegate* delegate) { delegate_ = delegate; }

  const std::vector<fnd::Value>& items() const { return items_; }
  void setItems(std::vector<fnd::Value> items);
  void setStockItems(const std::vector<std::shared_ptr<YRKStockListItem>>& items);
  const std::vector<std::string>& codes() const { return codes_; }
  int32_t dataKind() const { return dataKind_; }
  void setDefaultData();
  void setOtherData();

  void startMarquee();
  void endMarquee();
  void showNormalMarquee();
  void normalState();
  void refreshMarqueeData();
  bool isCodeInMarquee(const std::string& code) const;
  void refreshMarqueeDataWithCode(const std::string& code, int32_t newPrice);
  // Applies a code-list reply as the quote refresh does.
  void applyQuotes(const std::vector<std::shared_ptr<YRKStockListItem>>& rows);
  void selectIndex(int32_t index);

  void initExtendedData() override;
  void loadView() override;
  void loadUIData() override;
  void vcMsgThemeChange(const fnd::Notification& notification) override;
  // Lets go of the strip's views (the view is dropped with them and rebuilt when shown again).
  void receiveLowMemoryWarning() override;

  // The tap on the strip (and on the dimmed page).
  void tapAction();

  // For tests and tours.
  const std::shared_ptr<CMMarqueeView>& marqueeView() const { return marqueeView_; }
  const std::shared_ptr<ui::Button>& tapButton() const { return tapButton_; }
  const std::shared_ptr<ui::Button>& cover() const { return cover_; }
  const std::shared_ptr<ui::View>& selector() const { return selector_; }
  const std::shared_ptr<YRKMarqueeMiniChart>& miniChart() const { return miniChart_; }
  int32_t selectedIndex() const { return selectedIndex_; }
  bool isDataTimerRunning() const;
  bool isUnfolded() const { return tapButton_ && tapButton_->tag() == 1; }

 private:
  gfx::Rect placedRegion();
  void buildSelector();
  void applySelectorColors();
  void setupDataWithIndex(int32_t index);
  void handItemsToView();

  int32_t viewType_ = 0;
  gfx::Rect region_{0, 0, 320, 30};
  bool timerForbid_ = false;
  int32_t source_ = 0;
  YRKMarqueeActionDelegate* delegate_ = nullptr;
  std::vector<fnd::Value> items_;
  std::vector<std::string> codes_;
  int32_t dataKind_ = 1;
  int32_t selectedIndex_ = 0;
  uint64_t foldRun_ = 0;  // counts folds begun; a slide's completion applies only to its own
  std::shared_ptr<CMMarqueeView> marqueeView_;
  std::shared_ptr<ui::Button> tapButton_, cover_;
  std::shared_ptr<ui::View> selector_, arrow_, separator_;
  std::vector<std::shared_ptr<ui::Button>> selectorItems_;
  std::shared_ptr<YRKMarqueeMiniChart> miniChart_;
  std::shared_ptr<fnd::Timer> dataTimer_;
  std::shared_ptr<YRKSocketDataRequest> request_;
};

}  // namespace yrk
