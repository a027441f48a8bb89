/*
 * Builds the day, week and month analysis rows of a stock and shows them both as a menu block and
 * as a page of its own. Each host owns a TechnologyDataHandler, whose data item is filled from two
 * independent sources: the analysis reply (2973) and the K-lines with their static record (2944
 * and 2939). The sources may arrive in either order, so texts are built from whatever the item
 * holds when a cell is drawn. Until K-lines are there, the rows show labels without values, even
 * if the analysis reply is already in.
 */
#include "YRKTechnologyViewController.h"

#include <algorithm>
#include <cstdio>

#include "CMMatrixCellView.h"
#include "Foundation/ClassRegistry.h"
#include "MRDPackageData2944.h"
#include "NumberFormat.h"
#include "UIKit/ImageView.h"
#include "UIKit/Screen.h"
#include "YRKMarketCommonUtil.h"
#include "YRKMarketDataInterface+Analysis.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"

namespace yrk {

namespace YRKTechnologyViewController_detail {

// The caller picks the text for zero, as the rows differ in it. A negative amount is formatted by
// its magnitude with the sign put in front, so the formatter sees positive numbers only.
std::string amountText(int64_t amount, const char* zero) {
  if (amount == 0) return zero;
  if (amount < 0) return "-" + NumberFormat::format_stringWithAmount(-amount);
  return NumberFormat::format_stringWithAmount(amount);
}

// The value is in hundredths of a percent. The formatted text is parsed back and printed with two
// places, so both formatter variants end in the same shape: 1250 becomes 12.5 and then "12.50%".
std::string percentText(int32_t value, int decimal, bool noZero) {
  if (value == 0) return "0.00%";
  const std::string text = noZero
                               ? NumberFormat::format_stringNoZeroWithFloatValueLengthPrecision(value / 100.0f, 7, decimal)
                               : NumberFormat::format_stringWithFloatValueLengthPrecision(value / 100.0f, 7, decimal);
  char out[32];
  std::snprintf(out, sizeof out, "%.2f%%", std::atof(text.c_str()));
  return out;
}

// Prices are held in hundredths, so 1234 stands for 12.34. The precision here is fixed at 2, while
// the BS texts use the item's decimal.
std::string priceText(float value) {
  return NumberFormat::format_stringNoZeroWithFloatValueLengthPrecision(value / 100.0f, 10, 2);
}

}  // namespace YRKTechnologyViewController_detail

namespace TVD = YRKTechnologyViewController_detail;

// ---- TechnologyDataItem

void TechnologyDataItem::fillAnalysisData(const MRDPackageData2973& reply) {
  // A part may be null; the getters that read it test for that and return an empty string.
  basisData = reply.basicInfo();
  flowData = reply.fundInfo();
  staticData = reply.statisticInfo();
}

// The computed highs, lows and averages are left as they are. They don't show, because
// getCellContentWithIndex drops all values while klineArray is empty.
void TechnologyDataItem::resetData() {
  basisData.reset();
  flowData.reset();
  staticData.reset();
  klineArray.clear();
}

// Must run after klineArray changes, since the price getters read only the stored results.
void TechnologyDataItem::getKlineData() {
  auto figures = [this](size_t days, float& high, float& ave, float& low) {
    // A short list narrows the window: 3 bars with days 5 give n = 3. An empty list leaves high 0,
    // low 9999999 and average 0, the last through the test on n that avoids a division by zero.
    const size_t n = std::min(days, klineArray.size());
    int64_t highest = 0, lowest = 9999999, sum = 0;
    for (size_t i = 0; i < n; ++i) {
      // Counts back from the end of the list: with 30 bars the 5-day window reads indexes 29 down
      // to 25.
      const YRKKLineItem& k = klineArray[klineArray.size() - 1 - i];
      highest = std::max<int64_t>(highest, k.highprice());
      lowest = std::min<int64_t>(lowest, k.lowprice());
      sum += k.closeprice();
    }
    high = float(highest);
    low = float(lowest);
    ave = n ? float(double(sum) / double(n) + 0.5) : 0;
  };
  figures(5, highPrice5Days, avePrice5Days, lowPrice5Days);
  figures(30, highPrice30Days, avePrice30Days, lowPrice30Days);
}

// A zero flow shows as "--" here, whereas the 5 and 30 day flows show "0".
std::string TechnologyDataItem::getFlowInDayString() const {
  if (!flowData) return {};
  return TVD::amountText(YRKMarketCommonUtil::convertVal(flowData->flowIn1Day()), "--");
}

std::string TechnologyDataItem::getBSTSString() const {
  if (!basisData) return {};
  // Bit 0 picks the price field and the signal to watch for, and bit 2 picks the point word over
  // the holding word. Tag 5 gives "B点" with udd and a coming S点, tag 1 gives "持股" with the same
  // price, tag 4 gives "S点" with upp, and tag 0 gives "持币".
  const int8_t tag = basisData->tag();
  const bool sell = tag & 1;
  const std::string word = sell ? ((tag & 4) ? "B点" : "持股") : ((tag & 4) ? "S点" : "持币");
  const std::string price = NumberFormat::format_stringNoZeroWithFloatValueLengthPrecision(
      (sell ? basisData->udd() : basisData->upp()) / 100.0f, 6, decimal);
  return word + "," + (sell ? "明收 < " + price + " , 出现S点" : "明收 > " + price + ", 出现B点");
}

std::string TechnologyDataItem::getBSDXString() const {
  if (!basisData) return {};
  // Bit 1 of the same tag gives the direction, independent of the bits getBSTSString reads. Tag 2
  // yields the 向上 text with ls, tag 5 the 向下 text with hs.
  const bool up = basisData->tag() & 2;
  const std::string price = NumberFormat::format_stringNoZeroWithFloatValueLengthPrecision(
      (up ? basisData->ls() : basisData->hs()) / 100.0f, 6, decimal);
  return up ? "向上,明收 < " + price + ", 卖出机会" : "向下,明收 > " + price + ", 买入机会";
}

// The weekly row asks with 5 and gets the reply's 7-day field; any other number of days gets the
// 30-day one. getHSString chooses in the same way.
std::string TechnologyDataItem::getZFString(int days) const {
  if (!staticData) return {};
  return TVD::percentText(days == 5 ? staticData->zf7Days() : staticData->zf30Days(), decimal, false);
}

std::string TechnologyDataItem::getHSString(int days) const {
  if (!staticData) return {};
  return TVD::percentText(days == 5 ? staticData->hs7Days() : staticData->hs30Days(), decimal, true);
}

// The three price getters have no missing-data test of their own and rely on the caller to drop
// their text when there are no K-lines.
std::string TechnologyDataItem::getHighPriceString(int days) const {
  return TVD::priceText(days == 5 ? highPrice5Days : highPrice30Days);
}
std::string TechnologyDataItem::getAvePriceString(int days) const {
  return TVD::priceText(days == 5 ? avePrice5Days : avePrice30Days);
}
std::string TechnologyDataItem::getLowPriceString(int days) const {
  return TVD::priceText(days == 5 ? lowPrice5Days : lowPrice30Days);
}

std::string TechnologyDataItem::getFlowInString(int days) const {
  if (!flowData) return {};
  return TVD::amountText(YRKMarketCommonUtil::convertVal(days == 5 ? flowData->flowIn5Days() : flowData->flowIn30Days()),
                         "0");
}

// ---- TechnologyDataHandler

TechnologyDataHandler::TechnologyDataHandler()
    : socketDataRequest_(YRKDataRequest::create<YRKSocketDataRequest>()),
      dataItem_(std::make_shared<TechnologyDataItem>()) {}

void TechnologyDataHandler::requestTechnologyWithCodeSuccessFailure(const std::string& code,
                                                                    std::function<void(const fnd::Value&)> success,
                                                                    std::function<void(const std::string&)> failure) {
  // The callback holds the item weakly, so a reply that comes after the handler is gone fills
  // nothing. The success callback still runs then, so callers must guard their own lifetime.
  std::weak_ptr<TechnologyDataItem> item = dataItem_;
  socketDataRequest_->sendRequestCompletionSuccessFailure(
      YRKMarketDataInterfaceAnalysis::makeRequestStockAnalysisData(15, code, 2, true), nullptr,
      [item, success](const fnd::Value& response) {
        auto target = item.lock();
        // The item is filled before success is called, because callers redraw from it there. A
        // reply of another type leaves the old figures in place and still counts as success.
        if (auto reply = response.objectAs<MRDPackageData2973>(); reply && target) target->fillAnalysisData(*reply);
        if (success) success(response);
      },
      [failure](const fnd::Value& message) {
        if (failure) failure(message.stringValue());
      });
}

// The static record is read for its decimals during the call and not kept; null means 0 decimals.
// An empty list is accepted and blanks the values of all rows.
void TechnologyDataHandler::setKlineDataArrayWithStaticData(const std::vector<YRKKLineItem>& klines,
                                                            const MRDPackageData2939* staticData) {
  dataItem_->decimal = staticData ? staticData->decimal() : 0;
  dataItem_->klineArray = klines;
  dataItem_->getKlineData();
}

std::string TechnologyDataHandler::getCellTitleStringWithIndex(int64_t index) {
  switch (index) {
    case 0: return "1.日分析";
    case 1: return "2.周分析";
    case 2: return "3.月分析";
    default: return {};
  }
}

std::vector<std::string> TechnologyDataHandler::getCellContentWithIndex(int64_t index) const {
  const TechnologyDataItem& d = *dataItem_;
  // Without K-lines the labels stand alone.
  const bool values = !d.klineArray.empty();
  // The getters run before this test, so their results for an empty list, such as the 9999999 low,
  // are computed but never reach the screen.
  auto v = [values](std::string text) { return values ? text : std::string(); };
  if (index == 0)
    return {"资金流入:" + v(d.getFlowInDayString()), "BS提示:" + v(d.getBSTSString()), "短线:" + v(d.getBSDXString())};
  if (index == 1 || index == 2) {
    const int n = index == 1 ? 5 : 30;
    const std::string p = std::to_string(n) + "日";
    // The order is that of the cell's labels, which run down the left column and then the right.
    // Although written in pairs, 涨幅, 最高 and 均价 go left, and 资金流入, 最低 and 换手 go right.
    return {p + "涨幅:" + v(d.getZFString(n)),       p + "最高:" + v(d.getHighPriceString(n)),
            p + "均价:" + v(d.getAvePriceString(n)), p + "资金流入:" + v(d.getFlowInString(n)),
            p + "最低:" + v(d.getLowPriceString(n)), p + "换手:" + v(d.getHSString(n))};
  }
  return {};
}

// ---- CMTechnologySideCell

CMTechnologySideCell::CMTechnologySideCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  // The layout is computed once from the screen width: a 27 point title bar, then three text lines
  // starting at 27, 54 and 81.
  const double w = ui::Screen::main().bounds().width();
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setBackgroundColor(matrixThemeColor(307));
  auto content = contentView();
  auto bar = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, w, 27});
  bar->setBackgroundColor(matrixThemeColor(306));
  content->addSubview(bar);
  titleLabel_ = std::make_shared<ui::Label>(gfx::Rect{8, 0, w, 27});
  titleLabel_->setFont(gfx::Font::boldSystemFont(15));
  titleLabel_->setTextColor(matrixThemeColor(305));
  titleLabel_->setBackgroundColor(gfx::Color::clear());
  content->addSubview(titleLabel_);
  // Labels are stored column by column, so the index is side * 3 + line. Label 4 is the middle
  // line on the right, at x = w / 2 + 8 and y = 54. setContentArray depends on this order.
  for (int side = 0; side < 2; ++side)
    for (int line = 0; line < 3; ++line) {
      auto label = std::make_shared<ui::Label>(gfx::Rect{side ? w / 2 + 8 : 8, 27.0 * (line + 1), w, 26});
      label->setFont(gfx::Font::font("Helvetica", 13));
      label->setTextColor(matrixThemeColor(309));
      label->setTextAlignment(gfx::TextAlignment::Left);
      label->setBackgroundColor(gfx::Color::clear());
      content->addSubview(label);
      labels_.push_back(label);
    }
  for (double y : {54.0, 80.0}) {
    auto line = std::make_shared<ui::View>(gfx::Rect{0, y, w, 0.5});
    line->setBackgroundColor(matrixThemeColor(308));
    content->addSubview(line);
  }
}

