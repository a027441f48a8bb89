/*
 * Runs a fund trading home page: totals on top, a bar of five tools, and a table of holdings with
 * buy and sell buttons in the rows. Data arrives in a chain that starts when the page appears
 * logged in or after an automatic re-login: refreshFundData asks the totals, its answer calls
 * getFundData for the first page of holdings, and loadMore appends further pages. The three
 * requests share one TradeRequestHelper, while fundDataList_, curReqPos_ and hasLoadMore_ carry
 * the paging state between them. Answers come back on lambdas that hold the page weakly, so one
 * that arrives after the page is gone does nothing. Row buttons and tools end in openPage, which
 * builds the next page by class name and pushes it.
 */
#include "FundTradeViewController.h"

#include "CMTabBarButton.h"
#include "DLDataManagement.h"
#include "Foundation/Bundle.h"
#include "Foundation/Text.h"
#include "Foundation/Timer.h"
#include "TradeArtwork.h"
#include "TradeRequestHelper.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIScrollView+LoadingFunc.h"
#include "UIViewController+HUD.h"
#include "WTDataHelper.h"
#include "WTMenuBases.h"
#include "YRKCommonRequestModule.h"
#include "YRKPageRegistration.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeDataManagement.h"

namespace yrk {

namespace fund_trade_view_detail {

// Serves as the page size asked for, the step of curReqPos_ and the row count above which the
// pull-up is attached, so a change moves all three together.
constexpr int64_t kPage = 15;
// In seconds.
constexpr double kLoggedOutWait = 20;

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, const std::string& text, double size, const gfx::Color& color) {
  auto l = std::make_shared<ui::Label>(frame);
  l->setText(text);
  l->setFont(gfx::Font::systemFont(size));
  l->setTextColor(color);
  l->setBackgroundColor(gfx::Color::clear());
  return l;
}

// One colour paints both title and rim. The tag is what a click handler reads to tell the buttons
// apart.
std::shared_ptr<ui::Button> rimmed(const gfx::Rect& frame, const char* title, int64_t tag, const gfx::Color& color) {
  auto b = std::make_shared<ui::Button>(frame);
  b->setTitle(std::string(title));
  b->setTitleColor(color);
  b->titleLabel()->setFont(gfx::Font::systemFont(12));
  b->layer()->setBorderWidth(1);
  b->layer()->setBorderColor(color);
  b->layer()->setCornerRadius(5);
  b->setTag(tag);
  return b;
}

}  // namespace fund_trade_view_detail

namespace ftvd = fund_trade_view_detail;

// ---- the holding row ----

FundTradeTableViewCellMyFund::FundTradeTableViewCellMyFund(ui::TableViewCellStyle, const std::string& reuseIdentifier)
    : FundTradeTableViewCellBase(ui::TableViewCellStyle::Default, reuseIdentifier) {
  // Frames are worked out once, from the screen's width, because the cell has no final size yet
  // while it is being built. On a 320-wide screen the buttons start at x 210 and end at 285,
  // leaving 35 points at the right.
  const double w = ui::Screen::main().bounds().width();
  contentView()->setBackgroundColor(gfx::Color::white());
  const gfx::Color red = gfx::Color::fromRGB(220, 40, 4), grey = gfx::Color::fromRGB(51, 51, 51);
  titleLabel_ = ftvd::label({15, 5, 140, 30}, "", 15, gfx::Color::black());
  value1Label_ = ftvd::label({15, 33, 110, 16}, "", 12, red);
  value2Label_ = ftvd::label({126, 33, 104, 16}, "", 12, red);
  // The value boxes have fixed widths, so a long amount shrinks its font to fit.
  value1Label_->setAdjustsFontSizeToFitWidth(true);
  value2Label_->setAdjustsFontSizeToFitWidth(true);
  // The captions stand where 12-high boxes at y 54 would put their middles; the boxes are as high
  // as the 12-point text, which a 12-high box would cut at its foot.
  name1Label_ = ftvd::label({15, 52, 60, 16}, "基金市值", 12, grey);
  name2Label_ = ftvd::label({126, 52, 60, 16}, "累计收益", 12, grey);
  // Tag 2 is buy and tag 1 is sell, though buy stands on top. The page's clickAction tests these
  // numbers, so change them in both places.
  buyBtn_ = ftvd::rimmed({w - 110, 5, 75, 28}, "买入", 2, gfx::Color::fromRGB(233, 48, 48));
  btn_ = ftvd::rimmed({w - 110, 37, 75, 28}, "卖出", 1, gfx::Color::fromRGB(53, 114, 241));
  for (const auto& v : std::initializer_list<std::shared_ptr<ui::View>>{titleLabel_, value1Label_, value2Label_, name1Label_,
                                                                          name2Label_, buyBtn_, btn_})
    contentView()->addSubview(v);
  for (const auto& b : {buyBtn_, btn_})
    b->addTarget([this](ui::Control& c, const ui::Event*) {
      // clickAction is looked up at the moment of the tap. The page can therefore set it after
      // construction and replace it whenever the row is reused; while it is unset a tap does
      // nothing.
      if (clickAction) clickAction(static_cast<ui::Button&>(c));
    }, ui::ControlEvents::TouchUpInside);
}

