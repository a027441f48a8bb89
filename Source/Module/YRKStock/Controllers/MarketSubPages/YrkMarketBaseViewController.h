#pragma once
// The market sub-pages: one market overview as a full page of its own (navigation bar with the
// back, search and refresh buttons; no tab bar, no index marquee), kept fresh by the page.
//
//   class                          title   hosted view          timer  loader
//   YrkMarketBaseViewController    "行情"   none                 yes    none
//   YrkMarketHKViewController      "港股"   HKStockListView      no     processRefreshHK
//   YrkMarketUSAViewController     "美股"   USAStockListView     yes    processRefreshUSA
//   YrkMarketIndexViewController   "股指"   StockIndexListView   yes    processRefreshStockIndexs
//
// The hosted view fills the page's view and has no owning page (a pull on it asks nothing).
//
// Refresh (processRefreshMarket: re-arms the timer to one full period from now, then the page's
// loader sends its groups through the market list request centre):
//   - on every appearance; the timer (period "KeyForStockListRefreshRate", 15 s when unset) is
//     made on the first appearance of a page that wants one, kept while the period stays and
//     replaced when the setting changed; it is suspended while the page is off screen;
//   - on every timer tick while shown (never on the Hong Kong page, which has no timer: Hong
//     Kong quotes are refreshed by the user);
//   - on the refresh button (which spins until the last group's reply, 5 s at most);
//   - on return to the foreground when the page was on screen as the application left;
//   - on "DLDataManagementDidConnectToMarketServer" while the page is on screen.
//
// Groups (every item a 2955 list from position 0, field type 0, fill type 0, parsed, no blocks;
// a pair P(t) = list t sorted by rise (column 1) largest first then smallest first, 3 rows,
// two consecutive tags). Each group is sent with sendAllRequestWithCallBack and its records go
// to the hosted view's updateMarketData; the last group's reply also stops the refresh button.
//   HK     group 1: tag 0 list 107 with the view's threeIndexList; P(39) tags 1, 2.
//          group 2: P(34) 3, 4; P(31) 5, 6; P(35) 7, 8; P(32) 9, 10; P(33) 11, 12.
//   US     group 1: tag 0 list 107 with threeIndexList; P(209) 1, 2.
//          group 2: P(211) 3, 4; P(208) 5, 6; P(210) 7, 8.
//   Index  one group: for each code list k of the view's indexSectionList that is not empty,
//          list 107 with those codes (count = their number), tag k (an empty list, such as the
//          A50 section before its codes are known, asks nothing and keeps its tag number).
// A view without codes (empty threeIndexList / indexSectionList) gets nothing sent; a failed
// item yields no record and its section keeps what it showed.
//
// Reached by class name (registerMarketSubPages) from the page-jump links, and plain
// construction: CMViewController::create<YrkMarketUSAViewController>(). Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Foundation/Timer.h"
#include "Foundation/Value.h"
#include "MarketSectionListView.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class YRKMarketListDataCenter;

class YrkMarketBaseViewController : public YRKStockBaseViewController, public CustomNavigationItemHandlers {
  FND_CLASS(YrkMarketBaseViewController)

 public:
  YrkMarketBaseViewController();
  ~YrkMarketBaseViewController() override;

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  // The one refresh entry point: re-arms the timer (when there is one); subclasses then send
  // their groups.
  virtual void processRefreshMarket();

  // The bar's refresh button: spins (5 s at most) and refreshes.
  void handleRefreshBtnPressed(const Sender& sender) override;
  void handleRefreshBtnPressed() { handleRefreshBtnPressed(nullptr); }
  // Back pops the page; a page shown modally (alone or at the root of its navigation) is
  // dismissed instead, so a presented sub-page can always be left.
  void handleNaviBack(const Sender& sender) override;

  bool needTimerRefresh() const { return needTimerRefresh_; }
  const std::shared_ptr<fnd::Timer>& marketTimer() const { return marketTimer_; }
  const std::shared_ptr<MarketSectionListView>& marketView() const { return marketView_; }
  // Where the groups go (default: the shared centre); set before the page appears.
  void setDataCenter(YRKMarketListDataCenter& center) { dataCenter_ = &center; }
  YRKMarketListDataCenter& dataCenter() const { return *dataCenter_; }
  // How many groups have been answered to this page so far (tests wait on it).
  int64_t answeredGroups() const { return answeredGroups_; }

 protected:
  using RecordsBlock = std::function<void(const fnd::Value& records)>;

  void setNeedTimerRefresh(bool on) { needTimerRefresh_ = on; }
  // Puts the hosted view on the page (over the page view's bounds).
  void setMarketView(std::shared_ptr<MarketSectionListView> view);
  // The two group callbacks: hand the records to the hosted view; the second first stops the
  // refresh button's spinning. Neither keeps the page alive.
  RecordsBlock updateBlock();
  RecordsBlock stopAndUpdateBlock();
  // Adds a 2955 item of a group (begin 0, field type 0, fill type 0, parsed, no blocks).
  void addList(uint16_t listType, int8_t sortField, int8_t sortType, int16_t count, int64_t tag,
               const std::vector<std::string>& codes = {});
  // Adds the pair P(listType) with tags `tag` and `tag` + 1.
  void addRisePair(uint16_t listType, int64_t tag);

 private:
  void willResignActive();
  void didBecomeActive();
  void didConnectServerSuccess();

  void deliver(const fnd::Value& records);

  bool needTimerRefresh_ = true;
  int64_t answeredGroups_ = 0;
  std::shared_ptr<MarketSectionListView> marketView_;
  std::shared_ptr<fnd::Timer> marketTimer_;
  YRKMarketListDataCenter* dataCenter_;
  std::shared_ptr<fnd::Object> becomeActiveToken_;
};

class YrkMarketHKViewController : public YrkMarketBaseViewController {
  FND_CLASS(YrkMarketHKViewController)

 public:
  void initExtendedData() override;
  void loadUIData() override;
  void processRefreshMarket() override;
  void processRefreshHK();
};

class YrkMarketUSAViewController : public YrkMarketBaseViewController {
  FND_CLASS(YrkMarketUSAViewController)

 public:
  void initExtendedData() override;
  void loadUIData() override;
  void processRefreshMarket() override;
  void processRefreshUSA();
};

class YrkMarketIndexViewController : public YrkMarketBaseViewController {
  FND_CLASS(YrkMarketIndexViewController)

 public:
  void initExtendedData() override;
  void loadUIData() override;
  void processRefreshMarket() override;
  void processRefreshStockIndexs();
};

// The plain market sub-page the market pages offer (the number is not used).
struct YrkMarketVCFactory {
  static std::shared_ptr<YrkMarketBaseViewController> createMarketViewController(int64_t ignored = 0);
};

// Registers the four pages under their class names (made through CMViewController::create),
// replacing stand-ins registered under those names before.
void registerMarketSubPages(fnd::ClassRegistry& registry);

}  // namespace yrk
