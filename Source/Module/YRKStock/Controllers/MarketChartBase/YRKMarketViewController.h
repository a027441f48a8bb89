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

// The stock page configuration of a security kind (YRKIntrospectionManager makes it from the
// security's code, type and market): the tabs of the page's segment row, the layout of its price
// information, and what the time-share and K-line pages show.
class YRKIntrospectionModel : public fnd::Object {
  FND_CLASS(YRKIntrospectionModel)

 public:
  // --- What the stock page reads
  // Tab numbers of the segment row in display order, and their titles in the same order.
  const std::vector<int32_t>& segmentTypes() const { return segmentTypes_; }
  void setSegmentTypes(std::vector<int32_t> types) { segmentTypes_ = std::move(types); }
  const std::vector<std::string>& segmentTitles() const { return segmentTitles_; }
  void setSegmentTitles(std::vector<std::string> titles) { segmentTitles_ = std::move(titles); }

  bool disableAutoRefresh() const { return disableAutoRefresh_; }
  void setDisableAutoRefresh(bool on) { disableAutoRefresh_ = on; }

  // --- What the time-share page reads
  // 0 stocks and other securities, 1 indexes and sectors, 2 main indexes.
  int32_t minuteType() const { return minuteType_; }
  void setMinuteType(int32_t type) { minuteType_ = type; }
  // 0 none; 2 and more have the Level-2 minute studies.
  int32_t minuteLevel2Type() const { return minuteLevel2Type_; }
  void setMinuteLevel2Type(int32_t type) { minuteLevel2Type_ = type; }
  // 1 shows the volume tip over the lower pane.
  int32_t volumeType() const { return volumeType_; }
  void setVolumeType(int32_t type) { volumeType_ = type; }
  // 0 no right column, 1 the stock column (with quick trade).
  int32_t rightType() const { return rightType_; }
  void setRightType(int32_t type) { rightType_ = type; }
  // The class name of the right column (empty: none).
  const std::string& rightInfoClazz() const { return rightInfoClazz_; }
  void setRightInfoClazz(std::string clazz) { rightInfoClazz_ = std::move(clazz); }
  bool showCapital() const { return showCapital_; }
  void setShowCapital(bool on) { showCapital_ = on; }
  bool showRiseFall() const { return showRiseFall_; }
  void setShowRiseFall(bool on) { showRiseFall_ = on; }
  // "SH000001" and "SZ399001".
  bool isMainIndex() const { return isMainIndex_; }
  void setIsMainIndex(bool on) { isMainIndex_ = on; }
  // The detail data kind: 2 and 10 futures, 9 graded fund; 4 and 6 shown without decimals.
  int32_t infoType() const { return infoType_; }
  void setInfoType(int32_t type) { infoType_ = type; }
  // Level-2 data for the security (from the user's Level-2 rights).
  bool enableSuperPower() const { return enableSuperPower_; }
  void setEnableSuperPower(bool on) { enableSuperPower_ = on; }

  // --- What the K-line page reads
  // Width of the price labels.
  double klineAxisWidth() const { return klineAxisWidth_; }
  void setKlineAxisWidth(double width) { klineAxisWidth_ = width; }
  // Non-zero: a second volume pane, and the Level-2 area cannot be switched.
  int32_t klineTecType() const { return klineTecType_; }
  void setKlineTecType(int32_t type) { klineTecType_ = type; }
  // 0 no Level-2 area, 1 Level-2 studies, 2 the chosen indicator there (with the second volume pane).
  int32_t klineLevel2Type() const { return klineLevel2Type_; }
  void setKlineLevel2Type(int32_t type) { klineLevel2Type_ = type; }
  bool showExRight() const { return showExRight_; }
  void setShowExRight(bool on) { showExRight_ = on; }

 private:
  std::vector<int32_t> segmentTypes_;
  std::vector<std::string> segmentTitles_;
  bool disableAutoRefresh_ = false;
  int32_t minuteType_ = 0;
  int32_t minuteLevel2Type_ = 0;
  int32_t volumeType_ = 0;
  int32_t rightType_ = 0;
  std::string rightInfoClazz_;
  bool showCapital_ = false;
  bool showRiseFall_ = false;
  bool isMainIndex_ = false;
  int32_t infoType_ = 0;
  bool enableSuperPower_ = false;
  double klineAxisWidth_ = 45;
  int32_t klineTecType_ = 0;
  int32_t klineLevel2Type_ = 0;
  bool showExRight_ = false;
};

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

// User actions on a chart page.
class MarketPopoverViewDelegate {
 public:
  virtual ~MarketPopoverViewDelegate() = default;
  virtual void switchTrendType(const fnd::Value& /*type*/) {}
  virtual void showHorizon() {}
  virtual void expandMainCellWithHeight(double /*height*/) {}
  virtual std::shared_ptr<ui::View> cursorContainer() { return nullptr; }
  virtual std::shared_ptr<ui::View> marqueeView() { return nullptr; }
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
