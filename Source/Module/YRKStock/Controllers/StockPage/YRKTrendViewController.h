#pragma once
// YRKTrendViewController: one page of the stock page container, showing one security.
//
// What it shows, top to bottom: the price row (price, change and change ratio against the last
// close, "--" before the first quote), the tab row ("分时" / "K线"; more tabs come with the
// security's page configuration), and under it the minute chart page or the K-line page of the
// security. Its title view (name and brief code, price and change below) goes into the
// container's title container.
//
// Data: the page owns its two chart pages and is their data observer, cursor delegate and
// popover delegate; they request everything. Static data gives the name (and a security type
// that differs from the entry's makes the container rebuild the page); detail models and pushed
// prices fill the price row and the title. Only the page the container calls current runs a
// chart: showTrend starts the chart of the selected tab, hideTrend stops and releases both.
//
// Reset (resetWithItem): the same code without force keeps the page as it is; otherwise the page
// takes the entry, its configuration, resets both charts and rebuilds the tab row (force keeps the
// tab, a new security starts on the minute tab). A tab that the configuration does not have falls
// back to the minute tab.
//
// For the ui::test driver: the tab row (identifier "trend-segment"), the price row
// ("trend-price"), the chart pages through minuteController() / klineController().
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "YRKKLineViewController.h"
#include "YRKMarketViewController.h"
#include "YRKMinuteViewController.h"
#include "YRKStockBaseViewController.h"
#include "YRKStockModel.h"

namespace ui {
class AlertView;
class Label;
}

namespace yrk {

class CMSegmentControl;
class MRDPackageData2939;
class YRKDrawingStockDetailModel;
class YRKTrendViewController;

// Segment types of the stock page's tabs.
enum YRKSegmentType : int32_t {
  kSegmentMinute = 1,
  kSegmentKLine = 2,
  kSegmentF10 = 3,
  kSegmentStockBar = 4,
  kSegmentNews = 5,
  kSegmentNotice = 6,
  kSegmentCapital = 7,
  kSegmentDragonTiger = 8,
  kSegmentMore = 9,
};

// What the page tells its container.
class YRKTrendDelegate {
 public:
  virtual ~YRKTrendDelegate() = default;
  virtual void receiveStaticData(const std::shared_ptr<MRDPackageData2939>& /*staticData*/) {}
  virtual void updateViewWhenStockTypeError(int32_t /*stockType*/, int32_t /*marketType*/) {}
  virtual void trendSelectSegmentType(YRKTrendViewController& /*page*/, int32_t /*type*/) {}
};

// The page configuration of a security with the tabs it has. The chart fields are the record the
// chart pages read; the tabs come with it.
struct YRKTrendPageConfig {
  std::shared_ptr<YRKIntrospectionModel> model;
  std::vector<std::string> segmentTitles;
  std::vector<int32_t> segmentTypes;
};

// The configuration by code, stock type and market type. The built-in one gives the chart tabs
// and the chart fields of stocks, indexes and other securities; the page configuration of the
// stock extensions replaces it through setConfigProvider.
using YRKTrendConfigProvider = std::function<YRKTrendPageConfig(const std::string& code, int32_t stockType,
                                                                int32_t marketType)>;
YRKTrendPageConfig defaultTrendPageConfig(const std::string& code, int32_t stockType, int32_t marketType);

// The title of a page in the navigation bar: name and brief code, price and change below.
class YRKTrendTitleView : public ui::View {
  FND_CLASS(YRKTrendTitleView)

 public:
  explicit YRKTrendTitleView(const gfx::Rect& frame = {0, 0, 160, 44});
  void setTitleText(const std::string& name, const std::string& code);
  // "--" without a price; the colour follows the price against the last close.
  void setPrice(float price, float lastClose, int32_t precision);
  std::string titleText() const;
  std::string priceText() const;
  void updateTheme();