// Fills the texts alone. The fund code that the buttons need is bound separately, through
// clickAction in cellForRowAtIndexPath, so a reused row needs both steps.
void FundTradeTableViewCellMyFund::renderCellWithData(const fnd::Value& record) {
  // A field the record lacks shows as empty, not as a stale value of a reused row.
  titleLabel_->setText(WTDataHelper::recordText(record["1091"]));
  value1Label_->setText(WTDataHelper::recordText(record["1266"]));
  value2Label_->setText(WTDataHelper::recordText(record["1064"]));
}

// ---- the page ----

void FundTradeViewController::initExtendedData() {
  WTViewBaseController::initExtendedData();
  // Must exist before the first request: refreshFundData, getFundData and loadMore use it without
  // a null check.
  tradeRequest_ = std::make_shared<TradeRequestHelper>();
  setShowTabBar(false);
  setShowNav(true);
}

// Lays the page out in fixed bands from the top: totals from y 5, tool bar 130 to 195, section
// head 195 to 222, table below. Nothing is linked, so a band that changes height means moving
// those under it by hand. The totals view reaches y 135, and the bar, added later, covers its last
// 5 points.
void FundTradeViewController::loadUIData() {
  WTViewBaseController::loadUIData();
  const double w = ui::Screen::main().bounds().width();
  const double h = ui::Screen::main().bounds().height();
  view()->setBackgroundColor(gfx::Color::fromRGB(238, 239, 239));

  // Totals.
  auto totals = std::make_shared<ui::View>(gfx::Rect{0, 5, w, 130});
  const char* captions[4] = {"基金市值", "总盈亏", "可用资金", "可取资金"};
  // Pointers to the label members, in the order of the captions, let the loop create the labels
  // and store them in the page at once. Both arrays must keep the same order.
  std::shared_ptr<ui::Label>* values[4] = {&marketValueLabel_, &totalProfitLossLabel_, &expendableFundLabel_,
                                           &desirableFundLabel_};
  for (int i = 0; i < 4; ++i) {
    // Two columns by two rows. With w = 320, i = 3 gives x = 160 + 45 = 205 and y = 50 + 20 = 70,
    // and its value label stands 26 lower, at y 96.
    const double x = (i % 2) * w / 2 + 45, y = (i / 2) * 50 + 20;
    totals->addSubview(ftvd::label({x, y, w / 2 - 50, 16}, captions[i], 13, gfx::Color::fromRGB(163, 163, 163)));
    *values[i] = ftvd::label({x, y + 26, w / 2 - 50, 16}, "", 13, gfx::Color::black());
    totals->addSubview(*values[i]);
  }
  for (double y : {20.0, 70.0}) {
    auto line = std::make_shared<ui::View>(gfx::Rect{w / 2, y, 0.5, 35});
    line->setBackgroundColor(gfx::Color::fromRGB(229, 229, 229));
    totals->addSubview(line);
  }
  view()->addSubview(totals);

  // Tool bar.
  auto bar = std::make_shared<ui::View>(gfx::Rect{0, 130, w, 65});
  bar->setBackgroundColor(gfx::Color::white());
  const char* tools[5] = {"买入", "卖出", "撤单", "查询", "更多"};
  // The page owns the bar's buttons through its view, so their blocks take it weakly; a strong
  // hold would tie the two in a cycle.
  std::weak_ptr<FundTradeViewController> weak = sharedAs<FundTradeViewController>();
  for (int i = 0; i < 5; ++i) {
    const gfx::Image icon = TradeArtwork::image(fnd::format("tradeFunction_%d@2x.png", i));
    auto b = CMTabBarButton::initWithIconImage(icon, icon, gfx::Color::white(), gfx::Color::fromRGB(210, 210, 210), tools[i],
                                               gfx::Font::systemFont(13), gfx::Color::black(), gfx::Color::black(),
                                               std::nullopt);
    // w is a double, so the fifths are not rounded: at w = 320 each button is 64 wide and the
    // fourth starts at 192.
    b->setFrame({i * w / 5, 0, w / 5, 65});
    b->setYPadding(-5);
    b->setIdentifier(fnd::format("FundTool%d", i));
    b->addActionBlock([weak, i](CMTabBarButton&, ui::ControlEvents) {
      if (auto p = weak.lock()) p->toolAction(i);
    }, ui::ControlEvents::TouchUpInside);
    bar->addSubview(b);
  }
  view()->addSubview(bar);

  // Section head.
  auto head = std::make_shared<ui::View>(gfx::Rect{0, 195, w, 27});
  head->setBackgroundColor(gfx::Color::fromRGB(238, 239, 239));
  head->addSubview(ftvd::label({15, 0, 200, 27}, "我的基金", 12, gfx::Color::fromRGB(51, 51, 51)));
  view()->addSubview(head);
  if (title().empty()) setTitle(kTitle);

  // The table starts at 222 and is h - 286 high, so it ends 64 points short of the screen's
  // height: with h = 568 it is 282 high and ends at 504.
  tableView_ = std::make_shared<ui::TableView>(gfx::Rect{0, 222, w, h - 286});
  tableView_->setBackgroundColor(gfx::Color::clear());
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setSeparatorInset({0, 0, 0, 0});
  auto self = sharedAs<FundTradeViewController>();
  tableView_->setDataSource(self);
  tableView_->setTableDelegate(self);
  tableView_->setIdentifier("FundTradeTable");
  view()->addSubview(tableView_);

  // If the picture can't be loaded, a 60 by 60 box takes its place in the layout.
  const gfx::Image none = TradeArtwork::image("trade_noRecord.png");
  // The picture stands at half its pixel size (208 x 181 points for the bundled one), as in the
  // other trade lists, whatever scale it was read at.
  const gfx::Size size = none ? gfx::Size{none.pixelWidth() / 2.0, none.pixelHeight() / 2.0} : gfx::Size{60, 60};
  // Centred across, and 30 points below the table's middle. For a 282-high table and a 181-high
  // picture, y = 101 / 2 + 30 = 80.5.
  noDataImageView_ = std::make_shared<ui::ImageView>(
      gfx::Rect{(w - size.width) / 2, (tableView_->bounds().height() - size.height) / 2 + 30, size.width, size.height});
  noDataImageView_->setImage(none);
  // Stays hidden until an answer or a failure shows that there are no holdings to list.
  noDataImageView_->setHidden(true);
  // As a subview of the table it scrolls with the table's content.
  tableView_->addSubview(noDataImageView_);
}

