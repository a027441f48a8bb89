/*
 * Builds the structured-fund home page: four money figures, two strips of four tools, and an
 * expandable list of the fund positions held. Each appearance starts a chain in which the capital
 * is asked first and its answer, good or bad, starts the positions request. The positions answer
 * fills the remaining figures and goes through queueData, which groups the records and divides
 * them into parents and classes. The list's data source methods and the arguments for the merge
 * and split pages read those stored records, so they show the state of the last answer. Tools and
 * row actions end in pushPage, which creates the target page by its class name.
 */
#include "StructuredFundViewController.h"

#include <algorithm>

#include "CMTabBarButton.h"
#include "Foundation/Text.h"
#include "JSONFormatFunc/JSONFormatFunc.h"
#include "TradeArtwork.h"
#include "UIKit/Screen.h"
#include "UIViewController+HUD.h"
#include "StrFundPages.h"
#include "StrFundQueryPages.h"
#include "StrFundOrderPages.h"
#include "StructuredFundSplitPages.h"
#include "WTStructuredFundCells.h"
#include "YRKPageRegistration.h"
#include "YRKStockListItem.h"
#include "YRKStockPageEntry.h"
#include "YRKTradePages.h"
#include "YRKTradeResponseDataBase.h"

namespace yrk {

namespace structured_fund_page {

// The page is a class name held as text, so the compiler does not check it; when
// YRKTradePages::make gives no page for a name, pushPage does nothing.
struct Tool {
  const char* title;
  const char* page;
};
// The first index is the strip, the second the place in it, and both are used beyond this table:
// loadUIData picks the icon by them and toolAction chooses the arguments. Moving an entry
// therefore needs changes there too. For example, [1][1] is the split, and toolAction treats index
// 0 of that row as the merge.
constexpr Tool kTools[2][4] = {
    {{"买入", "StrFundEntrustBuyController"}, {"卖出", "StrFundEntrustSellController"},
     {"撤单", "StrFundWithdrawController"}, {"查询", "StrFundSearchMenuController"}},
    {{"合并", "FundCombinationViewController"}, {"分拆", "FundSplitViewController"},
     {"申购", "StrFundEntrustSG"}, {"赎回", "StrFundAtone"}},
};

}  // namespace structured_fund_page

namespace sfp = structured_fund_page;
namespace HUD = UIViewController_HUD;

void StructuredFundViewController::initExtendedData() {
  WTViewBaseController::initExtendedData();
  // The lists start as empty arrays because a tool can be tapped before the first positions
  // answer; the merge and split pages are then handed arrays with no records.
  strFundDataList_ = fnd::Value::array();
  motherFundList_ = fnd::Value::array();
  childFundList_ = fnd::Value::array();
  fundModel_ = std::make_shared<TradeStructuredFundModel>();
  setShowTabBar(true);
  setShowNav(true);
}

void StructuredFundViewController::loadUIData() {
  WTViewBaseController::loadUIData();
  setTitle("分级基金");
  const double W = ui::Screen::main().bounds().width();
  const double H = ui::Screen::main().bounds().height();
  view()->setBackgroundColor(gfx::Color::fromRGB(238, 239, 239));

  auto figures = std::make_shared<ui::View>(gfx::Rect{0, 5, W, 130});
  figures->setBackgroundColor(gfx::Color::clear());
  const char* titles[] = {"分级市场", "分级盈亏", "可用资金", "可取资金"};
  // Pointers to the label fields, in the same order as the titles, let the loop below both build
  // the labels and store them. The two arrays must stay in step, or a figure would appear under
  // the wrong title.
  std::shared_ptr<ui::Label>* values[] = {&structuredMarketLabel_, &structuredProfitLossLabel_, &expendableFundLabel_,
                                          &desirableFundLabel_};
  for (int i = 0; i < 4; ++i) {
    // A two by two grid: i % 2 gives the column, and i / 2, an integer division, gives the row.
    // For i = 3 the box lies at x = W / 2 + 45 and y = 70.
    auto box = std::make_shared<ui::View>(gfx::Rect{(i % 2) * W / 2 + 45, (i / 2) * 50.0 + 20, 100, 42});
    // Labels one line of text high (13-point text needs more than 13 points).
    auto title = std::make_shared<ui::Label>(gfx::Rect{0, 0, 70, 16});
    title->setText(titles[i]);
    title->setFont(gfx::Font::systemFont(13));
    title->setTextColor(gfx::Color::fromRGB(163, 163, 163));
    auto value = std::make_shared<ui::Label>(gfx::Rect{0, 24, 100, 16});
    value->setFont(gfx::Font::systemFont(13));
    value->setTextColor(gfx::Color::black());
    value->setIdentifier(std::string("StrFundFigure") + std::to_string(i));
    box->addSubview(title);
    box->addSubview(value);
    *values[i] = value;
    figures->addSubview(box);
  }
  for (double y : {20.0, 70.0}) {
    auto line = std::make_shared<ui::View>(gfx::Rect{W / 2, y, 0.5, 35});
    line->setBackgroundColor(gfx::Color::fromRGB(229, 229, 229));
    figures->addSubview(line);
  }
  view()->addSubview(figures);

  // The button blocks hold the page weakly, because the page keeps the buttons in toolButtons_ and
  // a strong reference back would keep both alive for good.
  std::weak_ptr<StructuredFundViewController> weak = sharedAs<StructuredFundViewController>();
  for (int bar = 0; bar < 2; ++bar) {
    auto strip = std::make_shared<ui::View>(gfx::Rect{0, 130.0 + 65 * bar, W, 65});
    strip->setBackgroundColor(gfx::Color::white());
    for (int i = 0; i < 4; ++i) {
      const std::string icon = fnd::format(bar == 0 ? "tradeFunction_%d@2x.png" : "structuredFund_%d@2x.png", i);
      auto button = CMTabBarButton::initWithIconImage(TradeArtwork::image(icon), gfx::Image(), gfx::Color::white(),
                                                      gfx::Color::white(), sfp::kTools[bar][i].title,
                                                      gfx::Font::systemFont(13), gfx::Color::black(),
                                                      gfx::Color::black(), std::nullopt);
      button->setFrame({i * W / 4, 0, W / 4, 50});
      button->setYPadding(-5);
      button->setIdentifier(fnd::format("StrFundTool%d%d", bar, i));
      // bar and i are captured by value, as the block runs long after the loops have ended.
      button->addActionBlock([weak, bar, i](CMTabBarButton&, ui::ControlEvents) {
        if (auto page = weak.lock()) page->toolAction(bar, i);
      }, ui::ControlEvents::TouchUpInside);
      strip->addSubview(button);
      toolButtons_.push_back(button);
    }
    view()->addSubview(strip);
  }

  const double statusBar = 20;
  // The strips end at 130 + 2 x 65 = 260, so the list starts 10 points below them and takes the
  // rest of the height: H - 383, which is 284 on a screen 667 high.
  stockGridView_ = WTPositionListView::create({0, 270, W, H - 270 - 44 - statusBar - 49});
  stockGridView_->setAccordionCellClass<WTStructuredFundCellView>();
  stockGridView_->setExpandCellClass([](const std::string& id) -> std::shared_ptr<WTPositionExpandCell> {
    return WTPositionExpandCell::make<WTStructuredFundExpandView>(id);
  });
  stockGridView_->setActionDelegate(sharedAs<StructuredFundViewController>());
  stockGridView_->setDataSource(sharedAs<StructuredFundViewController>());
  stockGridView_->setIdentifier("StrFundList");
  view()->addSubview(stockGridView_);
}

// Asking on each appearance also brings the figures and the list up to date when the user comes
// back from a page pushed from here.
void StructuredFundViewController::viewDidAppear(bool animated) {
  WTViewBaseController::viewDidAppear(animated);
  refreshStructuredFundData();
}

void StructuredFundViewController::reloadDataAfterAutoLogin() {
  if (isviewupdate()) refreshStructuredFundData();
}

// The requests run one after the other, with the positions asked from both capital callbacks so
// that a failed capital request does not leave the list unfilled. The callbacks hold the page
// weakly and do nothing once it is gone.
void StructuredFundViewController::refreshStructuredFundData() {
  std::weak_ptr<StructuredFundViewController> weak = sharedAs<StructuredFundViewController>();
  HUD::showHudWithAnimation(*this, true);
  fundModel_->requestCapital(
      *this,
      [weak](const std::optional<TradeStructuredFundModel::Capital>& capital) {
        auto page = weak.lock();
        if (!page) return;
        // An answer without capital leaves both labels as they were, while a single figure missing
        // from the capital is shown as kMissingText.
        if (capital) {
          page->desirableFundLabel_->setText(capital->withdrawable.value_or(kMissingText));
          page->expendableFundLabel_->setText(capital->available.value_or(kMissingText));
        }
        page->requestPageData(0, 15);
      },
      [weak](const std::string&) {
        if (auto page = weak.lock()) page->requestPageData(0, 15);
      });
}

void StructuredFundViewController::requestPageData(int64_t, int64_t) {
  std::weak_ptr<StructuredFundViewController> weak = sharedAs<StructuredFundViewController>();
  fundModel_->requestPositions(*this, 0, [weak](const TradeStructuredFundModel::Positions& positions) {
    auto page = weak.lock();
    if (!page) return;
    page->structuredMarketLabel_->setText(fnd::format("%.2f", static_cast<double>(positions.marketValue)));
    page->structuredProfitLossLabel_->setText(fnd::format("%.2f", static_cast<double>(positions.profit)));
    page->stockGridView_->clearExpandCells();
    // queueData replaces strFundDataList_ as well as returning it. The data source methods read
    // that field, so this has to come before reloadData, or the list would be drawn from the
    // previous records.
    page->stockGridView_->setDatas(page->queueData(positions.records));
    page->stockGridView_->reloadData();
  });
}

fnd::Value StructuredFundViewController::groupRecords(const fnd::Value& records) {
  return TradeStructuredFundModel::groupRecords(records);
}

// The split into parents and classes works on the grouped records, so the lists handed to the
// merge and split pages hold the same records as the rows shown here.
fnd::Value StructuredFundViewController::queueData(const fnd::Value& records) {
  strFundDataList_ = groupRecords(records);
  splitFundListData(strFundDataList_);
  return strFundDataList_;
}

// Both lists are emptied first, so a repeated refresh does not double the records. The choice
// yields the field itself, not a copy, so append changes the member. Whatever isParent rejects
// goes to childFundList_, and no record is dropped.
void StructuredFundViewController::splitFundListData(const fnd::Value& records) {
  motherFundList_ = fnd::Value::array();
  childFundList_ = fnd::Value::array();
  for (size_t i = 0; i < records.count(); ++i)
    (TradeStructuredFundModel::isParent(records.at(i)) ? motherFundList_ : childFundList_).append(records.at(i));
}

// The text serves as the ending of the expanded cell's reuse identifier; a kind outside the three
// cases gives an empty ending.
std::string StructuredFundViewController::getFundType(const fnd::Value& record) {
  switch (TradeStructuredFundModel::kindOf(record)) {
    case TradeStructuredFundModel::FundKind::Child:
      return "child";
    case TradeStructuredFundModel::FundKind::ShenzhenParent:
      return "SSM";
    case TradeStructuredFundModel::FundKind::ShanghaiParent:
      return "HSM";
    default:
      return "";
  }
}

// The prefix goes in front of the fund code for the quote page: account type "2" with 161100 gives
// "SZ161100", and "3" with 502010 gives "SH502010". Numbers not listed count as Shanghai.
std::string StructuredFundViewController::marketPrefix(const std::string& accountType) {
  switch (fnd::text::intValue(accountType)) {
    case 2: case 4: case 6: case 8: case 9: case 10:
      return "SZ";
    default:
      return "SH";
  }
}

int64_t StructuredFundViewController::accordionViewNumberOfRowsInSection(YRKLTSportsLotteryAccordionView&, int64_t) {
  return static_cast<int64_t>(strFundDataList_.count());
}

std::shared_ptr<YRKLTSportsLotteryAccordionCell> StructuredFundViewController::accordionViewCellForRowAtIndexPathModelIndexPath(
    YRKLTSportsLotteryAccordionView&, const ui::IndexPath&, const ui::IndexPath& mip) {
  auto cell = std::dynamic_pointer_cast<WTPositionAccordionCell>(
      stockGridView_->tableView()->dequeueReusableCellWithIdentifier(WTPositionListView::kAccordionIdentifier));
  // A new cell is made only when the table has none to reuse. The row is checked against the
  // current records before at() is called.
  if (!cell) cell = stockGridView_->accordionCellWithIdentifier(WTPositionListView::kAccordionIdentifier);
  if (cell && mip.row >= 0 && static_cast<size_t>(mip.row) < strFundDataList_.count())
    cell->setData(strFundDataList_.at(static_cast<size_t>(mip.row)));
  return cell;
}

std::shared_ptr<YRKLTSportsLotteryExpandCell> StructuredFundViewController::accordionViewExpandRowAtIndexPathModelIndexPathWithTag(
    YRKLTSportsLotteryAccordionView&, const ui::IndexPath&, const ui::IndexPath& mip, int64_t) {
  const bool row = mip.row >= 0 && static_cast<size_t>(mip.row) < strFundDataList_.count();
  const fnd::Value record = row ? strFundDataList_.at(static_cast<size_t>(mip.row)) : fnd::Value();
  // The fund kind is part of the identifier, so an expanded cell is reused only for a record of
  // the same kind. Parents of the two markets and classes thus keep separate cells. An empty list
  // uses the plain identifier.
  const std::string id = std::string(WTPositionListView::kExpandIdentifier) +
                         (strFundDataList_.count() > 0 ? getFundType(record) : std::string());
  auto cell = std::dynamic_pointer_cast<WTPositionExpandCell>(stockGridView_->tableView()->dequeueReusableCellWithIdentifier(id));
  if (!cell) cell = stockGridView_->expandCellWithIdentifier(id);
  if (cell) cell->setData(record);
  return cell;
}

// The arguments are applied before the push, so the page already has them when it comes on screen.
// A page that is not a YRKJumpArgumentsReceiver is pushed without them.
void StructuredFundViewController::pushPage(const std::string& className, const fnd::Value& arguments) {
  auto page = YRKTradePages::make(className);
  if (!page) return;
  if (auto receiver = std::dynamic_pointer_cast<YRKJumpArgumentsReceiver>(page)) receiver->applyJumpArguments(arguments);
  if (auto nav = navigationController()) nav->pushViewController(page, true);
}

// The page chooses its fund from dataList, hence class records for a merge and parent records for
// a split. fundCode is left out when empty, so a page opened from the tool strip starts with no
// fund chosen.
fnd::Value StructuredFundViewController::mergeSplitArguments(bool merge, const std::string& fundCode) const {
  fnd::Value args = fnd::Value::dictionary({{"dataList", merge ? childFundList_ : motherFundList_},
                                            {"motherFundList", motherFundList_},
                                            {"childFundList", childFundList_},
                                            {"fundType", int64_t(merge ? 0 : 1)}});
  if (!fundCode.empty()) args.set("fundCode", fundCode);
  return args;
}

void StructuredFundViewController::toolAction(int bar, int index) {
  // The bounds are those of kTools, which is indexed below without a further check.
  if (bar < 0 || bar > 1 || index < 0 || index > 3) return;
  fnd::Value args = fnd::Value::dictionary();
  if (bar == 0 && index == 0) args.set("busSellType", int64_t(0));
  if (bar == 0 && index == 1) args.set("busSellType", int64_t(1));
  // This replaces the whole dictionary, which is still empty here because the busSellType lines
  // apply to the other strip only. Subscription and redemption opened from the strip get no
  // arguments.
  if (bar == 1 && index < 2) args = mergeSplitArguments(index == 0, "");
  pushPage(sfp::kTools[bar][index].page, args);
}

// Row actions open the same pages as the tools but name the fund: stockCode for trading,
// subscription and redemption, fundCode for split and merge.
void StructuredFundViewController::positionActionData(int32_t action, const fnd::Value& data) {
  const std::string code = TradeStructuredFundModel::fundCode(data);
  switch (action) {
    case kBuy:
      pushPage("StrFundEntrustBuyController", fnd::Value::dictionary({{"busSellType", int64_t(0)}, {"stockCode", code}}));
      break;
    case kSell:
      pushPage("StrFundEntrustSellController", fnd::Value::dictionary({{"busSellType", int64_t(1)}, {"stockCode", code}}));
      break;
    case kQuote: {
      auto item = std::make_shared<YRKStockListItem>();
      item->setName(TradeStructuredFundModel::fundName(data));
      item->setCode(marketPrefix(TradeStructuredFundModel::accountType(data)) + code);
      item->setType(1);
      // The quote page gets a list of this one fund, and the current code is read back from the
      // item so that it matches the entry, market prefix included.
      if (auto container = YRKTrendManager::trendForMinuteFrom(1))
        container->resetWithStockListCurrentCode({item}, item->code());
      break;
    }
    case WTStructuredFundExpandView::kSubscribe:
      pushPage("StrFundEntrustSG", fnd::Value::dictionary({{"stockCode", code}}));
      break;
    case WTStructuredFundExpandView::kRedeem:
      pushPage("StrFundAtone", fnd::Value::dictionary({{"stockCode", code}}));
      break;
    case WTStructuredFundExpandView::kSplit:
      pushPage("FundSplitViewController", mergeSplitArguments(false, code));
      break;
    case WTStructuredFundExpandView::kMerge:
      // The merge page looks funds up by the parent's code, so the family code is passed here
      // instead of the row's own code, which the split uses.
      pushPage("FundCombinationViewController", mergeSplitArguments(true, TradeStructuredFundModel::family(data)));
      break;
    default:
      break;
  }
}

// One call registers this home together with the trade, query, order and split pages.
void registerStructuredFundPages(fnd::ClassRegistry& registry) {
  registerPageClass<StructuredFundViewController, WTViewBaseController>(registry);
  registerStrFundTradePages(registry);
  registerStrFundQueryPages(registry);
  registerStrFundOrderPages(registry);
  registerStructuredFundSplitPages(registry);
}

}  // namespace yrk
