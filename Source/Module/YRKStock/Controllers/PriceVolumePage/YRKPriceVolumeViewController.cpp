/*
 * Shows the latest trades of one code, with the change in holdings and a word for the nature of
 * each trade. A repeating timer calls refreshMarketData, the data centre answers through
 * didReceiveData, and recordsFromTicks turns the ticks into ready texts and colours that the cell
 * renderer copies out. initExtendedData makes the data centre, the timer and the menu, so it must
 * run before loadUIData, which uses them and starts the refresh. endTimer stops the refresh for
 * good: no method here makes a second timer.
 */
#include "YRKPriceVolumeViewController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "CMMatrixCellView.h"
#include "CMMatrixTable.h"
#include "Foundation/ClassRegistry.h"
#include "NSObject+CMDeallocating.h"
#include "NumberFormat.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "YRKCommonRequestModule.h"
#include "YRKStockModel.h"

namespace yrk {

namespace YRKPriceVolumeViewController_detail {

namespace NavItems = YRKStockBaseViewController_CustomNavigationItem;

// These are theme colour numbers for matrixThemeColor, not colour values. The first three mark a
// price against the close; kRise and kFall also mark the volume of outer and other trades.
constexpr uint32_t kRise = 402, kFall = 408, kEqual = 15;
constexpr uint32_t kTimeColor = 40404, kIncColor = 40404, kNatureColor = 40303, kHeaderBackground = 20;

// The result is null when the cache has no object of type T under the key, so callers test it.
template <class T>
std::shared_ptr<T> packet(const fnd::Value& cache, const char* key) {
  return cache[key].objectAs<T>();
}

}  // namespace YRKPriceVolumeViewController_detail

namespace PVD = YRKPriceVolumeViewController_detail;

// The timer's callback holds the page weakly, so the page can go while the timer is still
// scheduled; it has to be invalidated here.
YRKPriceVolumeViewController::~YRKPriceVolumeViewController() { endTimer(); }

const std::vector<std::string>& YRKPriceVolumeViewController::types() {
  // getStockType returns these words by index, so their order must not change.
  static const std::vector<std::string> kTypes{"多开仓", "多平仓", "空开仓", "空平仓",
                                               "双开仓", "双平仓", "多换手", "空换手"};
  return kTypes;
}

// Splits the trade's volume into an opened and a closed part, whose sum is the volume and whose
// difference is the change in holdings. For volume 10 and holdings going from 100 to 104, d is 4,
// open 7 and close 3: an outer trade gives "多开仓", any other "空开仓".
std::string YRKPriceVolumeViewController::getStockType(bool outer, int64_t volume, int64_t position,
                                                       int64_t prevposition) {
  const auto& t = types();
  const int64_t d = position - prevposition;
  // A change larger than the trade cannot be split: with d 12 and volume 10, open would be 11 and
  // close -1. Such a trade gets the first word whatever its side.
  if (std::llabs(d) > volume) return t[0];
  // An odd sum loses its half here and close takes the remainder: d 3 and volume 10 give open 6
  // and close 4.
  const int64_t open = (d + volume) / 2;  // toward zero
  const int64_t close = volume - open;
  const int64_t sum = d + volume;
  // A sum near 0 means that the holdings fell by about the whole volume: d -10 and volume 10 give
  // open 0 and close 10. The test on close keeps a trade of volume 0 out, which falls through to
  // the last two lines as an even split.
  if (sum >= -1 && sum <= 1 && close > 0) return t[5];
  // The opposite end: d 10 and volume 10 give a sum of 20 and open 10, so the whole trade was
  // opened.
  if (sum > 1 && open == volume) return t[4];
  if (outer) return open > close ? t[0] : open < close ? t[3] : t[6];
  return open > close ? t[2] : open < close ? t[1] : t[7];
}

// Zero-padding to six digits keeps the three cuts within the string: 93005 becomes "093005" and
// then "09:30:05". A longer number keeps its extra digits in front of the first colon.
std::string YRKPriceVolumeViewController::timeText(int32_t time) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%06d", time);
  const std::string s = digits;
  const size_t n = s.size();
  return s.substr(0, n - 4) + ":" + s.substr(n - 4, 2) + ":" + s.substr(n - 2);
}

