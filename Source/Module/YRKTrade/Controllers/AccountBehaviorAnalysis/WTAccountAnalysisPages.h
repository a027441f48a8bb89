#pragma once
// The account-analysis pages, over the station connection (WTAccountAnalysisDataManagement):
//
// - WTAccountAnalysisBaseController: their base. The "正在加载..." indicator (7 s unless told; at
//   its time-out it only goes away: a station wait is no lost trade session), the
//   "分享" button (the share panel with a cover tagged 3838238 on the window; a second press closes
//   it; its buttons share a screen shot titled "账户分析分享"), and the automatic re-login of the
//   station after the ordinary trade login came back: the same station server when the socket is
//   up and the time away plus the idle time is at most 1200 s, else the dispatch servers again.
// - WTAccountAnalysisAgreementSignedController ("账户分析服务协议"): the agreement text (1208 of the
//   signing-status answer) and "同意协议", which signs (18800 "0"), shows the station's answer and,
//   on its "确定", replaces itself by the root page.
// - WTAccountAnalysisTabBarController: their tab container (child pages in a body, a CMCommonTabBar).
// - WTAccountAnalysisRootController ("资产分析"): hosts the asset analysis page in its body (one
//   tab, no tab bar shown), the share button; when the data manager reports no station server
//   left for the station connection (status not 0) it forgets the servers and starts again.
// - WTAccountAssetAnalysisController: the date ranges "本月" ... "近一年"; on its first appearance
//   the alignment banner ("正在更新数据..." until "更新完成" over the station's text): the
//   alignment state (18806), then when not aligned the alignment (18804 with the trade password,
//   sent again every 7 s until an answer), then the yield list (18808) and the stocks' profit and
//   loss (18810 by the kind "总盈亏" / "实现盈亏"); the head (the range's profit in yuan on red or
//   blue), the yield curve against "上证指数" with the outperformance, the winners and losers, and
//   "全部持仓盈亏情况" opening the profit-and-loss list.
// - WTAAProfitLossListController: every stock's profit and loss of a period (18810) by kind.
//
// Mend: an answer that reaches neither the success nor the failure of the alignment requests
// (refused by the station's session check, for instance) ends the banner with "对齐失败..." and a
// "重试" button that starts the alignment again; the banner never stays "updating" for good.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CMCommonTabBar.h"
#include "CMCommonTabBarContainer.h"
#include "CustomSegmentControl.h"
#include "UIKit/AlertView.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/ScrollView.h"
#include "UIKit/SegmentedControl.h"
#include "UIKit/ShapeLayer.h"
#include "UIKit/TableView.h"
#include "UIKit/TextView.h"
#include "WTAccountAnalysisModel.h"
#include "WTViewBaseController.h"
#include "YRKShareView.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class WTAccountAnalysisDataRequest;

class WTAccountAnalysisBaseController : public WTViewBaseController, public YRKShareViewDelegate {
  FND_CLASS(WTAccountAnalysisBaseController)

 public:
  static constexpr int64_t kCoverTag = 3838238;
  static constexpr const char* kShareTitle = "账户分析分享";
  static constexpr double kSharePanelHeight = 203.5;
  static constexpr char kShareAnimationKey[] = "someKey";

  ~WTAccountAnalysisBaseController() override;
  void loadUIData() override;
  void reloadDataAfterAutoLogin() override;
  bool implementsReloadDataAfterAutoLogin() const override { return true; }

  // The page's indicator ("正在加载..."): shown over this page's view, or the view given; at its
  // time-out (7 s unless told) it goes away, and that is all.
  void showHUDView(bool animated) { showHUDViewWithTimeOutVal(7.0, animated); }
  void showHUDViewWithTimeOutVal(double seconds, bool animated);
  void showHUDViewWithTimeOutValAnimatedTargetView(double seconds, bool animated,
                                                   const std::shared_ptr<ui::View>& target);
  void hidHUDView(bool animated);
  // The time-out: hides the indicator when a view is given.
  void showDefaultTimeoutHudAtView(const std::shared_ptr<ui::View>& target);
  const std::shared_ptr<ui::ProgressHUD>& hudView() const { return hudView_; }
  std::shared_ptr<ui::View> targetView() const { return targetView_.lock(); }
  bool hudShown() const;

