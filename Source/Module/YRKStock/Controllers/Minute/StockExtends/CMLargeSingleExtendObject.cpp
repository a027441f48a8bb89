/*
 * Draws the large-order block of one security: an advertisement row, a buy/sell split, the
 * institution totals and a list of big trades. A load sends three requests as one group; each
 * reply lands in its own record, and the group's completion asks the page to reload. Texts are
 * worked out from the records whenever a cell is drawn, so a missing record shows as dashes or
 * blanks. The advertisement's height is shared by all blocks of this class: showing an ad sets it,
 * and hiding one zeroes it and posts a notification that the living blocks answer by shrinking
 * their own view.
 */
#include "CMLargeSingleExtendObject.h"

#include <cstdio>

#include "AdvertisementConfig.h"
#include "AdvertisementView.h"
#include "CMLargeOrderCells.h"
#include "CMMatrixCellView.h"
#include "Foundation/NotificationCenter.h"
#include "Level2CatterItem.h"
#include "YRKMarketCommonUtil.h"
#include "YRKMarketDataInterface+CapitalFlow.h"
#include "YRKMarketDataInterface+Quote.h"

namespace yrk {

namespace CMLargeSingleExtendObject_detail {

// Starts at 0, so the advertisement row is closed until an ad reports that it will show.
double& sharedAdHeight() {
  static double height = 0;
  return height;
}

// `format` must take exactly one double. A text longer than 63 characters is cut, not overrun.
std::string printf1(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

constexpr char kNoTotal[] = "共 -- 单   -- 手/单";

// The average is volume over order count: 1000 over 40 orders gives 25.0. A count of 0 takes the
// dashed text, which also keeps the division from running on zero.
std::string totalText(int64_t count, double volume) {
  if (count == 0) return kNoTotal;
  return "共 " + YRKMarketCommonUtil::FormatVolume(count) + "单   " + printf1("%.1f", volume / double(count)) + "手/单";
}

}  // namespace CMLargeSingleExtendObject_detail

namespace CLD = CMLargeSingleExtendObject_detail;

double CMLargeSingleExtendObject::adHeight() { return CLD::sharedAdHeight(); }
void CMLargeSingleExtendObject::setAdHeight(double height) { CLD::sharedAdHeight() = height; }

// Blocks must be made here: the request object and the hide observer are set up nowhere else, and
// loadData does nothing without the request object.
std::shared_ptr<CMLargeSingleExtendObject> CMLargeSingleExtendObject::initWithCode(const std::string& code) {
  auto block = std::make_shared<CMLargeSingleExtendObject>();
  block->socketRequest_ = YRKDataRequest::create<YRKSocketDataRequest>();
  block->setCode(code);
  std::weak_ptr<CMLargeSingleExtendObject> weak = block;
  // The callback holds the block weakly, so the registration does not keep it alive; the
  // destructor takes the registration out again.
  fnd::NotificationCenter::defaultCenter().addObserver(block, kAdHideNotification, nullptr,
                                                       [weak](const fnd::Notification&) {
                                                         if (auto self = weak.lock()) self->ad146WillHide();
                                                       });
  return block;
}

CMLargeSingleExtendObject::~CMLargeSingleExtendObject() {
  fnd::NotificationCenter::defaultCenter().removeObserver(this);
  if (socketRequest_) socketRequest_->clearAllRequest();
}

// Works from the three records alone, each of which may be null. Percentages are in
// ten-thousandths, so 1234 stands for 12.34%.
CMLargeSingleExtendObject::SplitTexts CMLargeSingleExtendObject::splitTexts(const MRDPackageData2940* dynamic,
                                                                           const MRDPackageData2930* capital,
                                                                           const MRDPackageData2931* orders) {
  SplitTexts t;
  // Without the capital record the whole split is blank, even when the other two have arrived; the
  // lists still get four entries each.
  if (!capital) {
    t.totalBuy = t.totalSell = CLD::kNoTotal;
    t.buy = t.sell = std::vector<std::string>(4, "");
    return t;
  }
  const double v = dynamic ? double(dynamic->volume()) : 0;
  auto share = [&](int32_t p) -> std::string {
    // A volume of 50000 at 1234 gives 6170. A percentage of 0 shows dashes, not 0.
    if (dynamic && v > 0 && p > 0 && orders) return CLD::printf1("%.0f", v * p / 10000);
    return "--";
  };
  auto small = [&](int32_t a, int32_t b, int32_t c) -> std::string {
    // The small orders are what the other three classes leave: 1234, 2000 and 3000 leave 37.66%,
    // so 18830 of 50000. This is done in single precision, unlike the shares above, so with large
    // volumes the four figures may not add up exactly.
    if (v > 0 && orders) return CLD::printf1("%.0f", double(float(v) * (1.0f - float(a + b + c) / 10000.0f)));
    return "--";
  };
  if (orders) {
    t.buy = {share(orders->buySuperBigPct()), share(orders->buyBigPct()), share(orders->buyMidPct()),
             small(orders->buySuperBigPct(), orders->buyBigPct(), orders->buyMidPct())};
    t.sell = {share(orders->sellSuperBigPct()), share(orders->sellBigPct()), share(orders->sellMidPct()),
              small(orders->sellSuperBigPct(), orders->sellBigPct(), orders->sellMidPct())};
  } else {
    t.buy = t.sell = std::vector<std::string>(4, "--");
  }
  // Net inflow counts the two largest classes only: buys of 1500 and 1000 against sells of 800 and
  // 700 give 0.1, which on a converted amount of 5000 reads 500.00万.
  const double net = orders ? double(orders->buySuperBigPct() + orders->buyBigPct() - orders->sellSuperBigPct() -
                                     orders->sellBigPct()) /
                                  10000.0
                            : 0;
  const double amount = dynamic ? double(YRKMarketCommonUtil::convertVal(dynamic->amount())) : 0;
  t.fundIn = CLD::printf1("%.2f", net * amount) + "万";
  // Widening the first term makes the whole sum run in 64 bits.
  const int64_t buys = int64_t(capital->bigbig_buy()) + capital->big_buy() + capital->mid_buy() + capital->little_buy();
  const int64_t sells =
      int64_t(capital->bigbig_sell()) + capital->big_sell() + capital->mid_sell() + capital->little_sell();
  // Both sides divide the same total volume, each by its own order count.
  t.totalBuy = CLD::totalText(buys, v);
  t.totalSell = CLD::totalText(sells, v);
  return t;
}

// The number is hours times 100 plus minutes: 935 becomes 09:35.
std::string CMLargeSingleExtendObject::tradeTime(int32_t date) {
  auto two = [](int32_t n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); };
  return two(date / 100) + ":" + two(date % 100);
}

// Any type outside 0 to 2 takes the last name, in step with the selling colour such a trade gets
// in its cell.
std::string CMLargeSingleExtendObject::tradeName(int32_t tradeType) {
  switch (tradeType) {
    case 0: return "大笔买入";
    case 1: return "大笔卖出";
    case 2: return "机构吃货";
    default: return "机构吐货";
  }
}

size_t CMLargeSingleExtendObject::tradeCount() const { return bigOrderData_ ? bigOrderData_->orders().size() : 0; }

// The row code counts from 1: advertisement 1, split 2, totals 3, trades from 4. Five trades make
// 8 rows, the last trade on row 8.
int64_t CMLargeSingleExtendObject::numberOfRows(int64_t) { return 3 + int64_t(tradeCount()); }

double CMLargeSingleExtendObject::heightForRowAtIndex(const ui::IndexPath& indexPath) {
  switch (indexPath.row) {
    case 1: return adHeight();
    case 2: return kSplitHeight;
    case 3: return CMOrganizeAmountCell::kHeight;
    default: return CMOrganizeAmountListCell::kHeight;
  }
}

ui::TableViewCellPtr CMLargeSingleExtendObject::tableViewCellForRowAtIndex(ui::TableView& table,
                                                                            const ui::IndexPath& indexPath) {
  const int64_t row = indexPath.row;
  auto self = sharedAs<CMLargeSingleExtendObject>();
  if (row <= 1) {
    auto cell = table.dequeueReusableCellWithIdentifier("adCell");
    if (!cell) {
      cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "adCell");
      cell->setClipsToBounds(true);
      cell->setBackgroundColor(gfx::Color::clear());
      cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
      // Created with no height; AdvertisementViewWillShow gives it one once the ad is ready.
      auto view = AdvertisementView::viewWithFrame({0, 0, table.bounds().width(), 0},
                                                   AdvertisementConfig::initWithPcode(kAdSlot));
      view->setTag(kAdViewTag);
      view->setDelegate(std::static_pointer_cast<AdvertisementViewDelegate>(self));
      cell->contentView()->addSubview(view);
      adView_ = view;
    } else if (auto view = std::dynamic_pointer_cast<AdvertisementView>(cell->contentView()->viewWithTag(kAdViewTag))) {
      // A reused cell may carry a view that reports to another block, so it is pointed at this
      // one.
      view->setDelegate(std::static_pointer_cast<AdvertisementViewDelegate>(self));
      adView_ = view;
    }
    return cell;
  }
  if (row == 2) {
    auto cell = std::dynamic_pointer_cast<CMSingleCell>(table.dequeueReusableCellWithIdentifier("totalsinglecell"));
    if (!cell) cell = CMLargeOrderCellBase::create<CMSingleCell>();
    const auto t = splitTexts(dynamicData_.get(), capitalInfoData_.get(), bigOrderData_.get());
    cell->setDataWithTotalBuyTotalSellBuyArraySellArrayFundIn(t.totalBuy, t.totalSell, t.buy, t.sell, t.fundIn);
    return cell;
  }
  if (row == 3) {
    auto cell =
        std::dynamic_pointer_cast<CMOrganizeAmountCell>(table.dequeueReusableCellWithIdentifier("organizeamountcell"));
    if (!cell) cell = CMLargeOrderCellBase::create<CMOrganizeAmountCell>();
    if (bigOrderData_)
      cell->loadCellWithInStringOutString(" " + YRKMarketCommonUtil::FromInteger(bigOrderData_->agencyBuyAmount()) + " 笔",
                                          " " + YRKMarketCommonUtil::FromInteger(bigOrderData_->agencySellAmount()) +
                                              " 笔");
    else
      cell->loadCellWithInStringOutString(" --笔", " --笔");
    return cell;
  }
  auto cell = std::dynamic_pointer_cast<CMOrganizeAmountListCell>(
      table.dequeueReusableCellWithIdentifier("organizeamountlistcell"));
  if (!cell) cell = CMLargeOrderCellBase::create<CMOrganizeAmountListCell>();
  const size_t count = tradeCount();
  // Only the last trade closes the list with a line; reused cells need it set both ways.
  if (cell->btmLineView()) cell->btmLineView()->setHidden(row != int64_t(count) + 3);
  // Rows up to 3 have returned by now, so the subtraction cannot wrap.
  const size_t i = size_t(row - 4);
  // A row beyond the current list, as when the records were dropped after the table counted its
  // rows, gets an emptied cell.
  if (!bigOrderData_ || i >= count) {
    cell->loadCellWithTimeOrganizationNameCountString("", "", "");
    cell->setCellElementColor(gfx::Color::clear());
    return cell;
  }
  const auto orders = bigOrderData_->orders();
  const auto& trade = *orders[i];
  cell->loadCellWithTimeOrganizationNameCountString(tradeTime(trade.date()), tradeName(trade.tradeType()),
                                                   YRKMarketCommonUtil::FromInteger(trade.volume()));
  const bool buying = trade.tradeType() == 0 || trade.tradeType() == 2;
  cell->setCellElementColor(matrixThemeColor(buying ? 324 : 325));
  return cell;
}

