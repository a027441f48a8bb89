#pragma once
// YRKOpenFundBaseViewController: the base of the two fund pages (YRKOpenFundViewController,
// YRKMonetaryFundViewController). It shows one fund of the opener's list: the navigation title
// (name over the code without its market letters), the header with the net value and the arrows
// to the previous and next fund of the list, a row of tabs and under it a horizontally paged
// area with one page per tab.
//
// Layout (loadUIData; W the screen width, V = screen height - status bar - 44, P = V - 75):
//   header       (0, 0, W, 45)        buildInfoViewWithRect, the page its delegate
//   tabs         (0, 45, W, 30)       segmentsTitles; background 420, titles 40305 / 40501,
//                                     border 417
//   paged area   (0, 75, W, P)        paging, content W x tabs by P
//     page 0     the trend chart (0, 0, W, P - 30), background 420, with the first and last dates
//                of the trend under it (labels 100 wide at y = P - 30, colour 40404), the two
//                cursor lines and the cursor panel (65 wide, half the chart's height), hidden
//     page 1     the description ("概况") in a vertical scroll view at (W, 0, W, P)
//   Subclasses put their further pages at x = 2W, 3W, ...
// Navigation items: back, then search (the keypad search page) and the order button (the
// quick-trade fund menu, YRKOpenFundOrderMenu; a second press while it is shown does nothing).
//
// Funds: resetWithOpenFundOpenFundList finds the fund in the list by code (index 0 when it is
// not there); the header arrows step to the previous / next fund and stop at the ends of the
// list. A reset clears the chart and the description, shows the fund's name and code, drops
// whatever was still on its way for the fund shown before (so a late answer cannot paint the old
// fund over the new one), then requests the visible tab.
//
// Requests (refreshMarketData, a subclass hook): the visible tab's packets of the open fund data
// centre, as one group with the empty key; only when the fund or the tab changes - no timer, no
// push. Replies (didReceiveData, handled in the order below; an empty group is ignored):
//   "2310"  precision of the drawing context; title from the reply's name and code
//   "2311" / "2316"  the chart's model (chartModelFromReplies, a subclass hook; the points scaled
//           as ten-thousandths, see kTrendDecimal); the date labels
//           show the first and last item's date ("--" for 0), unchanged for a trend without items
//   "2315"  the description, its view as tall as the text
//   then handleListReplies (a subclass hook) and the chart redraws.
// A group that brings nothing changes nothing and shows no message.
//
// Tabs: a tap (segmentAction) scrolls to the tab's page (animated) and requests it; a swipe that
// comes to rest on another page (scrollViewDidEndDecelerating) selects its tab and requests it; a
// swipe back to the same page requests nothing. The chart and the description are scroll views
// themselves that scroll only up and down, so a sideways swipe over the trend or the text turns
// the page as it does anywhere else.
//
// Cursor: touching the chart shows the cursor lines and the panel with the touched point's model
// and stops the paged area from scrolling; letting go scrolls again and hides the cursor 2.5 s
// later (at once when forced).
//
// Ready for tests: the views below, currentPage(), dataCenter(), orderMenu(). Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CMChartFloatPanels.h"
#include "CMCursorView.h"
#include "CustomSegmentControl.h"
#include "Foundation/Timer.h"
#include "NewTitleView.h"
#include "OpenFundDetailView.h"
#include "OpenFundMinuteView.h"
#include "PriceFundInfoView.h"
#include "UIKit/Label.h"
#include "UIKit/ScrollView.h"
#include "YRKDataProviderContext.h"
#include "YRKOpenFundDataCenter.h"
#include "YRKOpenFundListItem.h"
#include "YRKOpenFundOrderMenu.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"

