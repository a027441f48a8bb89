/*
 * Turns a tapped menu text into a new page, and fills grids and a capital summary from the answers
 * of a model that each page owns. A list page looks up its kind on loading, and the header key
 * found there decides both the grid's columns and whether requestPageDataNum sends anything.
 * Asynchronous answers reach a page through a weak pointer or the base's showRows(). On the assets
 * page the capital answer comes first; success or failure, it starts the holdings request. The
 * summary table then pulls its texts back from the page through the data source.
 */
#include "HKStockConnectPages.h"

#include "DLDataManagement.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "WTDataHelper.h"
#include "WTEntrustPages.h"
#include "WTHKStockEntrustController.h"
#include "YRKPageRegistration.h"
#include "YRKTradeResponseDataBase.h"

namespace yrk {

namespace hk_stock_connect_pages {

// A wider parent shares its growth among the width and both side margins in proportion, which
// keeps two columns side by side: 187 wide in 375 becomes 374 in 750.
constexpr auto kStretch = ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleLeftMargin |
                          ui::AutoresizingMask::FlexibleRightMargin;

// Works from the main screen and not from the page's view, so the result does not depend on the
// view being laid out. A height of 667 gives 623 less the status bar.
double gridBottom() { return ui::Screen::main().bounds().height() - 44 - WTMenuBases::statusBarHeight(); }

// Claims neither success nor failure, because the cancel may have been taken before its answer was
// lost. It sends the user to the cancel list to look.
std::string unknownCancellationText(const std::string& reason) {
  return "撤单结果未知（" + reason + "），撤单可能已提交。请重新打开“委托撤单”查看该笔委托。";
}

}  // namespace hk_stock_connect_pages

namespace hscp = hk_stock_connect_pages;

// ---- HKStockMenu ----

const std::vector<std::string>& HKStockMenu::rows() {
  static const std::vector<std::string> r = {"委托买入", "委托卖出", "委托撤单", "资金股份", "当日委托",
                                             "当日成交", "历史委托", "历史成交", "交割单"};
  return r;
}

// Keeps a title set before loading; only an empty one is replaced.
void HKStockMenu::loadUIData() {
  WTSubMenuController::loadUIData();
  if (title().empty()) setTitle("港股通");
  setMenuData(rows());
  if (menuTableView()) menuTableView()->reloadData();
}

// Compares the row's text with each entry, so a title here must be spelled exactly as in rows(). A
// row without a matching entry would do nothing when tapped.
ui::ViewControllerPtr HKStockMenu::pageFor(const std::string& title) {
  struct Entry {
    // The class name must be one that registerHKStockConnectPages registers. The key and value
    // become the one argument the new page gets.
    const char *title, *className;
    const char* key;
    int64_t value;
  };
  static const Entry entries[] = {{"委托买入", "WTHKStockEntrustController", "entrustDirection", 0},
                                  {"委托卖出", "WTHKStockEntrustController", "entrustDirection", 1},
                                  {"委托撤单", "WTHKStockListController", "listType", 1400},
                                  {"资金股份", "HKStockAssetQueryController", "listType", 1401},
                                  {"当日委托", "WTHKStockListController", "listType", 1402},
                                  {"当日成交", "WTHKStockListController", "listType", 1403},
                                  {"历史委托", "WTHKStockListDateController", "listType", 1404},
                                  {"历史成交", "WTHKStockListDateController", "listType", 1405},
                                  {"交割单", "WTHKStockListDateController", "listType", 1406}};
  for (const Entry& e : entries)
    if (title == e.title) return WTMenuBases::page(e.className, fnd::Value::dictionary({{e.key, e.value}}));
  return nullptr;
}

void HKStockMenu::didClickMenuAtRow(int32_t row) {
  if (auto page = pageFor(titleAt(row))) pushPage(page);
}

// ---- WTHKStockListController ----

void WTHKStockListController::loadUIData() {
  WTListBaseController::loadUIData();
  auto kind = TradeHKConnectModel::listKind(listType());
  // A dated type such as 1404 is turned away here, so headerKey_ stays empty and the page remains
  // without title and request.
  if (kind && !kind->dated) {
    setTitle(kind->title);
    headerKey_ = kind->headerKey;
  }
  const double W = ui::Screen::main().bounds().width();
  view()->addSubview(makeGrid({0, 0, W, hscp::gridBottom()}, headerKey_, "HKStockListGrid"));
  // Asked last, when the grid that is to show the rows is already in the view.
  askFirstPageSoon();
}

void WTHKStockListController::viewWillAppear(bool animated) {
  WTListBaseController::viewWillAppear(animated);
  auto& d = DLDataManagement::sharedDLDataManagement();
  // Cleared on every appearance, also when the user comes back from a page pushed over this one.
  d.setWtfastCode("");
  d.setWtfastType("");
}

void WTHKStockListController::requestPageDataNum(int32_t position, int32_t count) {
  // The first page is asked for even with an unknown list type; this check is what keeps that
  // request from being sent.
  if (headerKey_.empty()) return;
  model_.requestList(*this, TradeHKConnectModel::listRequest(listType(), position, count, "", ""), showRows());
}

void WTHKStockListController::gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t) {
  const std::string text = grid.getShowMessage();
  if (listType() == 1400) showRowDetail(text);
  else showAlertMessage(text);
}