void CMLargeSingleExtendObject::loadData() {
  if (!socketRequest_) return;
  std::weak_ptr<CMLargeSingleExtendObject> weak = sharedAs<CMLargeSingleExtendObject>();
  // Each success of the expected class replaces its record; a failure empties it.
  auto store = [weak](auto member) {
    // The member pointer picks the record and, through its element type, the reply class accepted
    // for it.
    return std::make_pair(
        YRKRequestSuccess([weak, member](const fnd::Value& response) {
          auto self = weak.lock();
          if (!self) return;
          using Record = typename std::remove_reference_t<decltype((*self).*member)>::element_type;
          // A reply of another class leaves the earlier record standing.
          if (auto record = response.objectAs<Record>()) (*self).*member = record;
        }),
        YRKRequestFailure([weak, member](const fnd::Value&) {
          if (auto self = weak.lock()) ((*self).*member).reset();
        }));
  };
  const std::string& c = code();
  auto [s0, f0] = store(&CMLargeSingleExtendObject::dynamicData_);
  socketRequest_->addVirudItemCompletionSuccessFailure(
      YRKMarketDataInterfaceQuote::makeRequestSecurityDynamicData(c, 0, true), nullptr, s0, f0);
  auto [s2, f2] = store(&CMLargeSingleExtendObject::capitalInfoData_);
  socketRequest_->addVirudItemCompletionSuccessFailure(YRKMarketDataInterfaceCapitalFlow::makeRequestCapitalInfo(c, 2, true),
                                                       nullptr, s2, f2);
  auto [s3, f3] = store(&CMLargeSingleExtendObject::bigOrderData_);
  socketRequest_->addVirudItemCompletionSuccessFailure(
      YRKMarketDataInterfaceCapitalFlow::makeRequestStockBigOrderDetail(c, 0, kTradeCount, 2931, 3, true), nullptr, s3,
      f3);
  // The single replies only store; the reload is asked here, for the group.
  socketRequest_->sendVirudWithCompletion([weak](const fnd::Value&) {
    if (auto self = weak.lock()) self->askReload();
  });
}

