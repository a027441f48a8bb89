/*
 * Runs the handicap page: it requests a security's data in one group, keeps the replies, turns
 * them into a display model and serves that model to a two-section table. requestData starts each
 * round, the receive methods store what arrives, and _getFillData rebuilds the model and reloads
 * the table. The cells then read the model for figures and the raw replies for colours and
 * decimals. A repeating timer drives further rounds; it is created suspended, started on
 * appearance, suspended on disappearance and ended once the page has left its navigation stack.
 */
#include "YRKPanKouViewController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Foundation/ClassRegistry.h"
#include "NSObject+CMDeallocating.h"
#include "NumberFormat.h"
#include "UIKit/NavigationController.h"
#include "YRKAppContext.h"
#include "YRKMarketCommonUtil.h"
#include "YRKMarketDataInterface+Quote.h"
#include "YRKMarketDataInterface+Ticks.h"

namespace yrk {

namespace YRKPanKouViewController_detail {

namespace NavItems = YRKStockBaseViewController_CustomNavigationItem;

constexpr uint32_t kBackground = 20, kSectionBackground = 306, kSectionText = 40401, kRowTitle = 309;
constexpr uint32_t kRise = 402, kFall = 408, kFlat = 412;
constexpr int64_t kTicksDataType = 2941;

// Order matters: row r of the handicap section shows entries 2r and 2r + 1, and the case for r in
// _getPanKouItemData must return the figures in the same order. Row 3, for example, takes entries
// 6 and 7, "总手" and "现手".
const char* const kTitles[] = {"最新", "均价", "涨跌", "涨幅", "今开", "昨收", "总手", "现手", "换手", "振幅",
                               "总额", "量比", "内盘", "外盘", "总市值", "流通", "最高", "最低", "涨停", "跌停"};

}  // namespace YRKPanKouViewController_detail

namespace PKD = YRKPanKouViewController_detail;
namespace NF = NumberFormat;

// Covers a page that is destroyed without having gone through viewDidDisappear; after an earlier
// end this does nothing.
YRKPanKouViewController::~YRKPanKouViewController() { endTimer(); }

uint32_t YRKPanKouViewController::priceColorID(int64_t a, int64_t b) {
  // Zero stands for a price that is not there, so it is tested before the comparison: 0 against
  // 1000 gives the flat colour, not the falling one.
  if (a == 0 || a == b) return PKD::kFlat;
  return a > b ? PKD::kRise : PKD::kFall;
}

void YRKPanKouViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  bindNavigationPage(this);
  // A shared pointer to the page is needed from here on, so this set-up cannot move into the
  // constructor, where no shared owner exists yet.
  auto self = sharedAs<YRKPanKouViewController>();
  popMenu_ = std::make_shared<CMPopTypeMenu>();
  detailModel_ = std::make_shared<YRKDrawingStockDetailModel>();
  socketDataRequest_ = YRKDataRequest::create<YRKSocketDataRequest>();
  dataTitle_.assign(std::begin(PKD::kTitles), std::end(PKD::kTitles));
  // The timer holds the page weakly: it never keeps a page that has gone alive.
  std::weak_ptr<YRKPanKouViewController> weak = self;
  // The lower bound of 1 keeps a stored rate of zero or less from making a timer that fires
  // without pause.
  const double interval = double(std::max<int64_t>(1, YRKAppContext::sharedInstance().refreshRateForMinutes()));
  dataTimer_ = fnd::Timer::scheduledTimer(interval, true, [weak](fnd::Timer&) {
    if (auto page = weak.lock()) page->refreshData();
  });
  // Suspended straight away, because the page is not showing yet; viewWillAppear sets the next
  // firing.
  NSTimer_Util::util_suspend(*dataTimer_);
}

void YRKPanKouViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  // Sent before the table is built. A reply that came in early would still be kept, since
  // _getFillData reloads the table only if there is one, and the table reads the held data when it
  // first loads.
  requestData();
  _addNavTitleView();
  PKD::NavItems::setBackBtn(*this);
  PKD::NavItems::setSearchBtnItem(*this);
  view()->setBackgroundColor(panKouThemeColor(PKD::kBackground));
  const gfx::Rect b = view()->bounds();
  // The height leaves out kBarsHeight: a view 568 high gets a table of 504.
  tableView_ = std::make_shared<ui::TableView>(gfx::Rect{0, 0, b.width(), b.height() - kBarsHeight},
                                               ui::TableViewStyle::Plain);
  tableView_->setBackgroundColor(gfx::Color::clear());
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setSeparatorInset({});
  auto self = sharedAs<YRKPanKouViewController>();
  tableView_->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(self));
  tableView_->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(self));
  view()->addSubview(tableView_);
}

void YRKPanKouViewController::_addNavTitleView() {
  auto title = std::make_shared<NewTitleView>(gfx::Rect{}, std::static_pointer_cast<ui::ViewController>(shared_from_this()));
  title->titleD()->setTextColor(gfx::Color::fromRGB(182, 185, 187));
  // The first two characters of the code are dropped for display, so "SH600000" reads "600000". A
  // code of two characters or fewer is shown whole, which also keeps substr from being asked for a
  // position past the end.
  title->setTitleText(codeName_, code_.size() <= 2 ? code_ : code_.substr(2));
  navigationItem().setTitleView(title);
  // Only a weak reference is kept, so titleView() gives null once the navigation item has let go
  // of the title.
  titleView_ = title;
}

void YRKPanKouViewController::viewWillAppear(bool animated) {
  YRKStockBaseViewController::viewWillAppear(animated);
  // No timer means that it has been ended, and an ended page neither requests nor schedules again.
  if (!dataTimer_) return;
  // The first appearance follows the request of loading; a return from under another page
  // refreshes at once. Either way the next firing is a whole interval later.
  if (shownOnce_) requestData();
  shownOnce_ = true;
  NSTimer_Util::util_nextFire(*dataTimer_);
}

void YRKPanKouViewController::viewWillDisappear(bool animated) {
  YRKStockBaseViewController::viewWillDisappear(animated);
  // Suspended rather than ended, because at this point the page may only be getting covered;
  // viewDidDisappear decides whether it has really left.
  if (dataTimer_) NSTimer_Util::util_suspend(*dataTimer_);
}

void YRKPanKouViewController::viewDidDisappear(bool animated) {
  YRKStockBaseViewController::viewDidDisappear(animated);
  if (!dataTimer_) return;
  const auto nav = navigationController();
  // Converted to the base pointer first, so that the addresses compared with the stack's entries
  // are of the same type.
  const ui::ViewController* self = this;
  // A page covered by a push is still in the stack and keeps its suspended timer. A popped page is
  // not, and having no navigation controller at all counts as having left too.
  const bool stacked = nav && std::any_of(nav->viewControllers().begin(), nav->viewControllers().end(),
                                          [self](const ui::ViewControllerPtr& vc) { return vc.get() == self; });
  if (!stacked) endTimer();  // left, whichever way
}

void YRKPanKouViewController::endTimer() {
  if (dataTimer_) dataTimer_->invalidate();
  // The empty pointer is the mark of an ended timer that the appearance methods test, and it makes
  // a second call harmless.
  dataTimer_.reset();
}

void YRKPanKouViewController::vcMsgThemeChange(const fnd::Notification& notification) {
  YRKStockBaseViewController::vcMsgThemeChange(notification);
  // Before loading there is nothing to recolour; loadUIData reads the theme's colours itself.
  if (!isViewLoaded()) return;
  view()->setBackgroundColor(panKouThemeColor(PKD::kBackground));
  // Reloading is what recolours the rows, since cellForRowAtIndexPath sets text colours and
  // refreshes the grid or borders for each cell it returns.
  if (tableView_) tableView_->reloadData();
}

