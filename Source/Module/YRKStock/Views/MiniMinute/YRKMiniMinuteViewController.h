#pragma once
// YRKMiniMinuteViewController: a compact time-share page that other pages embed (the index marquee
// shows it for its selected index). It draws the day's minute chart of one security
// (CMMinMinuteView) with a 118-point quote column on the right (CMMinRightView), refreshes itself
// on a timer, keeps its host's price in step and opens the stock page on a tap.
//
// The host, in this order: create<>(), setRegion (the view's frame in the host, before the view
// loads), setSynchronNewPrice, adds view(); then per security resetWithCode, and resumeLoadData /
// endLoadData as the chart is shown and hidden; synchronNewPrice(price, lastclose) when the host
// learns a new price of the shown security (the quote column shows it at once).
//
// Requests (one group per refresh, through its own YRKMarketDataCenter; nothing without a code):
// 2939 while no static data is held, 2940, and 2942 from minuteEndPos (0 when the next refresh
// asks the whole day: after a reset or a memory warning). Replies (didReceiveData):
//   2939  of another code: the rest of the group is ignored; else kept, its decimals the context's
//         precision
//   2940  kept (needTotalRequest off); the quote column's model from 2939 + 2940; the host's
//         synchronNewPrice callback hears the raw new price, the raw previous close and the code
//   2942  a position below minuteEndPos clears the held minutes (a new day); minuteEndPos = its
//         position; a reply asked from 0 sets the chart's slot count (totalNum); the minute
//         model merges the reply into the held minutes (a reply asked from 0 starts afresh), its
//         range the day's high and low; the chart shows it
// and the chart repaints. An empty group and an error are ignored. Positions 1 and 2 are taken as
// they come (unlike the full minute page).
//
// Timer: repeating at the user's minute refresh rate (YRKAppContext, 15 s by default), suspended
// at creation; resumeLoadData fires it at once and then periodically, endLoadData and a reset
// suspend it (a reset resumes it again, which fires the first refresh of the new security).
//
// Layout (region w x h): chart (0, 0, w - 118, h) with the main pane at (1, 1, w - 120, 0.7h - 5)
// and the lower pane at (1, 0.7h, w - 120, 0.3h), no Level-2 pane, no axis labels; quote column
// (w - 118, 0, 118, h); over both, from y 30 down, a plain button whose tap opens the stock page
// on its minute chart (source 6) for this security. Background theme colour 425.
//
// Theme change: background again, chart colours, column repaint. Memory warning: the whole day
// is asked again at the next refresh; minutes, chart, dynamic data and column are cleared.
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CMMarketView.h"
#include "Foundation/Timer.h"
#include "UIKit/Button.h"
#include "YRKDataProviderContext.h"
#include "YRKDrawingItemModel.h"
#include "YRKMarketDataCenter.h"
#include "YRKStockBaseViewController.h"

namespace yrk {

class CMMinMinuteView;
class CMMinRightView;
class MRDPackageData2939;
class MRDPackageData2940;

class YRKMiniMinuteViewController : public YRKStockBaseViewController,
                                    public CMMarketViewDelegate,
                                    public YRKMarketDataCenterDelegate {
  FND_CLASS(YRKMiniMinuteViewController)

 public:
  // Raw new price, raw previous close (units of 10^-decimal), code.
  using SynchronNewPrice = std::function<void(int64_t price, int64_t lastClose, const std::string& code)>;

  static constexpr double kRightWidth = 118;
  static constexpr double kTapTop = 30;
  static constexpr uint64_t kColorIDBackground = 425;
  static constexpr int32_t kTrendSource = 6;

  YRKMiniMinuteViewController();
  ~YRKMiniMinuteViewController() override;

  void initExtendedData() override;
  void loadUIData() override;
  void vcMsgThemeChange(const fnd::Notification& notification) override;
  void didReceiveMemoryWarning() override;

  // --- What the host calls
  void resetWithCode(const std::string& code, int32_t stockType, int32_t marketType);
  void resumeLoadData();
  void endLoadData();
  void synchronNewPrice(double price, float lastclose);
  const SynchronNewPrice& synchronNewPriceCallback() const { return synchronNewPrice_; }
  void setSynchronNewPrice(SynchronNewPrice callback) { synchronNewPrice_ = std::move(callback); }
  const gfx::Rect& region() const { return region_; }
  void setRegion(const gfx::Rect& region) { region_ = region; }

  // --- Refresh and replies
  void refreshMarketData();
  void didReceiveData(const fnd::Value& cache, const std::string& requestKey) override;
  void receiveDataError(const fnd::Value&) override {}
  // Forgets the minutes and asks the whole day at the next refresh (the memory warning's work).
  void onMemoryWarnning();
  // Opens the stock page on its minute chart for this security.
  void tapAction();

  // --- The chart's questions
  double widthForAxisText(CMMarketView& view) override;
  gfx::Rect rectForMainDraw(CMMarketView& view) override;
  gfx::Rect rectForTecDraw(CMMarketView& view) override;
  gfx::Rect rectForLevel2Draw(CMMarketView& view) override;

  // --- Fields
  const std::string& code() const { return code_; }
  const std::shared_ptr<MRDPackageData2939>& staticData() const { return staticData_; }
  const std::shared_ptr<MRDPackageData2940>& dynamicData() const { return dynamicData_; }
  const std::vector<YRKDrawingItemModelPtr>& datas() const { return datas_; }
  bool needTotalRequest() const { return needTotalRequest_; }
  int32_t minuteEndPos() const { return minuteEndPos_; }
  const std::shared_ptr<CMMinMinuteView>& minView() const { return minView_; }
  const std::shared_ptr<CMMinRightView>& rightView() const { return rightView_; }
  const std::shared_ptr<ui::Button>& tapButton() const { return tapButton_; }
  const std::shared_ptr<YRKMarketDataCenter>& dataCenter() const { return dataCenter_; }
  const std::shared_ptr<fnd::Timer>& dataTimer() const { return dataTimer_; }
  const std::shared_ptr<YRKDataProviderContext>& context() const { return context_; }

 private:
  void applyBackground();

  gfx::Rect region_;
  std::string code_;
  std::shared_ptr<MRDPackageData2939> staticData_;
  std::shared_ptr<MRDPackageData2940> dynamicData_;
  std::vector<YRKDrawingItemModelPtr> datas_;
  bool needTotalRequest_ = true;
  int32_t minuteEndPos_ = 0;
  SynchronNewPrice synchronNewPrice_;
  std::shared_ptr<CMMinMinuteView> minView_;
  std::shared_ptr<CMMinRightView> rightView_;
  std::shared_ptr<ui::Button> tapButton_;
  std::shared_ptr<YRKMarketDataCenter> dataCenter_;
  std::shared_ptr<fnd::Timer> dataTimer_;
  std::shared_ptr<YRKDataProviderContext> context_;
};

}  // namespace yrk