  // The share panel: shown over a cover that fades in on the window (a tap on it closes the
  // panel); the panel bounces up from the screen's foot. Its buttons close it and act on the next
  // turn of the run loop.
  void setRightBarButtonItemOfShare();
  void showShareView();
  void removeShareView();
  void _handleTouch();
  void playAnimationUp();
  void playAnimationDown();
  void doShareAction(int64_t tag);
  void onShareButtons(ui::Button& button) override;
  void finishedByWeiXin(const std::string& message) override;
  bool shareViewShown() const;
  const std::shared_ptr<ui::Button>& shareButton() const { return shareButton_; }
  const std::shared_ptr<YRKShareView>& shareView() const { return shareView_; }
  int64_t lastShareTag() const { return lastShareTag_; }

  void tradeAccountAnalysisUserAutoLogin();
  // A page overrides it to reload its data once the station connection is secure again.
  virtual void accountAnalysisReloadDataAfterAutoLogin() {}
  // The account-analysis page the connection finds on top, if any.
  static std::shared_ptr<WTAccountAnalysisBaseController> visiblePage();

 protected:
  std::shared_ptr<WTAccountAnalysisDataRequest> dataRequest();

 private:
  std::shared_ptr<WTAccountAnalysisDataRequest> request_;
  std::shared_ptr<ui::ProgressHUD> hudView_;
  std::weak_ptr<ui::View> targetView_;
  std::shared_ptr<ui::Button> shareButton_;
  std::shared_ptr<YRKShareView> shareView_;
  int64_t lastShareTag_ = 0;
  uint64_t hudGeneration_ = 0;
};

class WTAccountAnalysisAgreementSignedController : public WTAccountAnalysisBaseController, public ui::AlertViewDelegate {
  FND_CLASS(WTAccountAnalysisAgreementSignedController)

 public:
  static constexpr int64_t kConfirmAlertTag = 1;

  void loadUIData() override;
  void agreedBtnAction();
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;

  const std::string& str1208() const { return str1208_; }
  void setStr1208(std::string text) { str1208_ = std::move(text); }
  const std::shared_ptr<ui::TextView>& agreementTextView() const { return agreementTextView_; }
  const std::shared_ptr<ui::Button>& agreedBtn() const { return agreedBtn_; }
  const std::shared_ptr<ui::AlertView>& shownAlert() const { return shownAlert_; }

 private:
  std::string str1208_;
  std::shared_ptr<ui::TextView> agreementTextView_;
  std::shared_ptr<ui::Button> agreedBtn_;
  std::shared_ptr<ui::AlertView> shownAlert_;
};

// The alignment banner: the animated "WT_AA__loading.gif" of the account-analysis images over
// "正在更新数据..." while the station aligns, then "更新完成" over the station's text.
class WTAccountAssetAnalysisAlignView : public ui::View {
  FND_CLASS(WTAccountAssetAnalysisAlignView)

 public:
  static constexpr double kFrameSeconds = 0.1, kMaxAnimationSeconds = 1.5;

  explicit WTAccountAssetAnalysisAlignView(const gfx::Rect& frame);
  void setRefreshStatus(bool refreshing, bool result, const std::string& updateTime);
  // Plays the frames of a GIF on the image view, for ever: over the sum of their delays, at most
  // 1.5 s (0.1 s a frame when they carry none). False, with the image view untouched, for no
  // data or data without frames.
  static bool animatedGIFWithData(const std::optional<fnd::Bytes>& data, ui::ImageView& imageView);
  // The same for a picture already decoded (or drawn): its frames, or the picture as one frame.
  static bool animateFrames(const gfx::Image& picture, ui::ImageView& imageView);
  // The shipped loading GIF; when the bundle has none, frames drawn to the same size.
  static gfx::Image loadingPicture();
  const std::shared_ptr<ui::ImageView>& alignmentingImageView() const { return alignmentingImageView_; }
  // The mend's retry: shown with a failure that no callback reported.
  void setRetry(std::function<void()> retry);
  bool refreshing() const { return refreshing_; }
  const std::shared_ptr<ui::Label>& alignmentingLabel() const { return alignmentingLabel_; }
  const std::shared_ptr<ui::Label>& alignmentCompleteLabel() const { return alignmentCompleteLabel_; }
  const std::shared_ptr<ui::Label>& alignmentTimeLabel() const { return alignmentTimeLabel_; }
  const std::shared_ptr<ui::Button>& retryButton() const { return retryButton_; }