// Runs at each appearance, so coming back from a pushed page while logged in asks the totals again
// and starts the holdings over from the first page.
void FundTradeViewController::viewWillAppear(bool animated) {
  WTViewBaseController::viewWillAppear(animated);
  if (DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement().loginStatus() == 2) {
    refreshFundData();
    return;
  }
  UIViewController_HUD::showHudWithAnimation(*this, true);
  std::weak_ptr<FundTradeViewController> weak = sharedAs<FundTradeViewController>();
  // One-shot. The page may be closed before it fires, hence the weak hold.
  fnd::Timer::scheduledTimer(ftvd::kLoggedOutWait, false, [weak](fnd::Timer&) {
    if (auto p = weak.lock()) UIViewController_HUD::hideHudDefault(*p);
  });
}

void FundTradeViewController::reloadDataAfterAutoLogin() {
  if (!isviewupdate()) return;
  // Takes down the logged-out display first. After refreshFundData this call would remove the new
  // display that it has just put up.
  UIViewController_HUD::hideHudDefault(*this);
  refreshFundData();
}

void FundTradeViewController::refreshFundData() {
  std::weak_ptr<FundTradeViewController> weak = sharedAs<FundTradeViewController>();
  // The display lasts until the holdings that follow the totals answer (they hide it); a failed
  // totals request leaves it to its own time-out.
  tradeRequest_->requestRows(
      *this, YRKTradeDataInterface::makeRequestCommonCapitalFund("", "1"), TradeProgress::None,
      [weak](const TradeRows& rows) {
        auto p = weak.lock();
        if (!p) return;
        if (rows.records.count() > 0) {
          const fnd::Value& r = rows.records.at(0);
          // A field that is missing, empty or not a string shows the placeholder, so an old figure
          // never stays beside new ones.
          auto put = [&](const std::shared_ptr<ui::Label>& label, const char* tag) {
            const std::string text = r[tag].isString() ? r[tag].stringValue() : std::string();
            label->setText(text.empty() ? kEmpty : text);
          };
          put(p->desirableFundLabel_, "1079");
          put(p->marketValueLabel_, "1266");
          put(p->totalProfitLossLabel_, "6099");
          put(p->expendableFundLabel_, "1078");
        }
        // Called even when the totals answer holds no record: the total labels then keep their
        // texts, and the holdings are still fetched.
        p->getFundData();
      },
      [weak](const std::string&) {
        // After a failure the picture appears only if no holdings are loaded; rows from an earlier
        // answer stay in view.
        if (auto p = weak.lock(); p && p->fundDataList_.count() == 0) p->noDataImageView_->setHidden(false);
      });
  UIViewController_HUD::showHudWithAnimation(*this, true);
}

