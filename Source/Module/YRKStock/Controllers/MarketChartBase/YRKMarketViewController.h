#pragma once
// YRKMarketViewController: the common base of the chart pages of one security (the time-share
// page and the K-line page derive from it; the stock page embeds them, shows and hides them as
// the user switches charts, and listens to them through three delegates).
//
// What the base holds: the security (code, kind, market), its static data (2939), dynamic quote
// (2940) and detail model, its own market request centre (the page is its delegate), a periodic
// data timer, the stock page configuration of the security kind, and the owner's delegates.
//
// Life cycle:
//   created (initExtendedData)  the request centre; the data timer scheduled on the main run
//                               loop with refreshTimeInterval() (5 s) and suspended at once
//   controllerDidShow           a timer of another period than refreshTimeInterval() is replaced;
//                               the timer is suspended when the configuration disables automatic
//                               refresh, else its countdown restarts (now + interval);
//                               refreshMarketData() runs once; the data observer gets the static
//                               data (receiveStaticData)
//   controllerDidHidden         the timer is suspended
//   controllerReleaseResources  the request centre cancels its pushes and drops its requests
//   onMemoryWarnning            the data is dropped and the view released; the platform's own
//                               memory warning does nothing here (the owner decides)
// The timer calls refreshMarketData() only between show and hide, on the main run loop, and is
// invalidated with the page.
//
// Hooks for the chart pages (empty here): refreshMarketData, networkErrAction (no-op for a chart
// page), initContentViewAtCell, resetViewWithStockType, resizeViewWithStockType,
// resetDatasWithStockType, didReceiveData, receiveDataError.
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Timer.h"
#include "Foundation/Value.h"
#include "Graphics/Geometry.h"
#include "YRKIntrospectionModel.h"
#include "YRKMarketDataCenter.h"
#include "YRKStockBaseViewController.h"

namespace ui {
class View;
}