 private:
  bool refreshing_ = false;
  std::shared_ptr<ui::ImageView> alignmentingImageView_;
  std::shared_ptr<ui::Label> alignmentingLabel_, alignmentCompleteLabel_, alignmentTimeLabel_;
  std::shared_ptr<ui::Button> retryButton_;
  std::function<void()> retry_;
};

class WTAssetAnalysisTableHeadView : public ui::View {
  FND_CLASS(WTAssetAnalysisTableHeadView)

 public:
  explicit WTAssetAnalysisTableHeadView(const gfx::Rect& frame);
  void paddingData(const std::optional<std::string>& title, const std::optional<std::string>& number);
  void fillDataWith(const fnd::Value& records, int64_t dateIndex);
  const std::shared_ptr<ui::Label>& timeLabel() const { return timeLabel_; }
  const std::shared_ptr<ui::Label>& numberLabel() const { return numberLabel_; }

 private:
  std::shared_ptr<ui::Label> timeLabel_, numberLabel_;
};

// What an owner of the chart may give its cursor: the detail box of a point (empty: the default).
struct WTYieldLineChartDelegate {
  std::function<std::shared_ptr<ui::View>(int64_t pointIndex)> tapShowPointDetailView;
};

// Two series over a calendar-day axis (see WTAccountAnalysisModel for the axes). showInView strokes
// the series in over (number of values × 0.1) s, at most 1 s; a value whose date is not on the
// axis lies on the x of the value before it. With isShowPoint every drawn point gets a marker,
// and with isShowMaxMinValueLabel the markers of a series' highest and lowest value are filled
// and labelled.
// The cursor, for an owner that forwards touches (the yield-curve section installs none): a
// vertical line on the drawn point of the last series nearest to a day, with a detail box left
// of it (right when there is no room): the date, the account's (or the last series') and the
// index's value of the point. hideCursorWithForce(true) hides the line 2.5 s later (a cursor
// shown meanwhile stays), false at once; the box stays until the next cursor.
class WTYieldLineChart : public ui::View {
  FND_CLASS(WTYieldLineChart)

 public:
  static constexpr double kCursorHideSeconds = 2.5;
  static constexpr double kStrokeSecondsPerValue = 0.1, kMaxStrokeSeconds = 1.0;
  static constexpr char kStrokeAnimationKey[] = "strokeEndAnimation";
  static constexpr gfx::Color kDetailBorder = gfx::Color::fromRGB(235, 57, 43);