 private:
  std::shared_ptr<ui::Label> title_, price_;
};

class YRKTrendViewController : public YRKStockBaseViewController,
                               public MarketDataReceiveDelegate,
                               public CMCursorDelegate,
                               public MarketPopoverViewDelegate {
  FND_CLASS(YRKTrendViewController)

 public:
  static constexpr double kPriceRowHeight = 70;
  static constexpr double kSegmentHeight = 29;

  static void setConfigProvider(YRKTrendConfigProvider provider);

  // The Hong Kong quote notice, shown once per installation at the first Hong Kong page.
  static constexpr char kHKNoticeKey[] = "HKTStockPopPromt";
  static constexpr char kHKNoticeMessage[] =
      "您目前查看的是港股 BMP 行情，根据港交所规定，查看 BMP 港股实时行情需要手动刷新。\n投资者忠告讯息：港股 BMP "
      "行情仅提供基本市场报价，投资者应考虑是否需要更详细的市场数据信息以协助投资决策。\n免责声明：上海云澄股份有限公司、"
      "香港交易所资讯服务有限公司、其控股公司及 / "
      "或该等控股公司的任何附属公司均竭力确保所提供资讯的准确和可靠度，但不能保证其绝对准确和可靠，且亦不会承担因任何不准确或遗"
      "漏而引起的任何损失或损害的责任（不管是否侵权法下的责任或合约责任又或其他责任）";

  ~YRKTrendViewController() override;

  void initExtendedData() override;
  void loadUIData() override;
  void vcMsgThemeChange(const fnd::Notification& notification) override;
  void didReceiveMemoryWarning() override {}
  void networkErrAction(const fnd::Notification& notification) override;

  // --- For the container
  void resetWithItem(const std::shared_ptr<YRKStockModel>& item, bool force);
  void setSegmentType(int32_t type);
  // The chart of the selected tab starts; a Hong Kong security shows the BMP notice (once).
  void showTrend();
  void showHKAlertInfo();
  const std::shared_ptr<ui::AlertView>& hkAlert() const { return hkAlert_; }
  void hideTrend();
  void fireEvents();
  void onRefresh();
  void onBack();
  void onMemoryWarnning();
  bool isCurrentGYH() const { return segmentType_ == kSegmentStockBar; }
  bool isDisplaying() override { return isDisplaying_; }
  void setIsDisplaying(bool on) { isDisplaying_ = on; }
  bool isRotation() const { return isRotation_; }
  void clearStockItem() { stockItem_.reset(); code_.clear(); }
  void setTrendDelegate(const std::shared_ptr<YRKTrendDelegate>& d) { trendDelegate_ = d; }
  const std::shared_ptr<YRKTrendTitleView>& titleView();

  // --- Chart pages' data (MarketDataReceiveDelegate)
  bool receiveStaticData(const std::shared_ptr<MRDPackageData2939>& staticData, YRKMarketViewController& from) override;
  void receiveDetailModel(const std::shared_ptr<YRKDrawingStockDetailModel>& model, YRKMarketViewController& from) override;
  void receivePushPrice(float price, YRKMarketViewController& from) override;
  void fireDataRequest() override {}
  // --- MarketPopoverViewDelegate
  void switchTrendType(const fnd::Value& type) override;
  void expandMainCellWithHeight(double height) override;
  std::shared_ptr<ui::View> cursorContainer() override;

  void segmentActionAtIndex(int64_t index, int32_t type, int state);

  // --- Fields
  const std::shared_ptr<YRKStockModel>& stockItem() const { return stockItem_; }
  const std::string& code() const { return code_; }
  int32_t segmentType() const { return segmentType_; }
  const std::shared_ptr<MRDPackageData2939>& staticData() const { return staticData_; }
  const std::shared_ptr<YRKDrawingStockDetailModel>& detailModel() const { return detailModel_; }
  const YRKTrendPageConfig& trendConfig() const { return trendConfig_; }
  const std::shared_ptr<YRKMinuteViewController>& minuteController() const { return minuteController_; }
  const std::shared_ptr<YRKKLineViewController>& klineController() const { return klineController_; }
  const std::shared_ptr<CMSegmentControl>& segmentView() const { return segmentView_; }
  double expandHeight() const { return expandHeight_; }
  const std::shared_ptr<ui::View>& priceInfoView() const { return priceRow_; }
  // The price row's text: price, change, change ratio.
  std::string priceRowText() const;
  // How many times the page was rebuilt for a security (tests watch that a swipe rebuilds only
  // the page that got another entry).
  int64_t resetCount() const { return resetCount_; }

 private:
  void ensureViews();
  void layoutCharts();
  void updateSegment();
  void showChart(int32_t type);
  void updatePriceRow();
  YRKMarketViewController& chartOfSegment();

  std::shared_ptr<YRKStockModel> stockItem_;
  std::string code_;
  int32_t segmentType_ = kSegmentMinute;
  bool isDisplaying_ = false;
  bool isRotation_ = true;
  double expandHeight_ = 0;
  int64_t resetCount_ = 0;
  std::shared_ptr<MRDPackageData2939> staticData_;
  std::shared_ptr<YRKDrawingStockDetailModel> detailModel_;
  YRKTrendPageConfig trendConfig_;
  std::weak_ptr<YRKTrendDelegate> trendDelegate_;
  std::shared_ptr<YRKMinuteViewController> minuteController_;
  std::shared_ptr<YRKKLineViewController> klineController_;
  std::shared_ptr<YRKTrendTitleView> titleView_;
  std::shared_ptr<CMSegmentControl> segmentView_;
  std::shared_ptr<ui::View> priceRow_, chartCell_, cursorLayer_;
  std::shared_ptr<ui::Label> priceLabel_, changeLabel_;
  std::shared_ptr<ui::AlertView> hkAlert_;
};

}  // namespace yrk