void YRKPanKouViewController::requestData() {
  namespace Q = YRKMarketDataInterfaceQuote;
  std::weak_ptr<YRKPanKouViewController> weak = sharedAs<YRKPanKouViewController>();
  auto& request = *socketDataRequest_;
  // Each reply reaches the page only while it lives.
  auto to = [weak](auto handle) {
    // Wraps a handler so that it receives the live page as an argument. The closure holds only a
    // weak pointer, so a pending reply does not keep the page alive, and one arriving after the
    // page has gone is dropped.
    return [weak, handle](const fnd::Value& reply) {
      if (auto page = weak.lock()) handle(*page, reply);
    };
  };
  // Asked for only while none is held, so a round whose static reply is missing is made good by
  // the next one.
  if (!staticData_) {
    request.addVirudItemCompletionSuccessFailure(
        Q::makeRequestSecurityStaticData(code_, 0, true), {},
        to([](YRKPanKouViewController& page, const fnd::Value& r) { page.receiveStaticData(r.objectAs<MRDPackageData2939>()); }), {});
  }
  request.addVirudItemCompletionSuccessFailure(
      Q::makeRequestSecurityDynamicData(code_, 0, true), {},
      to([](YRKPanKouViewController& page, const fnd::Value& r) { page.receiveDynamicData(r.objectAs<MRDPackageData2940>()); }), {});
  request.addVirudItemCompletionSuccessFailure(
      YRKMarketDataInterfaceTicks::makeRequestMinuteTradeData(code_, -1, kTickCount, PKD::kTicksDataType, 0, true), {},
      to([](YRKPanKouViewController& page, const fnd::Value& r) {
        // An item without ticks is skipped here, which leaves the trades already shown in place.
        if (auto ticks = r.objectAs<MRDPackageData2941>()) page.receiveTicks(*ticks);
      }),
      {});
  request.addVirudItemCompletionSuccessFailure(
      Q::makeRequestRiseFallCount(code_, 0, true), {},
      to([](YRKPanKouViewController& page, const fnd::Value& r) { page.receiveCounts(r.objectAs<MRDPackageData2206>()); }), {});
  // The static data and the quote do not refresh the table when they arrive, so this last fill is
  // what brings them in if they come after the ticks and the counts.
  request.sendVirudWithCompletion([weak](const fnd::Value&) {
    if (auto page = weak.lock()) page->_getFillData();
  });
}

void YRKPanKouViewController::receiveStaticData(std::shared_ptr<MRDPackageData2939> staticData) {
  // A null reply leaves the held data alone, so the decimals and the previous close, once known,
  // are not lost.
  if (staticData) staticData_ = std::move(staticData);
}

void YRKPanKouViewController::receiveDynamicData(std::shared_ptr<MRDPackageData2940> dynamicData) {
  // Likewise, the last quote stays on show when a round brings none.
  if (dynamicData) dynamicData_ = std::move(dynamicData);
}

void YRKPanKouViewController::receiveTicks(const MRDPackageData2941& ticks) {
  // Replaces the whole list in reverse order: ticks t1, t2, t3 become t3, t2, t1. An empty reply
  // therefore clears the trades, leaving only the column header row.
  minArray_.assign(ticks.ticks().rbegin(), ticks.ticks().rend());
  _getFillData();
}

void YRKPanKouViewController::receiveCounts(std::shared_ptr<MRDPackageData2206> counts) {
  if (!counts) return;
  // Stored before the fill, because the index branch of _getFillData reads the capital figures
  // from it.
  data_ = std::move(counts);
  _getFillData();
}