// Starts the paging over. The answer replaces the list, so pages appended earlier by loadMore are
// dropped.
void FundTradeViewController::getFundData() {
  curReqPos_ = 0;
  std::weak_ptr<FundTradeViewController> weak = sharedAs<FundTradeViewController>();
  tradeRequest_->requestRows(
      *this, YRKTradeDataInterface::makeRequestFundDetailList(0, ftvd::kPage, ""), TradeProgress::HiddenOnAnswer,
      [weak](const TradeRows& rows) {
        auto p = weak.lock();
        if (!p) return;
        p->fundDataList_ = rows.records;
        if (rows.records.count() > 0) {
          p->noDataImageView_->setHidden(true);
          p->tableView_->reloadData();
          if (static_cast<int64_t>(rows.records.count()) > ftvd::kPage) {
            p->addTableViewUpload();
          } else if (p->hasLoadMore_) {
            // Detaches the strip and clears the flag together. The flag has to follow the strip,
            // since addTableViewUpload returns early while it is set and the scroll handlers
            // forward events by it.
            if (auto more = UIScrollView_LoadingFunc::upToLoadingView(*p->tableView_)) more->removeFromSuperview();
            p->hasLoadMore_ = false;
          }
        } else {
          p->noDataImageView_->setHidden(false);
          p->tableView_->reloadData();
        }
      },
      [weak](const std::string&) {
        if (auto p = weak.lock(); p && p->fundDataList_.count() == 0) p->noDataImageView_->setHidden(false);
      });
}

// Repeated calls are harmless: a second refresh that still needs the strip finds the flag set and
// adds no second one.
void FundTradeViewController::addTableViewUpload() {
  if (hasLoadMore_) return;
  hasLoadMore_ = true;
  std::weak_ptr<FundTradeViewController> weak = sharedAs<FundTradeViewController>();
  UIScrollView_LoadingFunc::addUpToLoadingWithActionHandler(*tableView_, [weak] {
    if (auto p = weak.lock()) p->loadMore();
  });
  // The page keeps its light background in every theme, so the strip's texts stay black.
  if (auto more = UIScrollView_LoadingFunc::upToLoadingView(*tableView_)) {
    more->labelTitle()->setTextColor(gfx::Color::black());
    more->labelSubTitle()->setTextColor(gfx::Color::black());
    more->busyIndicator()->setStyle(ui::ActivityIndicatorStyle::Gray);
  }
}

// Asks for the rows after the current position, which counts records, not pages: from 0 it asks
// from 15, then from 30.
void FundTradeViewController::loadMore() {
  std::weak_ptr<FundTradeViewController> weak = sharedAs<FundTradeViewController>();
  tradeRequest_->requestRows(
      *this, YRKTradeDataInterface::makeRequestFundDetailList(static_cast<int>(curReqPos_ + ftvd::kPage), ftvd::kPage, ""),
      TradeProgress::None,
      [weak](const TradeRows& rows) {
        auto p = weak.lock();
        if (!p) return;
        // The position moves only once the rows have arrived, so a failed request leaves it at the
        // last page received.
        p->curReqPos_ += ftvd::kPage;
        UIScrollView_LoadingFunc::endLoading(*p->tableView_);
        p->fundDataList_.appendAll(rows.records);
        p->tableView_->reloadData();
      },
      [](const std::string&) {});
}