void WTHKStockListController::processStockWithdrawals() {
  auto record = detailRecord();
  if (!record) return;
  // The answer may come after the page was closed. The weak pointer neither keeps the page alive
  // nor lets the callback touch one that is gone.
  std::weak_ptr<WTHKStockListController> weak = sharedAs<WTHKStockListController>();
  model_.cancel(
      *this, *record,
      [weak](const std::shared_ptr<TRDSimplyResult>& result) {
        auto page = weak.lock();
        // An answer without a record says nothing and reloads nothing.
        if (!page || !result->resultMessage()) return;
        page->showWithdrawalResult(*result->resultMessage());
      },
      withdrawalFailure(hscp::unknownCancellationText));
}

// ---- WTHKStockListDateController ----

void WTHKStockListDateController::loadUIData() {
  WTDateBaseController::loadUIData();
  auto kind = TradeHKConnectModel::listKind(listType());
  if (kind && kind->dated) {
    setTitle(kind->title);
    headerKey_ = kind->headerKey;
  }
  const double W = ui::Screen::main().bounds().width();
  // Index 0 puts the grid beneath the date bar's controls. Its height loses what its top gains, so
  // it ends at the same bottom as an undated grid.
  view()->insertSubviewAtIndex(makeGrid({0, kBarHeight, W, hscp::gridBottom() - kBarHeight}, headerKey_,
                                        "HKStockListGrid"),
                               0);
  askFirstPageSoon();
}

void WTHKStockListDateController::requestPageDataNum(int32_t position, int32_t count) {
  if (headerKey_.empty()) return;
  // The dates are read for each request, so a later page goes out with the range the getters give
  // at that moment.
  model_.requestList(*this,
                     TradeHKConnectModel::listRequest(listType(), position, count, getBeginDate(), getEndDate()),
                     showRows());
}

void WTHKStockListDateController::gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t) {
  showAlertMessage(grid.getShowMessage());
}

// ---- the summary ----

HKStockAssetsItem::HKStockAssetsItem(const gfx::Rect& frame) : ui::View(frame) {
  const double w = frame.width(), h = frame.height();
  auto make = [&](const gfx::Rect& f, gfx::TextAlignment a) {
    auto l = std::make_shared<ui::Label>(f);
    l->setFont(gfx::Font::systemFont(14));
    l->setBackgroundColor(gfx::Color::clear());
    l->setAdjustsFontSizeToFitWidth(true);
    l->setTextAlignment(a);
    l->setAutoresizingMask(hscp::kStretch);
    addSubview(l);
    return l;
  };
  // An item 187 wide gives 74.8 to the title and the remaining 112.2 to the value.
  titleLab_ = make({0, 0, w * 2 / 5, h}, gfx::TextAlignment::Center);
  valueLab_ = make({w * 2 / 5, 0, w * 3 / 5, h}, gfx::TextAlignment::Left);
}