// Rewrites the model from whatever replies are held. Each figure whose reply has not arrived is
// set to 0 rather than skipped, so nothing from an earlier state stays behind, and the method can
// run after any reply, in any order.
void YRKPanKouViewController::_getFillData() {
  if (!detailModel_) detailModel_ = std::make_shared<YRKDrawingStockDetailModel>();
  YRKDrawingStockDetailModel& m = *detailModel_;
  const MRDPackageData2939* s = staticData_.get();
  const MRDPackageData2940* d = dynamicData_.get();
  // Without the static data the precision is unknown: prices stay 0 ("--").
  const float f = s ? std::pow(0.1f, float(s->decimal())) : 0.f;
  // The quote carries prices as integers: with 2 decimals f is about 0.01, and 1234 becomes about
  // 12.34.
  m.setPrice(d ? float(d->newprice()) * f : 0);
  m.setOpen(d ? float(d->openprice()) * f : 0);
  m.setHigh(d ? float(d->highprice()) * f : 0);
  m.setLow(d ? float(d->lowprice()) * f : 0);
  m.setAverage(d ? float(d->aveprice()) * f : 0);
  m.setLastClose(s ? float(s->closeprice()) * f : 0);
  m.setUpStopPrice(s ? float(s->upStopPrice()) * f : 0);
  m.setDownStopPrice(s ? float(s->downStopPrice()) * f : 0);
  m.setCurVolume(d ? d->currentVol() : 0);
  m.setVolume(d ? d->volume() : 0);
  m.setSell(d ? d->sellVolume() : 0);
  // The quote gives only the total and the sell side, so the buy side is the remainder: a volume
  // of 1000 with 400 sold leaves 600.
  m.setBuy(d ? d->volume() - d->sellVolume() : 0);
  m.setTurnover(d ? d->amount() : 0);
  m.setAmount(d ? d->amount() : 0);
  // The ratio arrives in hundredths: 125 becomes 1.25.
  m.setRatio(d ? float(d->voluemratio()) * 0.01f : 0);
  m.setCirculationVolume(s ? s->circulatedCapital() : 0);
  m.setPrecesion(s ? s->decimal() : 0);
  if (stockType_ != 0) {
    // Uses the price set above, so it must come after setPrice; with no quote the price is 0 and
    // so is the value. The product is formed in double and then cut to a whole number: a capital
    // of 1,000,000 at 12.50 gives 125,000.
    m.setCirculation(s ? int64_t(double(s->circulatedCapital()) * m.price() * 0.01) : 0);
    m.setTotal(s ? int64_t(double(s->totalCapital()) * m.price() * 0.01) : 0);
  } else {
    // For an index these come ready-made from the counts reply, with no price involved.
    m.setTotal(data_ ? data_->totalCirculation() : 0);
    m.setCirculation(data_ ? data_->circulation() : 0);
  }
  if (tableView_) tableView_->reloadData();
}

PanKouCellItemData YRKPanKouViewController::_getPanKouItemData(int64_t row) const {
  // Stands in when there is no model yet, so that a row can be asked for before the first fill.
  static const YRKDrawingStockDetailModel kEmpty;
  const YRKDrawingStockDetailModel& m = detailModel_ ? *detailModel_ : kEmpty;
  const int decimal = staticData_ ? staticData_->decimal() : 0;
  // Colours compare this raw integer with the quote's raw integers, which share its scale, so
  // float rounding cannot make two equal prices look different.
  const int64_t close = staticData_ ? staticData_->closeprice() : 0;
  const MRDPackageData2940* d = dynamicData_.get();
  auto price = [decimal](float v) { return NF::format_stringNoZeroWithFloatValueLengthPrecision(v, 7, decimal); };
  auto colorOf = [close](int64_t v) { return priceColorID(v, close); };
  const int64_t newprice = d ? d->newprice() : 0;
  switch (row) {
    case 0: return {price(m.price()), price(m.average()), colorOf(newprice), 40404};
    case 1:
      // Change and percentage both take the colour of the latest price against the previous close,
      // so the two halves of the row always agree.
      return {NF::format_stringForPriceChangeSignWithPrice(m.price(), m.lastClose(), 7, decimal),
              NF::format_stringForPriceChangePercentWithPrice(m.price(), m.lastClose(), 7, decimal), colorOf(newprice),
              colorOf(newprice)};
    // The previous close is the reference itself, hence the fixed flat colour.
    case 2: return {price(m.open()), price(m.lastClose()), colorOf(d ? d->openprice() : 0), PKD::kFlat};
    case 3: return {NF::format_stringWithVolume(m.volume()), NF::format_stringWithVolume(m.curVolume()), 40406, 40406};
    case 4:
      // Turnover is worked out from the volume and the circulating capital, amplitude from the
      // high, the low and the previous close.
      return {NF::format_stringForExchangeWithVolume(m.volume(), m.circulationVolume()),
              NF::format_stringForAmplitudeWithHigh(m.high(), m.low(), m.lastClose()), 40311, 40404};
    case 5:
      return {NF::format_stringWithAmount(m.amount()), NF::format_stringNoZeroWithFloatValuePrecision(m.ratio(), 2), 40303,
              40404};
    case 6: return {NF::format_stringNoUnitWithVolume(m.sell()), NF::format_stringNoUnitWithVolume(m.buy()), 407, 404};
    case 7:
      // The same two fields hold figures of different origin: the counts reply for an index,
      // capital times price for other securities. The formatter is chosen by the same stockType_
      // test that filled them in _getFillData, and the two must stay in step.
      if (stockType_ == 0)
        return {NF::format_stringWithIndexVolume(m.total()), NF::format_stringWithIndexVolume(m.circulation()), 40311,
                40311};
      return {NF::format_stringWithAmount(m.total()), NF::format_stringWithAmount(m.circulation()), 40311, 40311};
    case 8: return {price(m.high()), price(m.low()), colorOf(d ? d->highprice() : 0), colorOf(d ? d->lowprice() : 0)};
    case 9:
      // The limits belong to the static data, not the quote, so both their values and their
      // colours are ready without a quote.
      return {price(m.upStopPrice()), price(m.downStopPrice()), colorOf(staticData_ ? staticData_->upStopPrice() : 0),
              colorOf(staticData_ ? staticData_->downStopPrice() : 0)};
    default: return {};
  }
}