  explicit WTYieldLineChart(const gfx::Rect& frame);
  void setDelegate(std::shared_ptr<WTYieldLineChartDelegate> delegate) { delegate_ = delegate; }
  bool isPointAtCursorTriggerArea(const gfx::Point& point) const;
  void showCursorAtPoint(const gfx::Point& point);
  void showCursorAtIndex(int64_t index);
  void hideCursorWithForce(bool force);
  void hidVerticalLineView();
  std::shared_ptr<ui::View> tapShowDefaultPointDetailView(int64_t pointIndex) const;
  const std::shared_ptr<ui::View>& verticalLineView() const { return verticalLineView_; }
  const std::shared_ptr<ui::View>& tapPointDetailView() const { return tapPointDetailView_; }
  // The x of each point of the last series drawn whose date is on the axis (and of the first).
  const std::vector<double>& xPointArray() const { return xPointArray_; }
  // Keeps the data and builds both axes (setXAxisLabels with the days, setAxisYLabels with the series).
  void fillData(int64_t interval, std::vector<gfx::Color> colors, std::vector<std::string> xLabels,
                std::vector<std::string> xValues, std::vector<std::vector<std::string>> yValues);
  // The day axis: the width of a day and the labels (and ticks) of every xLineInterval-th day from day 1.
  void setXAxisLabels(const std::vector<std::string>& days);
  // The y axis over every value of the series: its bounds, its labels and its grid lines.
  void setAxisYLabels(const std::vector<std::vector<std::string>>& series);
  // What fillData kept: the day axis, the date of each point, the series (also those of the y
  // axis) and their colours.
  const std::vector<std::string>& xLabels() const { return xLabels_; }
  const std::vector<std::string>& xValues() const { return xValues_; }
  const std::vector<std::vector<std::string>>& yValues() const { return yValues_; }
  const std::vector<std::vector<std::string>>& yLabels() const { return yValues_; }
  const std::vector<gfx::Color>& colors() const { return colors_; }
  double yValueMin() const { return axis_.min; }
  double yValueMax() const { return axis_.max; }
  int64_t xLineInterval() const { return interval_; }
  // Kept for owners; the y axis steps by 2.5 % of its own.
  double minYLineInterval() const { return minYLineInterval_; }
  void setMinYLineInterval(double interval) { minYLineInterval_ = interval; }
  void showInView(ui::View& parent);
  // Draws the series as shape layers of the chart, each stroked in by its animation.
  void strokeChart();
  // A point marker of series `index` centred on `point`: plain (white) or filled and labelled.
  void addPoint(const gfx::Point& point, size_t index, bool isShow, double value);
  bool isShowPoint() const { return isShowPoint_; }
  void setIsShowPoint(bool on) { isShowPoint_ = on; }
  bool isShowMaxMinValueLabel() const { return isShowMaxMinValueLabel_; }
  void setIsShowMaxMinValueLabel(bool on) { isShowMaxMinValueLabel_ = on; }
  double paddingWidth() const { return paddingWidth_; }
  const std::vector<std::shared_ptr<ui::ShapeLayer>>& lineLayers() const { return lineLayers_; }
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;
  const WTAccountAnalysisModel::YAxis& axis() const { return axis_; }
  double xLabelWidth() const { return xLabelWidth_; }
  size_t nearIndexForLocation(double x) const;

 private:
  double yOf(double value) const;
  gfx::Color colorOf(size_t series) const;

  std::weak_ptr<WTYieldLineChartDelegate> delegate_;
  std::shared_ptr<ui::View> verticalLineView_, tapPointDetailView_;
  uint64_t cursorShows_ = 0;
  int64_t interval_ = 7;
  std::vector<gfx::Color> colors_;
  std::vector<std::string> xLabels_, xValues_;
  std::vector<std::vector<std::string>> yValues_;
  WTAccountAnalysisModel::YAxis axis_;
  double xLabelWidth_ = 0;
  double paddingWidth_ = 1, minYLineInterval_ = 0.025;
  std::vector<double> tickXs_;
  bool isShowPoint_ = false, isShowMaxMinValueLabel_ = false;
  std::vector<double> xPointArray_;
  std::vector<std::shared_ptr<ui::ShapeLayer>> lineLayers_;
};

// What both sections of the asset analysis page share: the height a section needs (the page
// lays the sections out with it) and the date range ("yyyy-MM-dd") it shows.
class WTAccountAssetAnalysisView : public ui::View {
  FND_CLASS(WTAccountAssetAnalysisView)

 public:
  explicit WTAccountAssetAnalysisView(const gfx::Rect& frame) : ui::View(frame) {}
  double selfHeight() const { return selfHeight_; }
  const std::string& beginDateStr() const { return beginDateStr_; }
  const std::string& endDateStr() const { return endDateStr_; }
  // Stores both dates; a section may do more with them.
  virtual void setBeginDateStrEndDateStr(const std::string& begin, const std::string& end) {
    beginDateStr_ = begin;
    endDateStr_ = end;
  }

 protected:
  double selfHeight_ = 0;

 private:
  std::string beginDateStr_, endDateStr_;
};

// The account's yield against the index over the range, their lines, and the outperformance.
class YieldCurveView : public WTAccountAssetAnalysisView {
  FND_CLASS(YieldCurveView)