// Accepts three texts for the left column or six for both. Any other count, such as the empty list
// of an unknown row, leaves the cell's former texts in place.
void CMTechnologySideCell::setContentArray(const std::vector<std::string>& texts) {
  if (texts.size() == 6) {
    for (size_t i = 0; i < 6; ++i) labels_[i]->setText(texts[i]);
    // A reused cell may have shown a three-line row before, which hid these labels.
    for (size_t i = 3; i < 6; ++i) labels_[i]->setHidden(false);
  } else if (texts.size() == 3) {
    for (size_t i = 0; i < 3; ++i) labels_[i]->setText(texts[i]);
    for (size_t i = 3; i < 6; ++i) labels_[i]->setHidden(true);
  }
}

// ---- CMTechnologyExtendObject

std::shared_ptr<CMTechnologyExtendObject> CMTechnologyExtendObject::initWithCode(const std::string& code) {
  auto block = std::make_shared<CMTechnologyExtendObject>();
  block->setCode(code);
  return block;
}

void CMTechnologyExtendObject::loadData() {
  std::weak_ptr<CMTechnologyExtendObject> weak = sharedAs<CMTechnologyExtendObject>();
  // Success and failure both ask for a reload. The block is held weakly, so a reply after its
  // release does nothing.
  auto reload = [weak] {
    if (auto self = weak.lock()) self->askReload();
  };
  loadTechnologyDataSuccessFailure([reload](const fnd::Value&) { reload(); }, [reload](const std::string&) { reload(); });
}