// Drops requests but keeps the records, so the rows stay filled. resetExtendContentWithCode does
// the reverse.
void CMLargeSingleExtendObject::clearAllData() {
  if (socketRequest_) socketRequest_->clearAllRequest();
}

void CMLargeSingleExtendObject::resetExtendContentWithCode(const std::string&) {
  dynamicData_.reset();
  capitalInfoData_.reset();
  bigOrderData_.reset();
}

void CMLargeSingleExtendObject::onMemoryWarning() {
  CMextendBaseObject::onMemoryWarning();
  dynamicData_.reset();
  capitalInfoData_.reset();
  bigOrderData_.reset();
  // Forgets the view without destroying it, since its cell owns it; the next drawing of the
  // advertisement row finds it again.
  adView_.reset();
}

void CMLargeSingleExtendObject::AdvertisementViewWillShow(AdvertisementView& view) {
  const double width = view.frame().width();
  // The shared height is set before the reload because heightForRowAtIndex reads it. Other blocks
  // are not told and pick it up when their table next asks.
  setAdHeight(view.config() ? view.config()->getFitHeightWithWidth(width) : 0);
  gfx::Rect frame = view.frame();
  frame.size.height = adHeight();
  view.setFrame(frame);
  view.sizeToFit();
  askReload();
}

void CMLargeSingleExtendObject::AdvertisementViewWillHide(AdvertisementView&) {
  // Stops a second hide from posting again.
  if (adHeight() == 0) return;
  // Must come before the post, as the observers read the height in ad146WillHide. This block is
  // among them, so it needs no reload of its own here.
  setAdHeight(0);
  fnd::NotificationCenter::defaultCenter().post(kAdHideNotification);
}

// The reload is asked even when no view is held, since the row's height has changed all the same.
void CMLargeSingleExtendObject::ad146WillHide() {
  if (auto view = adView_.lock()) {
    gfx::Rect frame = view->frame();
    frame.size.height = adHeight();
    view->setFrame(frame);
    view->sizeToFit();
  }
  askReload();
}

}  // namespace yrk