namespace yrk {

class MRDPackageData2939;
class MRDPackageData2940;
class YRKDrawingStockDetailModel;
class YRKDrawingMinuteFloatPanelModel;
class YRKDrawingKLineFloatPanelModel;
class YRKMarketViewController;

// Cursor moves of the charts.
class CMCursorDelegate {
 public:
  virtual ~CMCursorDelegate() = default;
  virtual void marketControllerCurrentPointWithMinuteData(YRKMarketViewController& /*page*/,
                                                          const std::shared_ptr<YRKDrawingMinuteFloatPanelModel>&) {}
  virtual void marketControllerCurrentPointWithKLineData(YRKMarketViewController& /*page*/,
                                                         const std::shared_ptr<YRKDrawingKLineFloatPanelModel>&) {}
  virtual void marketControllerHideCursor(YRKMarketViewController& /*page*/) {}
};

// Data the chart pages receive.
class MarketDataReceiveDelegate {
 public:
  virtual ~MarketDataReceiveDelegate() = default;
  virtual bool receiveStaticData(const std::shared_ptr<MRDPackageData2939>& /*staticData*/,
                                 YRKMarketViewController& /*page*/) {
    return false;
  }
  virtual void receiveDetailModel(const std::shared_ptr<YRKDrawingStockDetailModel>&, YRKMarketViewController&) {}
  virtual void receivePushPrice(float /*price*/, YRKMarketViewController& /*page*/) {}
  virtual bool isDisplaying() { return false; }
  virtual void fireDataRequest() {}
};

// The host's index marquee: the chart pages hand it the pushed price of the security it shows,
// so its quote does not wait for its own refresh.
class YRKMarqueePriceSync {
 public:
  virtual ~YRKMarqueePriceSync() = default;
  virtual bool needSynchron(const std::string& code) const = 0;
  // `price` as pushed: the integer price of the security's decimals.
  virtual void synchronPrice(int64_t price, const std::string& code) = 0;
};

// User actions on a chart page.
class MarketPopoverViewDelegate {
 public:
  virtual ~MarketPopoverViewDelegate() = default;
  virtual void switchTrendType(const fnd::Value& /*type*/) {}
  virtual void showHorizon() {}
  virtual void expandMainCellWithHeight(double /*height*/) {}
  virtual std::shared_ptr<ui::View> cursorContainer() { return nullptr; }
  virtual std::shared_ptr<YRKMarqueePriceSync> marqueeView() { return nullptr; }
};

// What the owner tells a chart page.
class YRKMarketControlProtocol {
 public:
  virtual ~YRKMarketControlProtocol() = default;
  virtual void controllerDidHidden() = 0;
  virtual void controllerDidShow() = 0;
  virtual void controllerReleaseResources() = 0;
};

class YRKMarketViewController : public YRKStockBaseViewController,
                                public YRKMarketControlProtocol,
                                public YRKMarketDataCenterDelegate {
  FND_CLASS(YRKMarketViewController)

 public:
  static constexpr double kDefaultRefreshTimeInterval = 5.0;
  static constexpr uint64_t kBackgroundColorID = 420;

  YRKMarketViewController();
  ~YRKMarketViewController() override;

  void initExtendedData() override;
  void loadUIData() override;
  void vcMsgThemeChange(const fnd::Notification& notification) override;
  // A chart page ignores the platform's memory warning; its owner calls onMemoryWarnning.
  void didReceiveMemoryWarning() override {}

  // ---- the base's own operations ----
  // The data timer's period in seconds.
  virtual double refreshTimeInterval() const { return kDefaultRefreshTimeInterval; }
  // Forgets the data and stores the code (kind and market are set by the owner's fields).
  virtual void resetWithCode(const std::string& code, int32_t stockType, int32_t marketType);
  virtual void cleanData();
  // With a code: resizeViewWithStockType then resetDatasWithStockType with the stored kind and
  // market; without one nothing.
  virtual void updateView();
  virtual void refresh() { refreshMarketData(); }
  virtual void endTimer();
  virtual void onMemoryWarnning();

  void controllerDidShow() override;
  void controllerDidHidden() override;
  void controllerReleaseResources() override;

  // ---- hooks for the chart pages ----
  virtual void refreshMarketData() {}
  void networkErrAction(const fnd::Notification&) override {}
  virtual void initContentViewAtCell(const std::shared_ptr<ui::View>& /*cell*/) {}
  virtual void resetViewWithStockType(int32_t /*stockType*/, int32_t /*marketType*/) {}
  virtual void resizeViewWithStockType(int32_t /*stockType*/, int32_t /*marketType*/) {}
  virtual void resetDatasWithStockType(int32_t /*stockType*/, int32_t /*marketType*/) {}
  void didReceiveData(const fnd::Value& /*cache*/, const std::string& /*requestKey*/) override {}
  void receiveDataError(const fnd::Value& /*error*/) override {}

  // ---- fields ----
  const std::shared_ptr<YRKMarketDataCenter>& dataCenter() const { return dataCenter_; }
  const std::shared_ptr<fnd::Timer>& dataTimer() const { return dataTimer_; }
  const std::string& code() const { return code_; }
  void setCode(std::string code) { code_ = std::move(code); }
  int32_t stockType() const { return stockType_; }
  void setStockType(int32_t type) { stockType_ = type; }
  int32_t marketType() const { return marketType_; }
  void setMarketType(int32_t type) { marketType_ = type; }
  const std::shared_ptr<MRDPackageData2939>& staticData() const { return staticData_; }
  void setStaticData(std::shared_ptr<MRDPackageData2939> data) { staticData_ = std::move(data); }
  const std::shared_ptr<MRDPackageData2940>& dynamicData() const { return dynamicData_; }
  void setDynamicData(std::shared_ptr<MRDPackageData2940> data) { dynamicData_ = std::move(data); }
  const std::shared_ptr<YRKDrawingStockDetailModel>& detailModel() const { return detailModel_; }
  void setDetailModel(std::shared_ptr<YRKDrawingStockDetailModel> model) { detailModel_ = std::move(model); }
  const std::shared_ptr<YRKIntrospectionModel>& trendConfig() const { return trendConfig_; }
  void setTrendConfig(std::shared_ptr<YRKIntrospectionModel> config) { trendConfig_ = std::move(config); }
  bool isHorizon() const { return horizon_; }
  void setHorizon(bool on) { horizon_ = on; }
  bool needTotalRequest() const { return needTotalRequest_; }
  void setNeedTotalRequest(bool on) { needTotalRequest_ = on; }

  std::shared_ptr<CMCursorDelegate> cursorDelegate() const { return cursorDelegate_.lock(); }
  void setCursorDelegate(const std::shared_ptr<CMCursorDelegate>& d) { cursorDelegate_ = d; }
  std::shared_ptr<MarketDataReceiveDelegate> dataObserver() const { return dataObserver_.lock(); }
  void setDataObserver(const std::shared_ptr<MarketDataReceiveDelegate>& d) { dataObserver_ = d; }
  std::shared_ptr<MarketPopoverViewDelegate> popoverDelegate() const { return popoverDelegate_.lock(); }
  void setPopoverDelegate(const std::shared_ptr<MarketPopoverViewDelegate>& d) { popoverDelegate_ = d; }
  // Hands a pushed price of the page's security to the host's marquee when it shows that code.
  void synchronMarqueePrice(int64_t rawPrice);

  gfx::Rect headerRect, mainRect, tecRect, level2Rect;
  double axisLabelWidth = 0;

 private:
  void scheduleDataTimer();

  std::shared_ptr<YRKMarketDataCenter> dataCenter_;
  std::shared_ptr<fnd::Timer> dataTimer_;
  std::string code_;
  int32_t stockType_ = 0;
  int32_t marketType_ = 0;
  std::shared_ptr<MRDPackageData2939> staticData_;
  std::shared_ptr<MRDPackageData2940> dynamicData_;
  std::shared_ptr<YRKDrawingStockDetailModel> detailModel_;
  std::shared_ptr<YRKIntrospectionModel> trendConfig_;
  bool horizon_ = false;
  bool needTotalRequest_ = false;
  std::weak_ptr<CMCursorDelegate> cursorDelegate_;
  std::weak_ptr<MarketDataReceiveDelegate> dataObserver_;
  std::weak_ptr<MarketPopoverViewDelegate> popoverDelegate_;
};

}  // namespace yrk