// The pull-up strip learns of scrolling through this method and scrollViewDidEndDragging; both
// stay quiet while no strip is attached.
void FundTradeViewController::scrollViewDidScroll(ui::ScrollView& view) {
  if (hasLoadMore_) UIScrollView_LoadingFunc::loadingScrollViewDidScroll(view);
}

void FundTradeViewController::scrollViewDidEndDragging(ui::ScrollView& view, bool) {
  if (hasLoadMore_) UIScrollView_LoadingFunc::loadingScrollViewDidEndDragging(view);
}

ui::TableViewCellPtr FundTradeViewController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  auto cell = FundTradeTableViewCellBase::reusableCellWithIdentifier<FundTradeTableViewCellMyFund>(
      "fundCell", table, ui::TableViewCellStyle::Default, [](FundTradeTableViewCellMyFund& made) {
        made.setSelectionStyle(ui::TableViewCellSelectionStyle::None);
        const double w = ui::Screen::main().bounds().width();
        auto line = std::make_shared<ui::View>(gfx::Rect{0, FundTradeTableViewCellMyFund::kHeight - 0.5, w, 0.5});
        line->setBackgroundColor(gfx::Color::fromRGB(208, 213, 218));
        made.addSubview(line);
      });
  // An index outside the list gets a cell without new data, in place of a read past the end.
  if (ip.row < 0 || ip.row >= static_cast<int64_t>(fundDataList_.count())) return cell;
  const fnd::Value record = fundDataList_.at(static_cast<size_t>(ip.row));
  cell->renderCellWithData(record);
  std::weak_ptr<FundTradeViewController> weak = sharedAs<FundTradeViewController>();
  const std::string code = WTDataHelper::recordText(record["1090"]);
  // The code is copied into the closure, so a tap opens the fund this row was filled with, even if
  // the list has since been replaced. Setting it on each fill drops the closure of the row that
  // used the cell before.
  cell->clickAction = [weak, code](ui::Button& button) {
    auto p = weak.lock();
    if (!p) return;
    // The two pages take the same fund code under different argument names, stockCode for buying
    // and fundCode for selling.
    if (button.tag() == 2) p->openPage("FundEntrustSG", fnd::Value::dictionary({{"stockCode", code}}));
    if (button.tag() == 1) p->openPage("FundAtone", fnd::Value::dictionary({{"fundCode", code}}));
  };
  return cell;
}

void FundTradeViewController::openPage(const char* className, const fnd::Value& arguments) {
  auto page = WTMenuBases::page(className, arguments);
  // Without a navigation controller, or when no page could be made for the name, the tap has no
  // effect.
  if (auto nav = navigationController(); nav && page) nav->pushViewController(page, true);
}

// The index is the button's place in the tools array of loadUIData, so reordering the titles there
// means reordering these cases. The first three tools record an operation number before opening
// their page; the last two record none.
void FundTradeViewController::toolAction(int64_t index) {
  auto& record = YRKCommonRequestModule::sharedInstance();
  switch (index) {
    case 0:
      record.addOperationItem(20050);
      return openPage("FundEntrustSG", fnd::Value());
    case 1:
      record.addOperationItem(20051);
      return openPage("FundAtone", fnd::Value());
    case 2:
      record.addOperationItem(20052);
      // Cancelling and querying share one page class; listType alone tells it which list to show.
      return openPage("WTFundListController", fnd::Value::dictionary({{"listType", int64_t(1201)}}));
    case 3: return openPage("WTFundListController", fnd::Value::dictionary({{"listType", int64_t(1204)}}));
    case 4: return openPage("OpenFundationMenu", fnd::Value());
    default: return;
  }
}

// Covers the page class only. The row cells need no entry, as cellForRowAtIndexPath makes them
// directly by type.
void registerFundTradePages(fnd::ClassRegistry& registry) {
  registerPageClass<FundTradeViewController, WTViewBaseController>(registry);
}

}  // namespace yrk