void CMTechnologyExtendObject::loadTechnologyDataSuccessFailure(std::function<void(const fnd::Value&)> success,
                                                                std::function<void(const std::string&)> failure) {
  handler_.requestTechnologyWithCodeSuccessFailure(code(), std::move(success), std::move(failure));
}

void CMTechnologyExtendObject::setKLineArray(const fnd::Value& kLines, const fnd::Value& staticData, int64_t kLineType) {
  // K-lines of other types are ignored, so the figures from the last type 7 list stay.
  if (kLineType != 7) return;
  std::vector<YRKKLineItem> bars;
  // Without a 2944 reply the list stays empty and is still passed on, which blanks the values; the
  // page below keeps its last bars instead.
  if (auto reply = kLines.objectAs<MRDPackageData2944>()) bars = reply->klines();
  auto record = staticData.objectAs<MRDPackageData2939>();
  handler_.setKlineDataArrayWithStaticData(bars, record.get());
}

ui::TableViewCellPtr CMTechnologyExtendObject::tableViewCellForRowAtIndex(ui::TableView& table,
                                                                           const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<CMTechnologySideCell>(table.dequeueReusableCellWithIdentifier("technologysidecell"));
  // A null cast means the table had no cell to reuse, or one of another class; both cases get a
  // new cell.
  if (!cell) cell = std::make_shared<CMTechnologySideCell>(ui::TableViewCellStyle::Default, "technologysidecell");
  cell->setTitleString(TechnologyDataHandler::getCellTitleStringWithIndex(indexPath.row));
  cell->setContentArray(handler_.getCellContentWithIndex(indexPath.row));
  return cell;
}