 public:
  static constexpr double kHeight = 435;
  explicit YieldCurveView(const gfx::Rect& frame);
  // Also rebuilds the day axis; the chart follows at the next refresh.
  void setBeginDateStrEndDateStr(const std::string& begin, const std::string& end) override;
  void refeshSubViewsData(const fnd::Value& records, int64_t dateIndex);
  // Days between two x labels of a range: 7, 14, 21, 60, 90.
  static int64_t xLineIntervalIndexchartDateIndex(int64_t dateIndex);
  const std::vector<std::string>& xAxisDataArray() const { return xAxis_; }
  const std::vector<std::string>& yieldDataCurveXArrays() const { return pointDates_; }
  // The index's series, then the account's.
  const std::vector<std::vector<std::string>>& yieldDataCurveYArrays() const { return series_; }
  const std::shared_ptr<WTYieldLineChart>& yieldLineChart() const { return chart_; }
  const std::shared_ptr<ui::ImageView>& securitiesRedDot() const { return accountDot_; }
  const std::shared_ptr<ui::ImageView>& broaderMarketBlueDot() const { return indexDot_; }
  const std::shared_ptr<ui::Label>& securitiesNameLabel() const { return accountName_; }
  const std::shared_ptr<ui::Label>& securitiesPercentageLabel() const { return accountPercentage_; }
  const std::shared_ptr<ui::Label>& broaderMarketNameLabel() const { return indexName_; }
  const std::shared_ptr<ui::Label>& broaderMarketPercentageLabel() const { return indexPercentage_; }
  const std::shared_ptr<ui::Label>& outperformMarketLabel() const { return outperform_; }
  const std::shared_ptr<ui::Label>& outperformMarketPercentageLabel() const { return outperformPercentage_; }

 private:
  void showChartViewDateIndex(int64_t dateIndex);

  std::vector<std::string> xAxis_, pointDates_;
  std::vector<std::vector<std::string>> series_ = {{}, {}};
  std::shared_ptr<WTYieldLineChart> chart_;
  std::shared_ptr<ui::ImageView> accountDot_, indexDot_;
  std::shared_ptr<ui::Label> accountName_, accountPercentage_, indexName_, indexPercentage_, outperform_,
      outperformPercentage_;
};

// One ranking of the stock section: row i at startPoint.y + i × (ySpace + barHeight) holds the
// rank badge (barHeight square), the name over the code, a bar of the amount scaled so that
// maxValue fills barMaxWidth (the width right of the texts, less 8), and the amount ("+12" for
// 12.00), inside the bar's right end when the bar is wider than the text, else just right of it.
// The names draw at 13 points and the codes at 11 so that both fit their halves of the row.
class WTProfitLossRankingBarView : public ui::View {
  FND_CLASS(WTProfitLossRankingBarView)

 public:
  WTProfitLossRankingBarView(const gfx::Rect& frame, gfx::Point startPoint, std::vector<std::string> textValues,
                             std::vector<std::string> textOneValues, std::vector<std::string> textTwoValues,
                             std::vector<gfx::Image> miniImage, gfx::Color textColor, gfx::Color numColor,
                             gfx::Color barViewColor, double ySpace, double barHeight, double maxValue);
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;
  // The bar width of row i.
  double barWidth(size_t i) const;
  double barLeft() const { return startPoint_.x + barHeight_ + 8 + 78; }
  double barMaxWidth() const { return bounds().size.width - barLeft() - 8; }
  double maxValue() const { return maxValue_; }
  const std::vector<std::string>& addTextValues() const { return addTextValues_; }
  const std::vector<std::shared_ptr<ui::ImageView>>& badgeViews() const { return badgeViews_; }
  const std::vector<std::shared_ptr<ui::Label>>& amountLabels() const { return amountLabels_; }

 private:
  double rowTop(size_t i) const { return startPoint_.y + static_cast<double>(i) * (ySpace_ + barHeight_); }

  std::vector<std::string> textValues_, addTextValues_;
  std::vector<double> textAbsoluteFloatValues_;
  gfx::Color barViewColor_;
  gfx::Point startPoint_;
  double ySpace_ = 10, barHeight_ = 30, maxValue_ = 0;
  std::vector<std::shared_ptr<ui::ImageView>> badgeViews_;
  std::vector<std::shared_ptr<ui::Label>> amountLabels_;
};

