/*
 * Shows a user's fund holdings on one page: a panel of capital figures on top and a grid of
 * holdings below it. Loading the page builds the panel's cells from the configured capital
 * columns, then the grid, and then asks the model for the capital record. Holdings are requested
 * once that answer arrives, whether it succeeded or failed. The panel stores no figures of its
 * own: on reload it asks the page, its data source, for the text belonging to each cell's
 * identifier. The collection plan page and the OTC page share this code and differ in their Family
 * record, their cell and panel types and what a tapped row does.
 */
#include "CollectionPlanAssets.h"

#include <cmath>

#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "WTCollectionPlanEntrustController.h"
#include "WTDataHelper.h"
#include "WTMenuBases.h"
#include "YRKTradePages.h"
#include "YRKTradeResponseDataBase.h"

namespace yrk {

namespace collection_plan_assets {

constexpr gfx::Color kPanelColor = gfx::Color::fromRGB(240, 240, 242);
// With both side margins and the width flexible, a change in the parent's width is spread over all
// three, so neighbouring cells keep their proportions instead of overlapping.
constexpr auto kStretch = ui::AutoresizingMask::FlexibleLeftMargin | ui::AutoresizingMask::FlexibleRightMargin |
                          ui::AutoresizingMask::FlexibleWidth;

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, gfx::TextAlignment alignment) {
  auto l = ui::makeLabel(frame, gfx::Font::systemFont(14), gfx::Color::black(), {}, alignment);
  l->setAdjustsFontSizeToFitWidth(true);
  l->setAutoresizingMask(kStretch);
  return l;
}

}  // namespace collection_plan_assets

namespace cpa = collection_plan_assets;

// ---- cells ----

CollectionPlanAssetsItem::CollectionPlanAssetsItem(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::clear());
  const double w = frame.width(), h = frame.height();
  // The title takes two fifths and the value the rest: an item 200 wide gives the title 80 and the
  // value 120, starting at x 80.
  titleLab_ = cpa::label({0, 0, w * 2 / 5, h}, gfx::TextAlignment::Center);
  valueLab_ = cpa::label({w * 2 / 5, 0, w * 3 / 5, h}, gfx::TextAlignment::Left);
}

// The constructor only makes the labels; they are attached here, once the item is held by a shared
// pointer. An item built directly with make_shared therefore shows nothing.
std::shared_ptr<CollectionPlanAssetsItem> CollectionPlanAssetsItem::initWithFrame(const gfx::Rect& frame) {
  auto item = std::make_shared<CollectionPlanAssetsItem>(frame);
  item->addSubview(item->titleLab_);
  item->addSubview(item->valueLab_);
  return item;
}

// A static factory is not virtual, so the subclass repeats the attaching steps in order to return
// its own type.
std::shared_ptr<OTCAssetsItem> OTCAssetsItem::initWithFrame(const gfx::Rect& frame) {
  auto item = std::make_shared<OTCAssetsItem>(frame);
  item->addSubview(item->titleLab());
  item->addSubview(item->valueLab());
  return item;
}

void CollectionPlanAssetsItem::setTitle(const std::optional<std::string>& title) {
  if (title) titleLab_->setText(*title);
}

// No value means "leave the cell as it is", while an empty string clears it. reloadData() passes
// the data source's answer straight in, so a key missing from a new record keeps the text shown
// before.
void CollectionPlanAssetsItem::setValue(const std::optional<std::string>& value) {
  if (value) valueLab_->setText(*value);
}

// ---- panels ----

CollectionPlanAssetsTable::CollectionPlanAssetsTable(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(cpa::kPanelColor);
  const gfx::Rect b = bounds();
  // The selector sits 2 points from the right and bottom edges: in a panel of 375 by 170 it starts
  // at (163, 142). The flexible left and top margins set below hold it in that corner when the
  // panel is resized.
  currencySegmentCtrl_ = std::make_shared<ui::SegmentedControl>(gfx::Rect{b.width() - 212, b.height() - 28, 210, 26});
  currencySegmentCtrl_->setMomentary(false);
  currencySegmentCtrl_->setTintColor(gfx::Color::white());
  // The order of the segments is part of the data format: the page turns the selected index into
  // the key "0", "1" or "2" of its capital dictionary, the same codes that
  // convertCurrencyToString() reads.
  currencySegmentCtrl_->insertSegmentWithTitle("¥", 0, false);
  currencySegmentCtrl_->insertSegmentWithTitle("$", 1, false);
  currencySegmentCtrl_->insertSegmentWithTitle("HKD", 2, false);
  currencySegmentCtrl_->setAutoresizingMask(ui::AutoresizingMask::FlexibleLeftMargin |
                                            ui::AutoresizingMask::FlexibleTopMargin);
  currencySegmentCtrl_->setHidden(true);
}

