#pragma once
// YRKPriceVolumeViewController: the price-volume page ("量价") of a futures contract: a matrix
// list of its latest trades, oldest first, with the columns "时间" (51 points), "价格", "量",
// "增仓" and "性质" (each a quarter of the rest of the screen width). The stock pop menu makes it
// with code (with its market prefix) and name and pushes it; registerPriceVolumePage makes it
// reachable by class name.
//
// What it requests (refreshMarketData; at once in loadUIData, then every 5 seconds): one group
// with the empty key: 2939 static data while none has arrived, and 2941 ticks from position -1,
// count -21 (the last 21 trades).
//
// Replies (didReceiveData): 2939 becomes the static data, kept for the page's life; a tick reply
// becomes the rows (recordsFromTicks): with more than 20 ticks the first only gives the open
// interest the next one is compared with; ticks of time 0 are skipped; time "HH:MM:SS", price
// with the contract's decimals coloured 402 above the previous close, 408 below, 15 equal;
// volume coloured 402 at the ask, 408 at the bid; the open-interest change; the trade nature
// (getStockType). Until the static data has arrived the precision and the close are unknown, so
// a price reads "--" in colour 15 rather than a raw integer compared with 0. A group without a
// tick reply, or a failed group, keeps the rows.
//
// Timer: 5 seconds on the main run loop, holding the page weakly. It is not suspended while
// another page covers this one; the pop menu's "刷新" refreshes at once. It ends when the page
// leaves its navigation stack, whichever way (back button, a pop from elsewhere, the stack
// replaced), and with the page.
//
// Buttons and menu: back (closes the pop menu); search (closes the pop menu, counts operation 1214, then the search
// page); menu (counts 1215 and shows the pop menu, or only closes a shown one). The pop menu
// (security type 7, market type of the code's prefix) asks the page for code and name; its
// "量价" entry is taken (nothing happens), other entries are the menu's own.
//
// Entry points for tests: datas(), dataTimer(), popMenu(), titleView(), dataCenter().
// Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Timer.h"
#include "MRDPackageData2939.h"
#include "MRDPackageData2941.h"
#include "NewTitleView.h"
#include "CMPopTypeMenu.h"
#include "YRKMarketDataCenter.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockListBaseViewController.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

// One trade as the page shows it. Colours are theme colour ids.
struct YRKPriceVolumeEntity {
  std::string time;
  std::string price;
  uint32_t priceColor = 15;
  std::string volume;
  uint32_t volumeColor = 408;
  std::string incVolume;
  std::string type;

  bool operator==(const YRKPriceVolumeEntity&) const = default;
};

class YRKPriceVolumeViewController : public YRKStockListBaseViewController,
                                     public CustomNavigationItemHandlers,
                                     public YRKMarketDataCenterDelegate,
                                     public CMPopTyepMenuDelegate {
  FND_CLASS(YRKPriceVolumeViewController)

 public:
  static constexpr double kRefreshInterval = 5.0;
  static constexpr double kTimeColumnWidth = 51;
  static constexpr int16_t kTickCount = -21;
  static constexpr size_t kShownTrades = 20;
  static constexpr int32_t kMenuStockType = 7;
  static constexpr int64_t kSearchOperation = 1214;
  static constexpr int64_t kMenuOperation = 1215;

  YRKPriceVolumeViewController() = default;
  ~YRKPriceVolumeViewController() override;

  void initExtendedData() override;
  void loadUIData() override;
  void viewDidDisappear(bool animated) override;

  // The trade natures, in this order: 多开仓, 多平仓, 空开仓, 空平仓, 双开仓, 双平仓, 多换手, 空换手.
  static const std::vector<std::string>& types();
  // The nature of a trade of `volume` at the ask (`outer`) or not, after which the open interest
  // is `position`, having been `prevposition`.
  static std::string getStockType(bool outer, int64_t volume, int64_t position, int64_t prevposition);
  // "HH:MM:SS" of an HHMMSS time.
  static std::string timeText(int32_t time);
  // The rows of a tick reply (see above); `staticData` may be missing.
  static std::vector<YRKPriceVolumeEntity> recordsFromTicks(const MRDPackageData2941& ticks,
                                                           const MRDPackageData2939* staticData);

  void refreshMarketData();
  void didReceiveData(const fnd::Value& cache, const std::string& requestKey) override;

  // --- Pop menu
  std::string getCodeString() override { return code_; }
  std::string getCodeName() override { return name_; }
  void refreshCurrentData() override;
  bool popMenuItemClick(int64_t index, const std::string& title) override;

  // --- Navigation items
  void handleNaviBack(const Sender& sender) override;
  void handleSearchBtnPressed(const Sender& sender) override;
  void handleMenuBtnPressed(const Sender& sender) override;

  // --- Matrix table
  void matrixTableDidRenderHeaderCell(CMMatrixTable& table, CMMatrixCellView& cell) override;
  void matrixTableDidRenderContentCell(CMMatrixTable& table, CMMatrixCellView& cell) override;

  // --- Fields
  const std::string& code() const { return code_; }
  void setCode(std::string code) { code_ = std::move(code); }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::shared_ptr<MRDPackageData2939>& staticData() const { return staticData_; }
  const std::vector<YRKPriceVolumeEntity>& datas() const { return datas_; }
  const std::shared_ptr<fnd::Timer>& dataTimer() const { return dataTimer_; }
  const std::shared_ptr<YRKMarketDataCenter>& dataCenter() const { return dataCenter_; }
  const std::shared_ptr<CMPopTypeMenu>& popMenu() const { return popMenu_; }
  std::shared_ptr<NewTitleView> titleView() const { return titleView_.lock(); }

 private:
  void restartRefresh();
  void endTimer();

  std::string code_;
  std::string name_;
  std::shared_ptr<MRDPackageData2939> staticData_;
  std::vector<YRKPriceVolumeEntity> datas_;
  std::shared_ptr<YRKMarketDataCenter> dataCenter_;
  std::shared_ptr<fnd::Timer> dataTimer_;
  std::shared_ptr<CMPopTypeMenu> popMenu_;
  std::weak_ptr<NewTitleView> titleView_;
};

// Registers the page under its class name (made through CMViewController::create).
void registerPriceVolumePage(fnd::ClassRegistry& registry);

}  // namespace yrk