// Each trade is judged against the holdings of the one before it, so the ticks must be in time
// order. Static data may be null; the rows are then made without prices, and the volumes and words
// do not depend on it.
std::vector<YRKPriceVolumeEntity> YRKPriceVolumeViewController::recordsFromTicks(
    const MRDPackageData2941& reply, const MRDPackageData2939* staticData) {
  const auto& ticks = reply.ticks();
  std::vector<YRKPriceVolumeEntity> records;
  int64_t previous = 0;
  size_t first = 0;
  // A reply longer than kShownTrades gives up its first tick, which supplies the starting holdings
  // and gets no row.
  if (ticks.size() > kShownTrades) {
    previous = ticks.front().holdVol();
    first = 1;
  }
  const int decimal = staticData ? staticData->decimal() : 0;
  // Prices arrive as whole numbers: with decimal 2 the factor is 0.01, and 12345 is shown as
  // 123.45.
  const float factor = std::pow(0.1f, float(decimal));
  for (size_t i = first; i < ticks.size(); ++i) {
    const YRKStkStrikeDetailItem& tick = ticks[i];
    // A tick without a time gets no row and leaves previous alone, so the next trade is compared
    // with the last one that was listed.
    if (tick.time() == 0) continue;
    YRKPriceVolumeEntity e;
    e.time = timeText(tick.time());
    if (staticData) {
      const int32_t close = staticData->closeprice();
      e.price = NumberFormat::format_stringWithFloatValuePrecision(float(tick.dealPrice()) * factor, decimal);
      // The colour compares the unscaled whole numbers, so rounding in the float price cannot
      // change it.
      e.priceColor = tick.dealPrice() > close ? PVD::kRise : tick.dealPrice() < close ? PVD::kFall : PVD::kEqual;
    } else {
      // Neither the precision nor the close is known yet.
      e.price = "--";
      e.priceColor = PVD::kEqual;
    }
    e.volume = std::to_string(tick.dealVol());
    e.volumeColor = tick.isOuterPan() ? PVD::kRise : PVD::kFall;
    e.incVolume = std::to_string(tick.incVol());
    e.type = getStockType(tick.isOuterPan(), tick.dealVol(), tick.holdVol(), previous);
    previous = tick.holdVol();
    records.push_back(std::move(e));
  }
  return records;
}

void YRKPriceVolumeViewController::initExtendedData() {
  YRKStockListBaseViewController::initExtendedData();
  bindNavigationPage(this);
  // The base's own refresh is switched off because this page runs on dataTimer_.
  setAutoRefresh(false);
  auto self = sharedAs<YRKPriceVolumeViewController>();
  dataCenter_ = std::make_shared<YRKMarketDataCenter>();
  dataCenter_->setDelegate(std::static_pointer_cast<YRKMarketDataCenterDelegate>(self));
  // A shared pointer in the callback would keep the page alive for as long as the timer, which the
  // page itself owns.
  std::weak_ptr<YRKPriceVolumeViewController> weak = self;
  dataTimer_ = fnd::Timer::scheduledTimer(kRefreshInterval, true, [weak](fnd::Timer&) {
    if (auto page = weak.lock()) page->refreshMarketData();
  });
  // Suspended until loadUIData calls restartRefresh, so no request goes out while the page is
  // still being set up.
  NSTimer_Util::util_suspend(*dataTimer_);
  popMenu_ = std::make_shared<CMPopTypeMenu>();
  popMenu_->setDelegate(std::static_pointer_cast<CMPopTyepMenuDelegate>(self));
  popMenu_->setStockType(kMenuStockType);
  static const char* const kTitles[] = {"时间", "价格", "量", "增仓", "性质"};
  const double rest = (ui::Screen::main().bounds().width() - kTimeColumnWidth) * 0.25;
  buildStockListColumnWithCount(5, [rest](YRKStockColumnItem& item, int64_t i) {
    item.setColumnTitle(kTitles[i]);
    item.setColumnWidth(i == 0 ? kTimeColumnWidth : rest);
  });
}

void YRKPriceVolumeViewController::loadUIData() {
  YRKStockListBaseViewController::loadUIData();
  // The first two characters of the code are the market prefix and the title shows the rest:
  // "SH600000" gives "SH" and "600000". A code of exactly two characters still yields a prefix,
  // but its title reads "--".
  popMenu_->setMarketType(YRKStockModel::marketTypeForPrefix(code_.size() >= 2 ? code_.substr(0, 2) : std::string()));
  auto title = std::make_shared<NewTitleView>(gfx::Rect{}, std::static_pointer_cast<ui::ViewController>(shared_from_this()));
  title->setTitleText(name_.empty() ? "--" : name_, code_.size() < 3 ? "--" : code_.substr(2));
  navigationItem().setTitleView(title);
  titleView_ = title;
  restartRefresh();
  PVD::NavItems::setBackBtn(*this);
  PVD::NavItems::setSearchBtnItem(*this);
  PVD::NavItems::setMenuBtnItem(*this);
}

void YRKPriceVolumeViewController::viewDidDisappear(bool animated) {
  YRKStockListBaseViewController::viewDidDisappear(animated);
  if (!dataTimer_) return;
  // Covered by another page the refresh goes on; out of the stack it ends.
  const auto nav = navigationController();
  const ui::ViewController* self = this;
  // A page without a navigation controller counts as not stacked, so its timer ends too.
  const bool stacked = nav && std::any_of(nav->viewControllers().begin(), nav->viewControllers().end(),
                                          [self](const ui::ViewControllerPtr& vc) { return vc.get() == self; });
  if (!stacked) endTimer();
}