CollectionPlanAssetsTable::~CollectionPlanAssetsTable() { removeAllAssetsItems(); }

std::shared_ptr<CollectionPlanAssetsTable> CollectionPlanAssetsTable::initWithFrame(const gfx::Rect& frame) {
  auto t = std::make_shared<CollectionPlanAssetsTable>(frame);
  t->addSubview(t->currencySegmentCtrl_);
  return t;
}

std::shared_ptr<OTCAssetsTable> OTCAssetsTable::initWithFrame(const gfx::Rect& frame) {
  auto t = std::make_shared<OTCAssetsTable>(frame);
  t->addSubview(t->currencySegmentCtrl());
  return t;
}

void CollectionPlanAssetsTable::place(const std::shared_ptr<CollectionPlanAssetsItem>& item, const gfx::Rect& frame) {
  // A null item takes no slot. The positions of later items come from the size of assetsItems_, so
  // only items really placed may be counted.
  if (!item) return;
  item->setFrame(frame);
  item->setAutoresizingMask(cpa::kStretch | ui::AutoresizingMask::FlexibleHeight);
  addSubview(item);
  assetsItems_.push_back(item);
}

// Fills two columns row by row. The fourth item has n = 3, which gives column 1 and row 1; in a
// panel 375 wide its x is 187, as the half width is rounded down to a whole number.
void CollectionPlanAssetsTable::addItem(const std::shared_ptr<CollectionPlanAssetsItem>& item) {
  const size_t n = assetsItems_.size();
  const double half = std::floor(frame().width() * 0.5);
  place(item, {double(n % 2) * half, double(n / 2) * kCellHeight, half, kCellHeight});
}

// Here the row is the number of items already placed, not half of it as in addItem(). Use one of
// the two for a whole panel: after two addItem() calls this would go to row 2 and leave row 1
// empty.
void CollectionPlanAssetsTable::addItemOnOneCell(const std::shared_ptr<CollectionPlanAssetsItem>& item) {
  const size_t n = assetsItems_.size();
  place(item, {0, double(n) * kCellHeight, std::floor(frame().width()), kCellHeight});
}

void CollectionPlanAssetsTable::removeAllAssetsItems() {
  // Clearing the list alone would leave the cells on screen, since the view hierarchy refers to
  // them too.
  for (const auto& item : assetsItems_) item->removeFromSuperview();
  assetsItems_.clear();
}

void CollectionPlanAssetsTable::reloadData() {
  // Without a data source, or with one that declines the question, the cells keep their present
  // texts.
  if (!dataSource_ || !dataSource_->answersValueOfIdentifier()) return;
  for (const auto& item : assetsItems_) item->setValue(dataSource_->assetsTableValueOfIdentifier(*this, item->identifier()));
}

gfx::Rect CollectionPlanAssetsTable::autoFixSize() {
  const size_t n = assetsItems_.size();
  gfx::Rect f = frame();
  f.size.height = double(n / 2) * kCellHeight + (n % 2 == 0 ? 84 : 56);
  setFrame(f);
  return f;
}

// ---- share query page ----

const WTCollectionPlanAssetQueryController::Family WTCollectionPlanAssetQueryController::kPlanShares = {
    kTitle, kShares, "12855", "11105", 170, "PlanAssets"};
// The OTC page runs the same code with its own title, list type, column keys and identifier, and
// with a panel 120 high instead of 170.
const WTCollectionPlanAssetQueryController::Family WTOTCAssetQueryController::kOtcFunds = {
    WTOTCAssetQueryController::kTitle, WTOTCAssetQueryController::kFunds, "12697", "12711", 120, "OTCAssets"};

std::string WTCollectionPlanAssetQueryController::convertCurrencyToString(const std::string& code) {
  if (code == "0") return "人民币";
  if (code == "1") return "美元";
  if (code == "2") return "港币";
  return "";
}

WTCollectionPlanAssetQueryController::~WTCollectionPlanAssetQueryController() {
  // The alert was given this page as a plain pointer and may outlive it, so the link is cut before
  // the page is gone.
  if (redeemAlert_) redeemAlert_->setDelegate(nullptr);
}