void YRKPanKouViewController::refreshCurrentData() { requestData(); }

void YRKPanKouViewController::handleNaviBack(const Sender& sender) {
  // Called for its effect and not its answer: a pop menu still on show is closed before the page
  // goes.
  popMenu_->isExist();
  // Ended before the shared handler leaves the page; the disappearance methods then find no timer
  // and do nothing more with it.
  endTimer();
  CustomNavigationItemHandlers::handleNaviBack(sender);
}

void YRKPanKouViewController::handleMenuBtnPressed(const Sender&) {
  // A press while the menu is up only closes it. Otherwise the types are handed over first, so the
  // menu has them by the time it is shown.
  if (popMenu_->isExist()) return;
  popMenu_->setMarketType(marketType_);
  popMenu_->setStockType(stockType_);
  popMenu_->setDelegate(std::static_pointer_cast<CMPopTyepMenuDelegate>(sharedAs<YRKPanKouViewController>()));
  popMenu_->showPopMenu();
}

// ---- table

int64_t YRKPanKouViewController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  // The extra row is the column header, which stays even without trades; 20 trades make 21 rows.
  return section == 0 ? kHandicapRows : int64_t(minArray_.size()) + 1;
}

std::optional<double> YRKPanKouViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  // These heights must agree with the ones the cells give themselves in their constructors, or the
  // contents would not fill their rows exactly.
  if (ip.section == 0) return PanKouCell::kHeight;
  if (ip.row == 0) return PanKouHeaderCell::kHeight;
  return MinDealCell::lineHeight() + 2;
}

ui::ViewPtr YRKPanKouViewController::viewForHeaderInSection(ui::TableView& table, int64_t section) {
  const double W = table.bounds().width();
  auto header = std::make_shared<ui::View>(gfx::Rect{0, 0, W, kSectionHeaderHeight});
  header->setBackgroundColor(panKouThemeColor(PKD::kSectionBackground));
  auto label = std::make_shared<ui::Label>(gfx::Rect{10, 0, W, kSectionHeaderHeight});
  label->setBackgroundColor(gfx::Color::clear());
  label->setFont(gfx::Font::boldSystemFont(14));
  label->setTextAlignment(gfx::TextAlignment::Left);
  label->setTextColor(panKouThemeColor(PKD::kSectionText));
  label->setText(section == 0 ? "盘口信息" : "分时成交");
  header->addSubview(label);
  return header;
}