// May be called repeatedly, as the back button, the disappearance and the destructor can all come
// through here. The null pointer it leaves makes restartRefresh do nothing.
void YRKPriceVolumeViewController::endTimer() {
  if (dataTimer_) dataTimer_->invalidate();
  dataTimer_.reset();
}

void YRKPriceVolumeViewController::restartRefresh() {
  if (!dataTimer_) return;
  refreshMarketData();
  NSTimer_Util::util_nextFire(*dataTimer_);
}

void YRKPriceVolumeViewController::refreshMarketData() {
  // The static data is asked for again with each refresh until it has come once; after that just
  // the ticks are fetched.
  if (!staticData_) dataCenter_->request2939WithCode(code_);
  dataCenter_->request2941WithCode(code_, -1, kTickCount);
  dataCenter_->sendAllRequestWithKey("");
}

void YRKPriceVolumeViewController::didReceiveData(const fnd::Value& cache, const std::string&) {
  if (cache.count() == 0) return;
  // Stored before the ticks are read, so a reply with both packets shows prices at once. Static
  // data that comes alone does not change the rows on screen; they get their prices with the next
  // ticks.
  if (auto stat = PVD::packet<MRDPackageData2939>(cache, "2939")) staticData_ = stat;
  const auto ticks = PVD::packet<MRDPackageData2941>(cache, "2941");
  if (!ticks) return;
  // The rows are replaced as a whole rather than merged, and the table's row count has to follow
  // before it redraws.
  datas_ = recordsFromTicks(*ticks, staticData_.get());
  if (const auto& table = stockList()) {
    table->setMaxRowCount(int64_t(datas_.size()));
    table->refreshView();
  }
}

void YRKPriceVolumeViewController::refreshCurrentData() { restartRefresh(); }

bool YRKPriceVolumeViewController::popMenuItemClick(int64_t, const std::string& title) { return title == "量价"; }

void YRKPriceVolumeViewController::handleNaviBack(const Sender& sender) {
  popMenu_->isExist();
  endTimer();
  CustomNavigationItemHandlers::handleNaviBack(sender);
}

void YRKPriceVolumeViewController::handleSearchBtnPressed(const Sender& sender) {
  popMenu_->isExist();
  YRKCommonRequestModule::sharedYRKCommonRequestModule().addOperationItemCode(kSearchOperation, code_);
  CustomNavigationItemHandlers::handleSearchBtnPressed(sender);
}

void YRKPriceVolumeViewController::handleMenuBtnPressed(const Sender&) {
  // While the menu is up, a second tap is neither recorded nor opens another one.
  if (popMenu_->isExist()) return;
  YRKCommonRequestModule::sharedYRKCommonRequestModule().addOperationItemCode(kMenuOperation, code_);
  popMenu_->showPopMenu();
}

void YRKPriceVolumeViewController::matrixTableDidRenderHeaderCell(CMMatrixTable& table, CMMatrixCellView& cell) {
  YRKStockListBaseViewController::matrixTableDidRenderHeaderCell(table, cell);
  // Set after the base has drawn the header, so this page's background is the one that stays.
  cell.setBackgroundColor(matrixThemeColor(PVD::kHeaderBackground));
}

void YRKPriceVolumeViewController::matrixTableDidRenderContentCell(CMMatrixTable&, CMMatrixCellView& cell) {
  const uint64_t row = cell.rowIndexForData();
  // The table can still ask for a row beyond a list that has become shorter; that cell is left as
  // it is.
  if (row >= datas_.size()) return;
  const YRKPriceVolumeEntity& e = datas_[row];
  switch (cell.idxCol()) {
    case 0:
      cell.setLabelText(e.time);
      cell.setLabelColor(matrixThemeColor(PVD::kTimeColor));
      cell.defaultLabel()->setTextAlignment(gfx::TextAlignment::Right);
      break;
    case 1:
      cell.setLabelText(e.price);
      cell.setLabelColor(matrixThemeColor(e.priceColor));
      break;
    case 2:
      cell.setLabelText(e.volume);
      cell.setLabelColor(matrixThemeColor(e.volumeColor));
      break;
    case 3:
      cell.setLabelText(e.incVolume);
      cell.setLabelColor(matrixThemeColor(PVD::kIncColor));
      break;
    case 4:
      cell.setLabelText(e.type);
      cell.setLabelColor(matrixThemeColor(PVD::kNatureColor));
      break;
    default: break;
  }
}

// Files the page under its class name with a factory, so that it can be made by name. Each call of
// the factory creates a new page.
void registerPriceVolumePage(fnd::ClassRegistry& registry) {
  fnd::ClassInfo info;
  info.name = std::string(YRKPriceVolumeViewController::staticClassName());
  info.superclass = std::string(YRKStockListBaseViewController::staticClassName());
  info.factory = [] {
    return std::static_pointer_cast<fnd::Object>(CMViewController::create<YRKPriceVolumeViewController>());
  };
  registry.add(std::move(info));
}

}  // namespace yrk