namespace yrk {

class YRKOpenFundBaseViewController : public YRKStockBaseViewController,
                                      public CustomNavigationItemHandlers,
                                      public YRKMarketDataCenterDelegate,
                                      public CMMarketViewDelegate,
                                      public PriceFundInfoViewDelegate,
                                      public ui::ScrollViewDelegate,
                                      public YRKOpenFundOrderMenuOwner {
  FND_CLASS(YRKOpenFundBaseViewController)

 public:
  using FundPtr = std::shared_ptr<YRKOpenFundListItem>;
  using FundList = std::vector<FundPtr>;

  static constexpr double kHeaderHeight = 45;
  static constexpr double kTabsHeight = 30;
  static constexpr double kDateLabelHeight = 30;
  static constexpr double kDateLabelWidth = 100;
  static constexpr double kFloatPanelWidth = 65;
  static constexpr double kCursorHideDelay = 2.5;
  static constexpr uint64_t kChartBackgroundColorID = 420;
  static constexpr uint64_t kDateColorID = 40404;
  // Trend points (2311, 2316) are always in ten-thousandths, whatever price decimals the fund's
  // basic information gives (a listed fund trades with 3): the chart scales them by this and only
  // writes its values with the context's precision.
  static constexpr int kTrendDecimal = 4;

  ~YRKOpenFundBaseViewController() override;

  void initExtendedData() override;
  void loadUIData() override;
  void vcStatusBarFrameChange(const fnd::Notification& notification) override;
  // A theme switch re-colours the tab bar and the header.
  void vcMsgThemeChange(const fnd::Notification& notification) override;

  // --- Subclass hooks (the base answers nothing)
  virtual std::vector<std::string> segmentsTitles() const { return {}; }
  virtual std::shared_ptr<PriceFundInfoView> buildInfoViewWithRect(const gfx::Rect&) { return nullptr; }
  virtual std::shared_ptr<CMOpenFundFloatPanelView> buildFloatPanelView(const gfx::Rect&) { return nullptr; }
  virtual std::shared_ptr<OpenFundMinuteView> buildMinuteView(const gfx::Rect&) { return nullptr; }
  virtual void refreshMarketData() {}
  void didReceiveData(const fnd::Value& cache, const std::string& requestKey) override;

  // --- Funds
  // Before the view loads: the fund to open and the opener's list.
  void setOpenFund(FundPtr fund) { openFund_ = std::move(fund); }
  void setOpenFundList(FundList list) { openFundList_ = std::move(list); }
  void resetWithOpenFundOpenFundList(const FundPtr& fund, FundList list);
  void resetWithOpenFundFundIndexOpenFundList(const FundPtr& fund, int64_t index, FundList list);
  virtual void resetWithOpenFund(const FundPtr& fund);
  void priceFundInfoView(PriceFundInfoView& view, int64_t direction) override;

  // --- Tabs
  void segmentAction(CustomSegmentControl& sender);
  void scrollViewDidEndDecelerating(ui::ScrollView& scrollView) override;

  // --- Navigation items and the quick-trade menu
  std::string getCodeString() override { return code_; }
  void handleOrderBtnPressed(const Sender& sender) override;

  // --- Chart
  gfx::Rect rectForMainDraw(CMMarketView& view) override;
  gfx::Rect rectForTecDraw(CMMarketView&) override { return {}; }
  gfx::Rect rectForLevel2Draw(CMMarketView&) override { return {}; }
  double widthForAxisText(CMMarketView&) override { return 0; }
  bool answers(CMMarketViewDelegateMember member) const override;
  void marketViewShowCursorAtPoint(CMMarketView& view, gfx::Point point, int64_t index,
                                   const YRKDrawingItemModelPtr& model) override;
  void marketViewHideCursor(CMMarketView& view, bool isForce) override;
  void hideCursor();

  // --- Fields
  const FundPtr& openFund() const { return openFund_; }
  const FundList& openFundList() const { return openFundList_; }
  int64_t fundIndex() const { return fundIndex_; }
  const std::string& code() const { return code_; }
  int64_t currentPage() const { return currentPage_; }
  const std::shared_ptr<YRKOpenFundDataCenter>& dataCenter() const { return dataCenter_; }
  const std::shared_ptr<YRKDataProviderContext>& context() const { return context_; }
  const std::shared_ptr<YRKOpenFundOrderMenu>& orderMenu() const { return orderPopViewObject_; }
  const std::shared_ptr<NewTitleView>& titleView() const { return titleView_; }
  const std::shared_ptr<PriceFundInfoView>& infoView() const { return infoView_; }
  const std::shared_ptr<CustomSegmentControl>& segmentView() const { return segmentView_; }
  const std::shared_ptr<ui::ScrollView>& mainScrollView() const { return mainScrollView_; }
  const std::shared_ptr<OpenFundMinuteView>& minuteView() const { return minuteView_; }
  const std::shared_ptr<ui::Label>& leftDateLabel() const { return leftDateLabel_; }
  const std::shared_ptr<ui::Label>& rightDateLabel() const { return rightDateLabel_; }
  const std::shared_ptr<ui::ScrollView>& detailScrollView() const { return detailScrollView_; }
  const std::shared_ptr<OpenFundDetailView>& detailView() const { return detailView_; }
  const std::shared_ptr<CMCursorView>& horizonCursor() const { return horizonCursor_; }
  const std::shared_ptr<CMCursorView>& verticalCursor() const { return verticalCursor_; }
  const std::shared_ptr<CMOpenFundFloatPanelView>& floatPanel() const { return floatPanel_; }

 protected:
  // The chart model of a group's trend reply ("2311" or "2316"); null when the group has none.
  virtual std::shared_ptr<YRKDrawingComplexModel> chartModelFromReplies(const fnd::Value&) { return nullptr; }
  // The list replies of a group ("2312" to "2314").
  virtual void handleListReplies(const fnd::Value&) {}
  // Fills the header from openFund (after a reset and a theme switch).
  virtual void updateHeader() {}
  // The paged area's page size (W x P).
  gfx::Size pageSize() const;
  void showTitle(const std::string& name, const std::string& code);

  FundPtr openFund_;
  FundList openFundList_;
  int64_t fundIndex_ = 0;
  std::string code_;
  int64_t currentPage_ = 0;

 private:
  void cancelCursorHide();
  void buildSegmentView();

  std::shared_ptr<YRKOpenFundDataCenter> dataCenter_;
  std::shared_ptr<YRKDataProviderContext> context_;
  std::shared_ptr<YRKOpenFundOrderMenu> orderPopViewObject_;
  std::shared_ptr<NewTitleView> titleView_;
  std::shared_ptr<PriceFundInfoView> infoView_;
  std::shared_ptr<CustomSegmentControl> segmentView_;
  std::shared_ptr<ui::ScrollView> mainScrollView_;
  std::shared_ptr<OpenFundMinuteView> minuteView_;
  std::shared_ptr<ui::Label> leftDateLabel_, rightDateLabel_;
  std::shared_ptr<ui::ScrollView> detailScrollView_;
  std::shared_ptr<OpenFundDetailView> detailView_;
  std::shared_ptr<CMCursorView> horizonCursor_, verticalCursor_;
  std::shared_ptr<CMOpenFundFloatPanelView> floatPanel_;
  std::shared_ptr<fnd::Timer> cursorHideTimer_;
};

}  // namespace yrk