// The winners and losers of the asset analysis (three each) and the row to every position's
// profit and loss. A tap on "全部持仓盈亏情况" pushes the profit-and-loss list onto the current
// tab's navigation controller; the switch calls the page's profitLossTypesSegmentSeletedAction
// with the kind chosen.
class StocksProfitLossView : public WTAccountAssetAnalysisView {
  FND_CLASS(StocksProfitLossView)

 public:
  static constexpr const char* kImagesFolder = "AccountAnalysis/";

  explicit StocksProfitLossView(const gfx::Rect& frame);
  void refreshRiseFallRankingData(const fnd::Value& records, int64_t dateIndex);
  void showBarChartView(const std::vector<fnd::Value>& profitDataArray, const std::vector<fnd::Value>& lossDataArray,
                        double maxValue, int64_t dateIndex);
  void segmentAction();
  void goToAllallPositionAction();
  const std::shared_ptr<ui::SegmentedControl>& segmentControl() const { return segment_; }
  void setProfitLossTypesSegmentSeletedAction(std::function<void(int64_t)> action) { action_ = std::move(action); }
  const std::shared_ptr<ui::Button>& allPositionControl() const { return allPosition_; }
  const std::shared_ptr<ui::ImageView>& allPositionArrow() const { return arrow_; }
  const std::shared_ptr<WTProfitLossRankingBarView>& profitBarChartView() const { return profitBars_; }
  const std::shared_ptr<WTProfitLossRankingBarView>& lossBarChartView() const { return lossBars_; }
  const std::shared_ptr<ui::Label>& noProfitStockLabel() const { return noProfit_; }
  const std::shared_ptr<ui::Label>& noLossStockLabel() const { return noLoss_; }
  const std::vector<fnd::Value>& profitDataArray() const { return profitDataArray_; }
  const std::vector<fnd::Value>& lossDataArray() const { return lossDataArray_; }

 private:
  std::shared_ptr<ui::SegmentedControl> segment_;
  std::shared_ptr<ui::Label> profitLabel_, lossLabel_, noProfit_, noLoss_;
  std::shared_ptr<ui::Button> allPosition_;
  std::shared_ptr<ui::ImageView> arrow_;
  std::shared_ptr<WTProfitLossRankingBarView> profitBars_, lossBars_;
  std::vector<fnd::Value> profitDataArray_, lossDataArray_;
  std::function<void(int64_t)> action_;
};

class WTAccountAssetAnalysisController : public WTAccountAnalysisBaseController, public ui::ScrollViewDelegate {
  FND_CLASS(WTAccountAssetAnalysisController)

 public:
  static constexpr double kAlignmentRetrySeconds = 7.0;
  // The scroll view slides back over the banner once the alignment is shown.
  static constexpr double kBannerSlideSeconds = 1.0;

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;

  void customSegmentAction(int64_t index);
  void requestTrackDataAlignmentStatus();
  void requestDataAlignment();
  void requestYieldData();
  std::string getDateFromeYieldDataCurveDate(int64_t index);
  // The two lists of a period, dates "yyyyMMdd" (start 0 and count 0: the whole period).
  void requestYieldDataCurve(int32_t start, int32_t reqNum, const std::string& beginDate, const std::string& endDate);
  void requestIntervalNumberSharesProfitAndLossList(int32_t start, int32_t reqNum, const std::string& beginDate,
                                                    const std::string& endDate);
  std::shared_ptr<ui::View> refreshTitleView() const;

  void setChangeTitleView(std::function<void(std::shared_ptr<ui::View>)> change) { changeTitleView_ = std::move(change); }
  int64_t seletedDateRangeIndex() const { return rangeIndex_; }
  const std::string& beginDate() const { return beginDate_; }
  const std::string& endDate() const { return endDate_; }
  bool isFirstInto() const { return isFirstInto_; }
  const std::shared_ptr<CustomSegmentControl>& segmentView() const { return segmentView_; }
  const std::shared_ptr<WTAccountAssetAnalysisAlignView>& alignStatusView() const { return alignView_; }
  const std::shared_ptr<ui::ScrollView>& mScrollView() const { return scrollView_; }
  const std::shared_ptr<WTAssetAnalysisTableHeadView>& tableHeadView() const { return headView_; }
  const std::shared_ptr<YieldCurveView>& yieldCurveView() const { return curveView_; }
  const std::shared_ptr<StocksProfitLossView>& stocksProfitLossView() const { return stocksView_; }