// ---- YRKTechnologyViewController

void YRKTechnologyViewController::initExtendedData() {
  YRKStockBaseViewController::initExtendedData();
  dataCenter_ = std::make_shared<YRKMarketDataCenter>();
  dataCenter_->setDelegate(std::static_pointer_cast<YRKMarketDataCenterDelegate>(sharedAs<YRKTechnologyViewController>()));
  setTitle("技术面");
}

void YRKTechnologyViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  const gfx::Rect screen = ui::Screen::main().bounds();
  tableView_ = std::make_shared<ui::TableView>(gfx::Rect{0, 0, screen.width(), screen.height() - 64});
  tableView_->setSeparatorInset(gfx::EdgeInsets{});
  tableView_->setSeparatorColor(gfx::Color::clear());
  tableView_->setBackgroundColor(matrixThemeColor(20));
  auto self = sharedAs<YRKTechnologyViewController>();
  tableView_->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(self));
  tableView_->setTableDelegate(std::static_pointer_cast<ui::TableViewDelegate>(self));
  tableView_->setTableFooterView(std::make_shared<ui::View>());
  view()->addSubview(tableView_);
  YRKStockBaseViewController_CustomNavigationItem::setBackBtn(*this);
}

void YRKTechnologyViewController::viewWillAppear(bool animated) {
  YRKStockBaseViewController::viewWillAppear(animated);
  // Runs on each appearance, so coming back to the page refreshes it. These two answers arrive in
  // didReceiveData, while the analysis reply below has its own callback, and each path reloads the
  // table itself.
  dataCenter_->request2939WithCode(code_);
  // Type 7 is the one setKLineArray accepts as well, and 30 bars are as many as the longest window
  // in getKlineData reads.
  dataCenter_->request2944WithCode(code_, 7, 0, 30);
  dataCenter_->sendAllRequestWithKey("");
  std::weak_ptr<YRKTechnologyViewController> weak = sharedAs<YRKTechnologyViewController>();
  handler_.requestTechnologyWithCodeSuccessFailure(
      code_,
      [weak](const fnd::Value&) {
        if (auto self = weak.lock())
          if (self->tableView_) self->tableView_->reloadData();
      },
      nullptr);
}