HKStockAssetsTable::HKStockAssetsTable(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::fromWhite(0.95));
  currencySegmentCtrl_ = std::make_shared<ui::SegmentedControl>(std::vector<std::string>{"¥", "$", "HKD"});
  currencySegmentCtrl_->setFrame({frame.width() - 212, frame.height() - 28, 210, 26});
  // The flexible left and top margins hold the control to the lower right corner, 2 points from
  // both edges, when the table is resized.
  currencySegmentCtrl_->setAutoresizingMask(ui::AutoresizingMask::FlexibleLeftMargin |
                                            ui::AutoresizingMask::FlexibleTopMargin);
  currencySegmentCtrl_->setTintColor(gfx::Color::white());
  currencySegmentCtrl_->setMomentary(false);
  currencySegmentCtrl_->setHidden(true);
  addSubview(currencySegmentCtrl_);
}

// Records the item for reloadData and shows it as a subview. Callers work out the frame before
// this call, while items_.size() is still the new item's index.
void HKStockAssetsTable::place(const std::shared_ptr<HKStockAssetsItem>& item, const gfx::Rect& frame) {
  if (!item) return;
  item->setFrame(frame);
  item->setAutoresizingMask(hscp::kStretch);
  items_.push_back(item);
  addSubview(item);
}

void HKStockAssetsTable::addItem(const std::shared_ptr<HKStockAssetsItem>& item) {
  const size_t n = items_.size();
  // Whole points: a table 375 wide gives columns of 187 at 0 and 187, with one point left over on
  // the right.
  const double w = std::floor(bounds().width() / 2);
  place(item, {w * double(n % 2), kItemHeight * double(n / 2), w, kItemHeight});
}

void HKStockAssetsTable::addItemOnOneCell(const std::shared_ptr<HKStockAssetsItem>& item) {
  const size_t n = items_.size();
  place(item, {0, kItemHeight * double(n), std::floor(bounds().width()), kItemHeight});
}

void HKStockAssetsTable::removeAllAssetsItems() {
  for (const auto& item : items_) item->removeFromSuperview();
  items_.clear();
}

void HKStockAssetsTable::reloadData() {
  if (!dataSource_ || !dataSource_->answersValueOfIdentifier()) return;
  for (const auto& item : items_)
    if (auto value = dataSource_->assetsTableValueOfIdentifier(*this, item->identifier())) item->setValue(*value);
}

gfx::Rect HKStockAssetsTable::autoFixSize() {
  const size_t n = items_.size();
  // An odd last item takes a row of its own: 5 items give 2 + 1 rows, so 84. Items placed one to a
  // row are still counted in pairs.
  double height = double(n / 2 + n % 2) * kItemHeight;
  if (!currencySegmentCtrl_->isHidden()) height += kItemHeight;
  gfx::Rect f = frame();
  f.size.height = height;
  setFrame(f);
  return f;
}

// ---- HKStockAssetQueryController ----

HKStockAssetQueryController::~HKStockAssetQueryController() {
  // The table holds a bare pointer to this page and is handed out as a shared pointer, so it may
  // outlive the page.
  if (assetsTable_) assetsTable_->setDataSource(nullptr);
}

void HKStockAssetQueryController::loadUIData() {
  WTListBaseController::loadUIData();
  setTitle("资金份额");
  const double W = ui::Screen::main().bounds().width();
  view()->setBackgroundColor(gfx::Color::white());
  assetsTable_ = std::make_shared<HKStockAssetsTable>(gfx::Rect{0, 0, W, kGridTop});
  assetsTable_->setIdentifier("HKStockAssetsTable");
  assetsTable_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
  assetsTable_->setDataSource(this);
  assetsTable_->removeAllAssetsItems();
  // Without a stored header the summary has no items and shrinks to height 0; the holdings then
  // still start at 120.
  if (auto header = WTDataHelper::getTradeTableHeader("12667"))
    for (const auto& column : *header) {
      auto item = std::make_shared<HKStockAssetsItem>(gfx::Rect{0, 0, std::floor(W / 2), HKStockAssetsTable::kItemHeight});
      item->setIdentifier(column->columnFieldKey);
      item->setTitle(column->columnFieldTitle + ":");
      assetsTable_->addItem(item);
    }
  view()->addSubview(assetsTable_);
  const std::string holdingsHeader = listType() == 1401 ? "12655" : "";
  double top = kGridTop;
  const gfx::Rect summary = assetsTable_->autoFixSize();
  // Ten fields make 5 rows, 140 high, and push the grid to 140. Six make 84, and the grid stays at
  // 120.
  if (summary.height() > kGridTop) top = summary.height();
  view()->addSubview(makeGrid({0, top, W, hscp::gridBottom() - top}, holdingsHeader, "HKStockHoldingsGrid"));
  requestAssets();
}