 private:
  void finishBanner(bool result, const std::string& text);
  void showBannerRetry(std::function<void(WTAccountAssetAnalysisController&)> again);
  void layOutStocks();

  int64_t rangeIndex_ = 0;
  std::string beginDate_, endDate_, alignmentTime_;
  bool isFirstInto_ = true;
  uint64_t alignmentGeneration_ = 0;
  std::function<void(std::shared_ptr<ui::View>)> changeTitleView_;
  std::shared_ptr<CustomSegmentControl> segmentView_;
  std::shared_ptr<WTAccountAssetAnalysisAlignView> alignView_;
  std::shared_ptr<ui::ScrollView> scrollView_;
  std::shared_ptr<WTAssetAnalysisTableHeadView> headView_;
  std::shared_ptr<YieldCurveView> curveView_;
  std::shared_ptr<StocksProfitLossView> stocksView_;
};

// The account analysis's tab container: one child page at a time in its body, chosen by a
// CMCommonTabBar of 49 points (one item per icon, each view width / itemCount wide, a red point
// for a tab whose red-point type is not 0). The bar is built but not put in the view: a page
// that wants it places it (updateLayout brings it to the front of the visible child's view).
// A press on the tab on show asks the visible page to refresh ({"key":
// "commonTabBarCtrlDidReSelectedCurrentIndex:"}); another tab tells the page being left (when it
// is a navigation controller, its visible page: {"switchIndex":
// "commonTabBarCtrlSwitchSelectedAtIndex:"}) and swaps the body's page.
class WTAccountAnalysisTabBarController : public WTAccountAnalysisBaseController,
                                          public CMCommonTabBarContainer,
                                          public CMCommonTabBarDelegate {
  FND_CLASS(WTAccountAnalysisTabBarController)

 public:
  static constexpr double kTabBarHeight = 49;

  void loadUIData() override;
  void updateLayout() override;
  void didReceiveMemoryWarning() override {}

  void commonTabBar(CMCommonTabBar& bar, uint64_t tabItemDidSelectedWithIndex) override;
  void commonTabBarViewCtrl(const ui::ViewControllerPtr& oldVC, const ui::ViewControllerPtr& toVC) override;

  // The entry of the selected tab's visible page (the rest: CMCommonTabBarContainer).
  ui::ViewControllerPtr currentVisibleViewControler() const;
};

// "资产分析": the container with its one tab, the asset analysis page, shown without the bar.
class WTAccountAnalysisRootController : public WTAccountAnalysisTabBarController {
  FND_CLASS(WTAccountAnalysisRootController)

 public:
  // The tab pages, by class name.
  static const std::vector<std::string>& tabPageClassNames();

  ~WTAccountAnalysisRootController() override;
  void initExtendedData() override;
  void loadUIData() override;
  // Drops the tab pages (they are made again with the view).
  void receiveLowMemoryWarning() override;
  std::shared_ptr<WTAccountAssetAnalysisController> assetAnslysisVC() const;
  // The entry at `index`, or the top page of it when it is a navigation controller.
  ui::ViewControllerPtr tabBarViewCtrlWithIndex(int32_t index) const;
  void processTradeNewStationNoServerToConnect(const fnd::Notification& notification);

 private:
  std::vector<ui::ViewControllerPtr> _loadTabBarViewCtrls();
};

// A row of the profit-and-loss list: four columns of a quarter of the cell's width each (they
// follow the cell's width): the name (1037) over the code (1036), the amount (3104), the
// transaction costs (1894) and the days held (9030). The amount and the costs are red when the
// amount is 0 or more, blue below 0; a missing field shows empty.
class AAProfitLossListCell : public ui::TableViewCell {
  FND_CLASS(AAProfitLossListCell)

 public:
  static constexpr const char* kReuseIdentifier = "cellID";

