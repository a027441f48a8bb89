#pragma once
// YRKLevel2ViewController: the Level-2 page of one security. The stock page's pop menu ("Level2")
// and the minute menu's "more" menu make it with the packets they hold (or none), set code and
// name, and push it.
//
// What it shows (loadUIData; W x H the page's view): the price strip (0, 0, W, 45); below it, in
// the content height C = H - status bar - 44 - 45, the queue grid CMLeve2View (0, 45, 0.62 W, C)
// and the ten-level book CMLevel2MinuteRightPanView beside it. The title view shows the name (or
// "--") over the code without its market letters (or "--" for a code shorter than 3). Back and
// search buttons; no menu button. The pop menu's market type follows the code's first two
// letters (marketTypeForCode).
//
// What it requests (refreshMarketData, at once on loading and then every 5 seconds, as one group
// with the empty key): 2939 while the static data is missing, then always 2940, 2204, 2915 and
// 2917 with the queue id of the last 2917 reply (0 at first).
//
// Replies (didReceiveData): 2939 becomes the static data (name, code, title); 2940 the dynamic
// data and a new price strip model; the book is built anew from every reply: asks ten to six of
// 2915, the five-level book of 2204, bids six to ten of 2915 (empty levels where a reply is
// missing or short, so the ten-level book never reads past a list); 2917 gives the next queue id
// and the queue, with bid one and ask one of 2204 as its level-one records.
//
// Timer: a 5-second timer on the main run loop that holds the page weakly. It runs while the
// page is shown, is suspended while another page covers it (refreshing at once when the page
// shows again) and is invalidated when the page leaves its navigation stack, whichever way it
// leaves (back button, a pop from elsewhere, the stack replaced) and when the page goes away.
//
// Menu and buttons: back, search and menu (the stock pop menu, CMPopTypeMenu, for the code's
// market and the page's security type). refreshCurrentData refreshes at once and restarts the
// period; the pop menu's "Level2" entry is taken (nothing happens); search closes the pop menu,
// counts operation 1214 and presents the search page; the menu handler counts 1215 and shows the
// menu (or only closes a shown one).
//
// Entry points for tests: titleView(), infoView(), level2View(), panView(), popMenu(),
// dataTimer(), queueId(). Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "CMLevel2QueueViews.h"
#include "CMMinuteRightPanView.h"
#include "Foundation/Timer.h"
#include "CMStockPriceInfoView.h"
#include "NewTitleView.h"
#include "CMPopTypeMenu.h"
#include "YRKMarketDataCenter.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"

namespace yrk {

class MRDPackageData2939;
class MRDPackageData2940;

class YRKLevel2ViewController : public YRKStockBaseViewController,
                                public CustomNavigationItemHandlers,
                                public YRKMarketDataCenterDelegate,
                                public CMPopTyepMenuDelegate {
  FND_CLASS(YRKLevel2ViewController)

 public:
  static constexpr double kRefreshInterval = 5.0;
  static constexpr double kPriceStripHeight = 45;
  static constexpr double kQueueWidthShare = 0.62;
  static constexpr int64_t kSearchOperation = 1214;
  static constexpr int64_t kMenuOperation = 1215;

  explicit YRKLevel2ViewController(std::shared_ptr<MRDPackageData2939> staticData = nullptr,
                                   std::shared_ptr<MRDPackageData2940> dynamicData = nullptr);
  ~YRKLevel2ViewController() override;

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewDidDisappear(bool animated) override;
  void receiveLowMemoryWarning() override;

  // The pop menu's market type of a code ("SH" 1, "SZ" 2 ... "NY" 18; 0 for none).
  static int32_t marketTypeForCode(const std::string& code);

  void refreshMarketData();
  void didReceiveData(const fnd::Value& cache, const std::string& requestKey) override;

  // --- Pop menu
  void refreshCurrentData() override;
  std::string getCodeString() override { return code_; }
  std::string getCodeName() override { return name_; }
  bool popMenuItemClick(int64_t index, const std::string& title) override;

  // --- Navigation items
  void handleNaviBack(const Sender& sender) override;
  void handleSearchBtnPressed(const Sender& sender) override;
  void handleMenuBtnPressed(const Sender& sender) override;

  // --- Fields
  const std::string& code() const { return code_; }
  void setCode(std::string code) { code_ = std::move(code); }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  int32_t stockType() const { return stockType_; }
  void setStockType(int32_t type) { stockType_ = type; }
  const std::shared_ptr<MRDPackageData2939>& staticData() const { return staticData_; }
  const std::shared_ptr<MRDPackageData2940>& dynamicData() const { return dynamicData_; }
  int32_t queueId() const { return queueId_; }
  const std::shared_ptr<YRKMarketDataCenter>& dataCenter() const { return dataCenter_; }
  const std::shared_ptr<fnd::Timer>& dataTimer() const { return dataTimer_; }
  const std::shared_ptr<CMPopTypeMenu>& popMenu() const { return popMenu_; }
  std::shared_ptr<NewTitleView> titleView() const { return titleView_.lock(); }
  std::shared_ptr<CMStockPriceInfoView> infoView() const { return infoView_.lock(); }
  std::shared_ptr<CMLeve2View> level2View() const { return level2View_.lock(); }
  std::shared_ptr<CMLevel2MinuteRightPanView> panView() const { return panView_.lock(); }

 private:
  void updateTitle();
  void restartRefresh();
  void endTimer();

  std::weak_ptr<NewTitleView> titleView_;
  std::weak_ptr<CMStockPriceInfoView> infoView_;
  std::weak_ptr<CMLeve2View> level2View_;
  std::weak_ptr<CMLevel2MinuteRightPanView> panView_;
  std::shared_ptr<fnd::Timer> dataTimer_;
  std::shared_ptr<YRKMarketDataCenter> dataCenter_;
  int32_t queueId_ = 0;
  std::shared_ptr<CMPopTypeMenu> popMenu_;
  int32_t stockType_ = 0;
  std::shared_ptr<MRDPackageData2939> staticData_;
  std::shared_ptr<MRDPackageData2940> dynamicData_;
  std::string code_;
  std::string name_;
  bool shownOnce_ = false;
};

}  // namespace yrk