void HKStockAssetQueryController::requestAssets() {
  std::weak_ptr<HKStockAssetQueryController> weak = sharedAs<HKStockAssetQueryController>();
  model_.requestCapital(
      *this,
      [weak](const TradeRows& rows) {
        auto p = weak.lock();
        if (!p) return;
        // One record a currency would be kept under its code; the summary only ever shows the
        // renminbi one, and every record counts as it: the last one stays.
        std::optional<fnd::Value> last;
        // Without any record `last` stays empty, which makes assetsViewShowData write "--".
        for (const fnd::Value& r : rows.records.items()) last = r;
        p->assetsTable_->currencySegmentCtrl()->setSelectedSegmentIndex(0);
        p->assetsViewShowData(last);
        p->reloadFirstPage();
      },
      [weak](const std::string& text) {
        auto p = weak.lock();
        if (!p) return;
        p->reloadFirstPage();
        p->showAlertMessage(text);
      });
}

void HKStockAssetQueryController::assetsViewShowData(const std::optional<fnd::Value>& record) {
  if (record) {
    // Kept because the table asks for each text afterwards, through assetsTableValueOfIdentifier.
    assetsData_ = *record;
  } else {
    fnd::Value blank = fnd::Value::dictionary();
    for (const auto& [key, value] : assetsData_.entries()) blank.set(key, fnd::Value("--"));
    assetsData_ = blank;
  }
  assetsTable_->reloadData();
}

std::optional<std::string> HKStockAssetQueryController::assetsTableValueOfIdentifier(ui::View&,
                                                                                      const std::string& identifier) {
  const std::string value = WTDataHelper::recordText(assetsData_[identifier]);
  // Only the three codes of the field have a name; any other shows nothing.
  if (identifier == "1028")
    return value == "0" || value == "1" || value == "2" ? WTDataHelper::getCurrencyName(value).value_or("") : "";
  return value;
}

void HKStockAssetQueryController::requestPageDataNum(int32_t position, int32_t count) {
  if (listType() != 1401) return;
  model_.requestList(*this, TradeHKConnectModel::holdingsRequest(position, count), showRows());
}

void HKStockAssetQueryController::gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) {
  selectedNum_ = row;
  const fnd::Value records = grid.responseData();
  stockCode_.clear();
  // A row outside the records leaves the code empty, and the sell form then opens without one. The
  // sign is tested before the cast, as -1 would turn into a huge index.
  if (row >= 0 && size_t(row) < records.count()) stockCode_ = WTDataHelper::recordText(records[size_t(row)]["1036"]);
  sellAlert_ = showDialog(this, "提示信息", grid.getShowMessage(), kSellTag, "取消", {"卖出"});
}

void HKStockAssetQueryController::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  // Both the tag and the very alert must match; a click on another alert of this page goes to the
  // base class.
  if (alert.tag() != kSellTag || &alert != sellAlert_.get()) {
    WTListBaseController::clickedButtonAtIndex(alert, index);
    return;
  }
  // Index 1 is "卖出"; "取消" and any other index end here.
  if (index != 1) return;
  fnd::Value arguments = fnd::Value::dictionary({{"entrustDirection", int64_t(1)}});
  if (!stockCode_.empty()) arguments.set(fnd::Value("stockCode"), fnd::Value(stockCode_));
  if (auto page = WTMenuBases::page("WTHKStockEntrustController", arguments))
    if (auto nav = navigationController()) nav->pushViewController(page, true);
}

// Each page is registered together with its base class. The names are the ones pageFor and the
// sell button open pages by, so this has to run before either is used.
void registerHKStockConnectPages(fnd::ClassRegistry& registry) {
  registerPageClass<HKStockMenu, WTSubMenuController>(registry);
  registerPageClass<WTHKStockEntrustController, WTViewBaseController>(registry);
  registerPageClass<WTHKStockListController, WTListBaseController>(registry);
  registerPageClass<WTHKStockListDateController, WTDateBaseController>(registry);
  registerPageClass<HKStockAssetQueryController, WTListBaseController>(registry);
}

}  // namespace yrk
