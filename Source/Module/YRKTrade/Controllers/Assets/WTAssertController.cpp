/*
 * Builds the page from the stored table header and then runs a chain of requests: the capital
 * first, and the positions once the capital has answered or failed. Replies come back through
 * callbacks that hold the page weakly, so a reply to a closed page is dropped. The capital reply
 * is kept in capitalDict_, from which the currency switch refills the labels without a new
 * request. Each value label carries its column's key as its tag, which ties the header's layout to
 * the fields of a record. The grid calls back for further pages and for a tapped row, which leads
 * through an alert to the sell page.
 */
#include "WTAssertController.h"
#include "OfflineDataUtil.h"

#include <cstdlib>

#include "CommonFormatFunc.h"
#include "DLDataManagement.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "TradeArtwork.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIViewController+HUD.h"
#include "WTDataHelper.h"
#include "WTEntrustBaseController.h"
#include "WTUIUtil.h"
#include "WTUserManagement.h"
#include "YRKPageRegistration.h"
#include "YRKTradePages.h"

namespace yrk {

namespace wt_assert_controller {

namespace HUD = UIViewController_HUD;

constexpr gfx::Color kValueColor = gfx::Color::fromRGB(75, 75, 75);
constexpr gfx::Color kBandColor = gfx::Color::fromRGB(225, 225, 225);
constexpr gfx::Color kSegmentNormal = gfx::Color::fromRGB(64, 74, 125);
constexpr gfx::Color kSegmentSelected = gfx::Color::fromRGB(125, 125, 125);
constexpr gfx::Color kSegmentLine = gfx::Color::fromRGB(224, 225, 230);
constexpr double kStatusBar = 20;
constexpr double kTitleWidth = 64;

std::string text(const fnd::Value& record, const char* key) { return WTDataHelper::recordText(record[key]); }

// The capital columns of the stored header without its first currency entry.
std::vector<std::shared_ptr<TableHeaderInfo>> capitalColumns() {
  // Without a stored header the list is empty; the page then has no capital block and the grid
  // moves up to kRowTop.
  auto stored = WTDataHelper::getTradeTableHeader(WTAssertController::kCapitalHeaderKey);
  if (!stored) return {};
  // The list is copied because the erase below must not shorten the stored header.
  std::vector<std::shared_ptr<TableHeaderInfo>> out = *stored;
  for (auto it = out.begin(); it != out.end(); ++it)
    if ((*it)->columnFieldKey == TradeQueryModel::kCurrencyTag) {
      // The erase invalidates the iterator, so the loop has to end here.
      out.erase(it);
      break;
    }
  return out;
}

}  // namespace wt_assert_controller

namespace wac = wt_assert_controller;

void WTAssertController::init() {
  WTViewBaseController::init();
  queryModel_ = std::make_shared<TradeQueryModel>();
}

// Two entries share a row, so an odd count is rounded up: 5 entries give (5 + 1) / 2 = 3 rows and
// 35 + 30 * 2 + 30 + 5 = 130. Zero returns early because rows - 1 is unsigned and would wrap, and
// because there is no band to leave room for.
double WTAssertController::gridTop(size_t entries) {
  if (entries == 0) return kRowTop;
  const size_t rows = (entries + 1) / 2;
  return kRowTop + kRowHeight * double(rows - 1) + kRowHeight + kBandHeight;
}

void WTAssertController::loadUIData() {
  WTViewBaseController::loadUIData();
  // The requests use queryModel_ without a check, so it must exist from here on even if init() has
  // not run.
  if (!queryModel_) queryModel_ = std::make_shared<TradeQueryModel>();
  setTitle(kTitle);
  const double W = ui::Screen::main().bounds().width();
  const double H = ui::Screen::main().bounds().height();

  // The order of the titles matters: the selected index, turned into text, is the currency key
  // that loadCapitalData looks up ("0", "1", "2").
  segment_ = CustomSegmentControl::initWithFrame(
      {0, 1, W, kSegmentHeight}, {"人民币", "美元", "港币"}, gfx::Color::clear(), {},
      {wac::kSegmentNormal, wac::kSegmentSelected}, 13, TradeArtwork::image("trade_tabBarLine.png"), gfx::Image(),
      wac::kSegmentLine);
  // The page owns the segment and the segment keeps this callback; a strong pointer in it would
  // form a cycle and keep the page alive.
  std::weak_ptr<WTAssertController> weak = sharedAs<WTAssertController>();
  segment_->addTargetAction([weak](CustomSegmentControl& sender) {
    if (auto page = weak.lock()) page->changeCurrencyType(sender);
  });
  view()->addSubview(segment_);

  const auto columns = wac::capitalColumns();
  valueLables_.clear();
  titleLabels_.clear();
  for (size_t i = 0; i < columns.size(); ++i) {
    // Entries fill left to right, then down: entry 3 gets row 1 and the right column, so y = 35 +
    // 30 = 65 and x = 3 + W / 2.
    const double r = double(i / 2), c = double(i % 2);
    const double x = 3 + c * (W / 2), y = kRowTop + kRowHeight * r;
    auto title = WTUIUtil::createLabelWithFrameText({x, y, wac::kTitleWidth, kRowHeight}, columns[i]->columnFieldTitle);
    view()->addSubview(title);
    titleLabels_.push_back(title);
    // At W = 320 a left value runs from 67 to 157 and the right column starts at 163; longer
    // figures shrink to fit.
    auto value = std::make_shared<ui::Label>(gfx::Rect{x + wac::kTitleWidth, y, W / 2 - 70, kRowHeight});
    value->setText("--");
    value->setTextColor(wac::kValueColor);
    value->setFont(gfx::Font::systemFont(14));
    value->setAdjustsFontSizeToFitWidth(true);
    // loadCapitalData turns the tag back into the field key, so this works for plain decimal keys
    // only: "1087" survives the round trip, a key with a leading zero would not.
    value->setTag(std::atoi(columns[i]->columnFieldKey.c_str()));
    view()->addSubview(value);
    valueLables_.push_back(value);
  }
  const double top = gridTop(columns.size());
  if (!columns.empty()) {
    // gridTop already counts the band, so the band begins kBandHeight above the grid, at 125 for
    // five entries.
    auto band = std::make_shared<ui::View>(gfx::Rect{0, top - kBandHeight, W, kBandHeight});
    band->setBackgroundColor(wac::kBandColor);
    view()->addSubview(band);
  }
  stockGridView_ = WTGridView::initWithFrame({0, top, W, H - top - 44 - wac::kStatusBar}, kPositionsHeaderKey);
  stockGridView_->setDelegate(sharedAs<WTAssertController>());
  view()->addSubview(stockGridView_);

  // After the page base has made its progress display (viewDidLoad), which the requests show.
  fnd::DispatchQueue::mainQueue().async([weak] {
    auto page = weak.lock();
    if (!page) return;
    page->requestCapital();
    wac::HUD::showHudWithAnimation(*page, true);
  });
}

void WTAssertController::reloadDataAfterAutoLogin() {
  WTViewBaseController::reloadDataAfterAutoLogin();
  if (isviewupdate()) requestCapital();
}

void WTAssertController::requestCapital() {
  // A new round may show a text again that the previous round already showed.
  lastFailure_.clear();
  std::weak_ptr<WTAssertController> weak = sharedAs<WTAssertController>();
  queryModel_->requestCapital(
      *this,
      [weak](const fnd::Value& records) {
        if (auto page = weak.lock()) page->capitalArrived(records);
      },
      [weak](const std::string& text) {
        auto page = weak.lock();
        if (!page) return;
        page->showFailure(fnd::Value(text));
        page->requestPageDataNum(0, WTGridView::kPageSize);
      });
}

fnd::Value WTAssertController::capitalByCurrency(const fnd::Value& records) {
  return TradeQueryModel::capitalByCurrency(records);
}
void WTAssertController::capitalArrived(const fnd::Value& records) {
  capitalDict_ = capitalByCurrency(records);
  auto& data = DLDataManagement::sharedDLDataManagement();
  auto account = data.tradeAccountInfo();
  // The book keeps one entry per account: the renminbi record (the one shown) when there is one,
  // so a later foreign-currency record does not overwrite the account's totals.
  const fnd::Value renminbi = capitalDict_["0"];
  // With records for "0" and "1" only "0" is fed; with only "1" and "2" both are fed, in the order
  // of the reply.
  const fnd::Value fed = renminbi.isDictionary() ? fnd::Value::array({renminbi}) : records;
  for (const fnd::Value& record : fed.items()) {
    auto item = std::make_shared<OfflineDataItem>();
    item->securityName = account ? account->securityCompanyName() : "";
    item->accountName = account ? account->tradeAccount() : "";
    item->date = CommonFormatFunc::getCurrentDateTimeStr("MM-dd HH:mm");
    const TradeQueryModel::CapitalFigures figures = TradeQueryModel::capitalFigures(record);
    item->totalAssert = figures.totalAssets;
    item->totalMarketPrice = figures.marketValue;
    item->avaliblePrice = figures.available;
    item->totalProfit = figures.profit;
    item->offlineType = "1";
    OfflineDataUtil::sharedOfflineDataUtil().addOfflineAccount(item);
  }
  loadCapitalData(0);
  requestPageDataNum(0, WTGridView::kPageSize);
}

// A currency the last reply did not have gives a value that is no dictionary, and every label
// falls back to "--". Otherwise a label tagged 1087 shows the record's field "1087".
void WTAssertController::loadCapitalData(int32_t currencyIndex) {
  const fnd::Value record = capitalDict_[std::to_string(currencyIndex)];
  for (const auto& label : valueLables_) {
    if (!record.isDictionary()) {
      label->setText("--");
      continue;
    }
    label->setText(wac::text(record, std::to_string(label->tag()).c_str()));
  }
}

void WTAssertController::changeCurrencyType(CustomSegmentControl& sender) {
  loadCapitalData(int32_t(sender.selectedSegmentIndex()));
}

// Position counts rows from zero: with pages of 15 the second page is asked with position 15. The
// callback keeps the position because the offline book needs it with the total to judge whether
// the reply is complete.
void WTAssertController::requestPageDataNum(int32_t position, int32_t count) {
  // Asking the first page again (after a capital reply) starts the grid's paging over.
  if (position == 0 && stockGridView_) stockGridView_->resetPosition();
  std::weak_ptr<WTAssertController> weak = sharedAs<WTAssertController>();
  queryModel_->requestPositions(
      *this, position, count, TradeProgress::HiddenOnAnswer,
      [weak, position](const TradeRows& rows) {
        auto page = weak.lock();
        if (!page) return;
        // The offline book takes a reply that holds every position only.
        OfflineDataUtil::sharedOfflineDataUtil().feedTradeAccountPositions(position, rows.records, rows.totalCount);
        page->positionsArrived(rows.records, rows.totalCount);
      },
      [weak](const std::string& text) {
        if (auto page = weak.lock()) page->showFailure(fnd::Value(text));
      });
}

void WTAssertController::positionsArrived(const fnd::Value& records, int32_t total) {
  if (!stockGridView_) return;
  // The rows replace those of the page before; the reload comes last so that it sees both the new
  // rows and the new total.
  stockGridView_->setResponseData(records);
  stockGridView_->setTotalCount(total);
  stockGridView_->reloadData();
}

void WTAssertController::showFailure(const fnd::Value& failure) {
  // A failure that is not a string counts as empty and shows nothing.
  const std::string text = failure.isString() ? failure.stringValue() : std::string();
  // Capital and positions failing for one cause (no session, a cut line) tell it once.
  if (text.empty() || text == lastFailure_) return;
  lastFailure_ = text;
  showAlertMessage(text);
}

void WTAssertController::gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t) {
  // The alert is kept so that clickedButtonAtIndex can tell its answer from that of another alert.
  sellAlert_ = std::make_shared<ui::AlertView>("委托卖出", grid.getShowMessage(), this, "取消",
                                               std::vector<std::string>{"确定"});
  sellAlert_->show();
}

void WTAssertController::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  // Index 0 is "取消" and 1 is "确定"; only the latter goes on.
  if (&alert != sellAlert_.get() || index != 1 || !stockGridView_) return;
  const int32_t row = stockGridView_->selectedRow();
  const fnd::Value& records = stockGridView_->responseData();
  // The row is checked against the records the grid holds now, as a shorter page may have arrived
  // since the tap. The negative test comes first because the cast would turn -1 into a huge index.
  if (row < 0 || size_t(row) >= records.count()) return;
  auto sell = std::dynamic_pointer_cast<WTEntrustBaseController>(YRKTradePages::make("WTEntrustSellController"));
  auto nav = navigationController();
  if (!sell || !nav) return;
  // The code is set before the push, so the sell page has it by the time it comes on screen.
  sell->setStockCode(TradeEntrustModel::holdingCode(records[size_t(row)]));
  nav->pushViewController(sell, true);
}

void registerAssetsPages(fnd::ClassRegistry& registry) {
  registerPageClass<WTAssertController, WTViewBaseController>(registry);
}

}  // namespace yrk