void WTCollectionPlanAssetQueryController::init() {
  // A repeated call must not replace the model, which may have requests under way.
  if (isInitialised()) return;
  WTViewBaseController::init();
  planModel_ = makeModel();
}

void WTCollectionPlanAssetQueryController::applyJumpArguments(const fnd::Value& arguments) {
  // The list type changes only when the jump names one. A type other than the family's leaves the
  // header key unset in initData() and makes requestPageDataNum() return without asking for
  // holdings.
  if (arguments.hasKey(fnd::Value("listType"))) setListType(arguments.intFor("listType"));
}

void WTCollectionPlanAssetQueryController::loadUIData() {
  WTViewBaseController::loadUIData();
  // Covers a page whose view is loaded without init() having made the model; the request at the
  // end of this method needs one.
  if (!planModel_) planModel_ = makeModel();
  setTitle(family_->title);
  const double W = ui::Screen::main().bounds().width();
  const double H = ui::Screen::main().bounds().height();
  const double top = family_->panelHeight;
  assetsTable_ = makePanel({0, 0, W, top});
  assetsTable_->setIdentifier(family_->identifier);
  assetsTable_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth);
  assetsTable_->setDataSource(this);
  // The page owns the panel and so the selector, whose handler would keep the page alive for good
  // if it held a strong reference.
  std::weak_ptr<WTCollectionPlanAssetQueryController> weak = sharedAs<WTCollectionPlanAssetQueryController>();
  std::weak_ptr<CollectionPlanAssetsTable> weakTable = assetsTable_;
  assetsTable_->currencySegmentCtrl()->addTarget(
      [weak](ui::Control& c, const ui::Event*) {
        if (auto page = weak.lock()) page->currencySelecterAction(static_cast<ui::SegmentedControl&>(c));
      },
      ui::ControlEvents::ValueChanged);
  view()->addSubview(assetsTable_);
  assetsTable_->removeAllAssetsItems();
  createAssetsTableTitles();
  // This has to come before the grid is created, because it sets the header key that the grid is
  // built with.
  initData();
  // The grid fills what is left below the panel: with a screen height of 667, a status bar of 20
  // and a panel of 170 that is 667 - 44 - 20 - 170 = 433.
  stockGridView_ =
      WTGridView::initWithFrame({0, top, W, H - 44 - WTMenuBases::statusBarHeight() - top}, headerKey_);
  stockGridView_->setDelegate(sharedAs<WTCollectionPlanAssetQueryController>());
  view()->addSubview(stockGridView_);
  // Sent last, because the answers write into the panel and the grid made above.
  requestAssetQueryData();
}

void WTCollectionPlanAssetQueryController::createAssetsTableTitles() {
  auto columns = WTDataHelper::getTradeTableHeader(family_->capitalKey);
  if (!columns) return;
  for (const auto& column : *columns) {
    // This frame only fixes the split between title and value; addItem() then gives the item its
    // real cell and the labels stretch with it.
    auto item = makeItem({0, 0, 200, 28});
    // The field key doubles as the identifier, so reloadData() can later look up the cell's value
    // in the record under the same name.
    item->setIdentifier(column->columnFieldKey);
    item->setTitle(column->columnFieldTitle + ":");
    assetsTable_->addItem(item);
  }
}

void WTCollectionPlanAssetQueryController::initData() {
  if (listType_ == family_->listType) headerKey_ = family_->holdingsKey;
}

void WTCollectionPlanAssetQueryController::requestAssetQueryData() {
  std::weak_ptr<WTCollectionPlanAssetQueryController> weak = sharedAs<WTCollectionPlanAssetQueryController>();
  planModel_->requestCapital(
      *this,
      [weak](const std::optional<fnd::Value>& records) {
        auto page = weak.lock();
        if (!page) return;
        // A success without records leaves the panel untouched but still goes on to the holdings
        // request below.
        if (records) {
          page->setupAssetsData(*records);
          page->assetsTable_->currencySegmentCtrl()->setSelectedSegmentIndex(0);
          page->assetsViewShowData(page->capitalDict_["0"]);
        }
        page->requestPageDataNum(0, WTGridView::kPageSize);
      },
      [weak](const std::string&) {
        if (auto page = weak.lock()) page->requestPageDataNum(0, WTGridView::kPageSize);
      });
}