// Either part may be missing from an answer. What did arrive is kept in the members, so a record
// from one answer can be combined with bars from another.
void YRKTechnologyViewController::didReceiveData(const fnd::Value& cache, const std::string&) {
  auto klines = cache["2944"].objectAs<MRDPackageData2944>();
  if (klines && !klines->klines().empty()) klineArray_ = klines->klines();
  if (auto record = cache["2939"].objectAs<MRDPackageData2939>()) {
    staticData_ = record;
    if (tableView_) tableView_->reloadData();
  }
  // The figures come from the list the page keeps: an answer without bars (or with an empty
  // list) leaves the last ones on show instead of blanking them.
  if (staticData_ && !klineArray_.empty()) {
    // Waits for both parts, because the decimals come from the record and the figures from the
    // bars.
    handler_.setKlineDataArrayWithStaticData(klineArray_, staticData_.get());
    if (tableView_) tableView_->reloadData();
  }
}

ui::TableViewCellPtr YRKTechnologyViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                        const ui::IndexPath& indexPath) {
  // Uses a reuse identifier of its own but the same cell class and row texts as the menu block,
  // fed from the page's own handler.
  auto cell = std::dynamic_pointer_cast<CMTechnologySideCell>(
      table.dequeueReusableCellWithIdentifier("technologycontrollersidecell"));
  if (!cell) cell = std::make_shared<CMTechnologySideCell>(ui::TableViewCellStyle::Default, "technologycontrollersidecell");
  cell->setTitleString(TechnologyDataHandler::getCellTitleStringWithIndex(indexPath.row));
  cell->setContentArray(handler_.getCellContentWithIndex(indexPath.row));
  return cell;
}

// Registers the page under its class name with a factory, so it can be created from the name
// alone.
void registerTechnologyPage(fnd::ClassRegistry& registry) {
  fnd::ClassInfo info;
  info.name = std::string(YRKTechnologyViewController::staticClassName());
  info.superclass = std::string(YRKStockBaseViewController::staticClassName());
  info.factory = [] { return std::static_pointer_cast<fnd::Object>(CMViewController::create<YRKTechnologyViewController>()); };
  registry.add(std::move(info));
}

}  // namespace yrk