ui::TableViewCellPtr YRKPanKouViewController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  const double W = table.bounds().width();
  if (ip.section == 0) {
    auto cell = std::dynamic_pointer_cast<PanKouCell>(table.dequeueReusableCellWithIdentifier(PanKouCell::kIdentifier));
    if (!cell) cell = std::make_shared<PanKouCell>(W);
    // The labels go with the row, not with the cell: a reused cell gets its new row's labels.
    const size_t first = size_t(2 * ip.row);
    // Guards both entries of the pair at once, so a title list that is too short leaves the names
    // unset instead of being read past its end.
    if (first + 1 < dataTitle_.size()) {
      cell->setLeftName(dataTitle_[first], PKD::kRowTitle);
      cell->setRightName(dataTitle_[first + 1], PKD::kRowTitle);
    }
    const PanKouCellItemData item = _getPanKouItemData(ip.row);
    cell->setLeftValue(item.leftString, item.leftColor);
    cell->setRightValue(item.rightString, item.rightColor);
    // The grid is painted in drawRect with the theme's colour of that moment, so a reused cell has
    // to be redrawn to pick up a new theme.
    cell->setNeedsDisplay();
    return cell;
  }
  if (ip.row == 0) {
    auto cell =
        std::dynamic_pointer_cast<PanKouHeaderCell>(table.dequeueReusableCellWithIdentifier(PanKouHeaderCell::kIdentifier));
    if (!cell) cell = std::make_shared<PanKouHeaderCell>();
    // A reused header still carries the colours of the theme it was last shown in.
    cell->updateColors();
    return cell;
  }
  auto cell = std::dynamic_pointer_cast<MinDealCell>(table.dequeueReusableCellWithIdentifier(MinDealCell::kIdentifier));
  if (!cell) cell = std::make_shared<MinDealCell>(W);
  fillDealCell(*cell, ip.row);
  return cell;
}

void YRKPanKouViewController::fillDealCell(MinDealCell& cell, int64_t row) const {
  // Row 0 is the column header, so trades count from 1. For a row outside the list the texts are
  // blanked, because a reused cell would otherwise go on showing another trade.
  if (row < 1 || size_t(row) > minArray_.size()) {
    for (const auto& label : {cell.mLabelText1(), cell.mLabelText2(), cell.mLabelText3()}) label->setText("");
    return;
  }
  // Shifts past the header row: row 1 is entry 0, the newest trade.
  const YRKStkStrikeDetailItem& tick = minArray_[size_t(row - 1)];
  cell.mLabelText1()->setText(YRKMarketCommonUtil::FormatTime(tick.time(), false));
  cell.mLabelText1()->setTextColor(panKouThemeColor(40401));
  // Always two decimals; without the static data the price is not known yet.
  const float f = staticData_ ? std::pow(0.1f, float(staticData_->decimal())) : 0.f;
  cell.mLabelText2()->setText(NF::format_stringNoZeroWithFloatValueLengthPrecision(float(tick.dealPrice()) * f, 7, 2));
  // Needs the static data for the previous close. Comparing with 0 in its absence would colour
  // every priced trade as a rise, so the flat colour is used until it arrives.
  cell.mLabelText2()->setTextColor(
      panKouThemeColor(staticData_ ? priceColorID(tick.dealPrice(), staticData_->closeprice()) : PKD::kFlat));
  cell.mLabelText3()->setText(NF::format_stringNoUnitWithVolume(tick.dealVol()));
  // The volume's colour tells the side of the trade and is independent of the price colour beside
  // it.
  cell.mLabelText3()->setTextColor(panKouThemeColor(tick.isOuterPan() ? PKD::kRise : PKD::kFall));
}

void registerPanKouPage(fnd::ClassRegistry& registry) {
  fnd::ClassInfo info;
  info.name = std::string(YRKPanKouViewController::staticClassName());
  info.superclass = std::string(YRKStockBaseViewController::staticClassName());
  // The factory returns the general object type, so code that knows only the class name can make
  // the page without including its header.
  info.factory = [] { return std::static_pointer_cast<fnd::Object>(CMViewController::create<YRKPanKouViewController>()); };
  registry.add(std::move(info));
}

}  // namespace yrk