  AAProfitLossListCell();
  void fillCellSubViews(const fnd::Value& record);
  void layoutSubviews() override;
  const std::shared_ptr<ui::Label>& stockNameLabel() const { return stockNameLabel_; }
  const std::shared_ptr<ui::Label>& stockCodeLabel() const { return stockCodeLabel_; }
  const std::shared_ptr<ui::Label>& profitLossAmountLabel() const { return profitLossAmountLabel_; }
  const std::shared_ptr<ui::Label>& transactionCostsLabel() const { return transactionCostsLabel_; }
  const std::shared_ptr<ui::Label>& holdingDaysLabel() const { return holdingDaysLabel_; }

 private:
  std::shared_ptr<ui::Label> stockNameLabel_, stockCodeLabel_, profitLossAmountLabel_, transactionCostsLabel_,
      holdingDaysLabel_;
};

// Every stock's profit and loss of a period (18810), total ("总盈亏") or realised ("实现盈亏"),
// asked for on every appearance and on every change of kind or period (from the first of the
// period's first month to today). A failed request only logs: the rows shown stay. No rows show
// "trade_noRecord.png" over the empty table. The title view shows the period's dates.
class WTAAProfitLossListController : public WTAccountAnalysisBaseController,
                                     public ui::TableViewDataSource,
                                     public ui::TableViewDelegate {
  FND_CLASS(WTAAProfitLossListController)

 public:
  static constexpr const char* kTotalTips = "总盈亏:除实现盈亏外,仍持有的股票,因价格浮动所造成的未实现的盈亏";
  static constexpr const char* kRealisedTips = "实现盈亏:指已经卖出的股票,股票盈亏已经变成了现实现金层面的盈亏部分";
  static constexpr double kRowHeight = 50, kHeaderHeight = 30, kTableTop = 133;

  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void customSegmentAction(int64_t kind);
  void segmentAction(int64_t period);
  // Start and count of the rows; dates "yyyyMMdd". The kind is the kind control's.
  void requestIntervalNumberSharesProfitAndLossList(int32_t reqNo, int32_t reqNum, const std::string& beginDate,
                                                    const std::string& endDate);
  // Sets beginDate and endDate for the period and the title view; answers the begin as "yyyyMMdd".
  std::string getDateFromeYieldDataCurveDate(int64_t period);
  void refreshTitleView();

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return static_cast<int64_t>(rows_.count()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;
  bool canEditRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return false; }
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return kRowHeight; }
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override { return kHeaderHeight; }
  ui::ViewPtr viewForHeaderInSection(ui::TableView& table, int64_t section) override;
  void willDisplayCell(ui::TableView& table, ui::TableViewCell& cell, const ui::IndexPath& ip) override;

  const fnd::Value& mDataArray() const { return rows_; }
  const std::shared_ptr<ui::Label>& tipsLabel() const { return tipsLabel_; }
  const std::shared_ptr<CustomSegmentControl>& segmentView() const { return kindView_; }
  const std::shared_ptr<ui::SegmentedControl>& segmentedControl() const { return periodControl_; }
  const std::shared_ptr<ui::TableView>& mTableView() const { return mTableView_; }
  const std::shared_ptr<ui::ImageView>& noDataImageView() const { return noDataImageView_; }
  const std::string& beginDate() const { return beginDate_; }
  const std::string& endDate() const { return endDate_; }

 private:
  void requestList();

  fnd::Value rows_ = fnd::Value::array();
  std::string beginDate_, endDate_;
  std::shared_ptr<CustomSegmentControl> kindView_;
  std::shared_ptr<ui::SegmentedControl> periodControl_;
  std::shared_ptr<ui::Label> tipsLabel_;
  std::shared_ptr<ui::TableView> mTableView_;
  std::shared_ptr<ui::ImageView> noDataImageView_;
};

// Entry 30110 of the trade menus: opens the analysis at once over a secure station connection,
// else asks the connection to open it once it is secure. `menuUrl` is the entry's "url" as the
// menu shows it: the dispatch servers when the broker configuration of the login is not found.
void openAccountAnalysisFromMenu(const std::string& menuUrl);

// Registers the pages and installs what the station connection needs of them.
void registerAccountAnalysisPages(fnd::ClassRegistry& registry);

}  // namespace yrk