void WTCollectionPlanAssetQueryController::setupAssetsData(const fnd::Value& records) {
  // Starting from an empty dictionary means a reply with no records leaves no entry behind, so the
  // panel does not go on showing the previous capital.
  capitalDict_ = fnd::Value::dictionary();
  for (const fnd::Value& record : records.items()) capitalDict_.set(fnd::Value("0"), record.deepCopy());
}

void WTCollectionPlanAssetQueryController::assetsViewShowData(const fnd::Value& record) {
  if (record.isDictionary()) {
    assetsData_ = record;
  } else {
    // Without a record, every field known from the last one is shown as "--", so old figures do
    // not stay under a newly chosen currency. Before the first record there are no keys, and the
    // cells keep their initial texts.
    fnd::Value dashes = fnd::Value::dictionary();
    if (assetsData_.isDictionary())
      for (const auto& key : assetsData_.keys()) dashes.set(key, fnd::Value("--"));
    assetsData_ = dashes;
  }
  if (assetsTable_) assetsTable_->reloadData();
}

std::optional<std::string> WTCollectionPlanAssetQueryController::assetsTableValueOfIdentifier(
    ui::View&, const std::string& identifier) {
  const fnd::Value v = assetsData_.get(fnd::Value(identifier));
  const std::string text = WTDataHelper::recordText(v);
  // The currency is answered before the null check, so its cell is rewritten on each reload: code
  // "1" shows 美元, and an unknown code such as the "--" placeholder shows an empty text.
  if (identifier == TradeQueryModel::kCurrencyTag) return convertCurrencyToString(text);
  if (v.isNull()) return std::nullopt;
  return text;
}

void WTCollectionPlanAssetQueryController::currencySelecterAction(ui::SegmentedControl& selector) {
  if (!assetsTable_ || &selector != assetsTable_->currencySegmentCtrl().get()) return;
  const int64_t i = selector.selectedSegmentIndex();
  // An index of -1 means that no segment is selected; only 0 to 2 have a currency behind them.
  if (i < 0 || i > 2) return;
  assetsViewShowData(capitalDict_.get(fnd::Value(std::to_string(i))));
}

void WTCollectionPlanAssetQueryController::requestPageDataNum(int32_t position, int32_t count) {
  if (listType_ != family_->listType) return;
  std::weak_ptr<WTCollectionPlanAssetQueryController> weak = sharedAs<WTCollectionPlanAssetQueryController>();
  planModel_->requestHoldings(*this, position, count, [weak](const TradeRows& rows) {
    // The answer can arrive after the page has closed, so both the page and its grid are checked
    // first.
    if (auto page = weak.lock(); page && page->stockGridView_) page->stockGridView_->showRows(rows.records, rows.totalCount);
  });
}

void WTCollectionPlanAssetQueryController::gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) {
  selectedNum_ = row;
  // The earlier alert is cut off before selectedNum_ can be used with it; otherwise a late press
  // on it would redeem the newly selected row.
  if (redeemAlert_) redeemAlert_->setDelegate(nullptr);
  // The cancel button has index 0 and 赎回 index 1, which is the index clickedButtonAtIndex() waits
  // for together with tag 1.
  redeemAlert_ = std::make_shared<ui::AlertView>("提示信息", grid.getShowMessage(), this, "取消",
                                                 std::vector<std::string>{"赎回"});
  redeemAlert_->setTag(1);
  redeemAlert_->show();
}

void WTCollectionPlanAssetQueryController::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  if (alert.tag() != 1 || index != 1 || !stockGridView_) return;
  const fnd::Value& records = stockGridView_->responseData();
  // The grid may have been given other rows while the alert was up, so the stored row is checked
  // against the present records before it is used.
  if (selectedNum_ < 0 || size_t(selectedNum_) >= records.count()) return;
  auto page = std::dynamic_pointer_cast<WTCollectionPlanEntrustController>(
      YRKTradePages::make(std::string(WTCollectionPlanEntrustController::staticClassName())));
  auto nav = WTMenuBases::navigationOf(*this);
  if (!page || !nav) return;
  // The code and the redeem type are set before the push, so the entrust page already has them
  // when it is shown.
  page->setStockCode(TradeCollectionPlanModel::productCode(records[size_t(selectedNum_)]));
  page->setEntrustType(WTCollectionPlanEntrustController::kRedeem);
  nav->pushViewController(page, true);
}

// Unlike the plan page, a tap here only shows the row's details and offers no redemption.
void WTOTCAssetQueryController::gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) {
  selectedNum_ = row;
  showAlertMessage(grid.getShowMessage());
}

}  // namespace yrk
