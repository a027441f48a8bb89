/*
 * Builds one book's page and keeps it in step with the shared offline book, which is the only
 * store: the page's lists are copies read again at each refresh. Control runs in loops that end in
 * reloadGrid: a timer asks for quotes, the reply updates the book, and the page redraws from it.
 * For a broker account, synchronousPosition fetches the capital, then requestPageData the
 * positions, then today's deals, each step started by the reply before it. Replies hold the page
 * weakly, so a late one finds no page and draws nothing.
 */
#include "OfflinePositionOverViewController.h"

#include <algorithm>
#include <cmath>

#include "CommonFormatFunc.h"
#include "DLDataManagement.h"
#include "Foundation/NumberText.h"
#include "Foundation/Text.h"
#include "Foundation/UserDefaults.h"
#include "OfflinePageRequests.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/Window.h"
#include "UIViewController+HUD.h"
#include "WTDataHelper.h"
#include "YRKAppContext.h"
#include "YRKCommonRequestModule.h"
#include "YRKCommonWebViewController.h"
#include "YRKLTUIUtil.h"
#include "YRKProjectContext.h"
#include "YRKSocketDataRequest.h"
#include "YRKStockListItem.h"
#include "YRKStockPageEntry.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradeDataRequest.h"
#include "YRKTradePages.h"
#include "YRKThemeStyleBase.h"
#include "YRKTradeResponseDataBase.h"

namespace yrk {

namespace offline_overview {

gfx::Color hex(const char* text) { return YRKLTUIUtil::colorWithHexStr(text); }
// Reads a shown text back as a single-precision number, for ordering rows and choosing colours.
float num(const std::string& text) { return static_cast<float>(fnd::text::doubleValue(text)); }
OfflineDataUtil& book() { return OfflineDataUtil::sharedOfflineDataUtil(); }
DLDataManagement& data() { return DLDataManagement::sharedDLDataManagement(); }

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, const std::string& text, double size, const char* color,
                                 gfx::TextAlignment alignment = gfx::TextAlignment::Left) {
  auto l = std::make_shared<ui::Label>(frame);
  l->setText(text);
  l->setFont(gfx::Font::systemFont(size));
  l->setTextColor(hex(color));
  l->setTextAlignment(alignment);
  l->setBackgroundColor(gfx::Color::clear());
  return l;
}

std::shared_ptr<ui::View> rule(const gfx::Rect& frame, const char* color) {
  auto v = std::make_shared<ui::View>(frame);
  v->setBackgroundColor(hex(color));
  return v;
}

bool loggedInWith(const std::string& account, const std::string& security) {
  return OfflinePageRequests::loggedInWith(account, security);
}

// The broker's position header (11147) carries the market value column.
bool headerHasMarketValue() {
  // Without a stored header the answer is false, and a broker's grid then keeps the book's own
  // order.
  const auto header = WTDataHelper::getTradeTableHeader("11147");
  if (!header) return false;
  for (const auto& column : *header)
    if (column && column->columnFieldKey == "1065") return true;
  return false;
}

}  // namespace offline_overview

namespace oov = offline_overview;

void OfflinePositionOverViewController::initWithType(int64_t type, const std::string& securityName,
                                                     const std::string& accountName) {
  // The type is stored whatever it is, but only 0 and 1 set a title and the two names. The names
  // are the key for every lookup in the book, so they must be set before the views load.
  type_ = type;
  if (type == 1) {
    setTitle(securityName);
    security_ = securityName;
    accountName_ = accountName;
  } else if (type == 0) {
    setTitle("手工记帐");
    // The manual book has one fixed key; names passed in with type 0 are ignored.
    security_ = OfflineDataUtil::kManualSecurity;
    accountName_ = OfflineDataUtil::kManualAccount;
  }
}

void OfflinePositionOverViewController::applyJumpArguments(const fnd::Value& arguments) {
  // Arguments without a type open the manual book.
  const int64_t type = arguments["type"].isNil() ? 0 : arguments["type"].intValue();
  initWithType(type, arguments["security"].stringValue(), arguments["accountName"].stringValue());
}

void OfflinePositionOverViewController::initExtendedData() {
  WTViewBaseController::initExtendedData();
  // Both senders must exist before the page first appears: viewWillAppear refreshes the prices at
  // once and dereferences dataRequest_ without a check.
  tradeRequest_ = YRKTradeDataRequest::create();
  dataRequest_ = YRKDataRequest::create<YRKSocketDataRequest>();
}

// Turns holdings into rows keyed by protocol tags. With `byMarketValue` it is an insertion sort,
// largest value first; otherwise the list's order stays.
fnd::Value OfflinePositionOverViewController::gridRecords(const OfflineElementList& list, bool byMarketValue) {
  std::vector<fnd::Value> records;
  for (const auto& e : list) {
    // Null entries are dropped, so a row's index in the result need not match its index in `list`.
    if (!e) continue;
    // The market value is worked out here from price and position: "10.50" and "300" give 3150,
    // stored under 1065 as "3150.00". The position is read as a whole number.
    const float value = oov::num(e->currentPrice) * static_cast<float>(fnd::text::intValue(e->position));
    fnd::Value r = fnd::Value::dictionary({{"1037", e->name}, {"1036", e->code}, {"1062", e->costPrice},
                                           {"1060", e->position}, {"1061", e->alivePosition},
                                           {"1181", e->currentPrice}, {"1064", e->profit},
                                           {"1320", e->profitPercentage}, {"1065", fnd::format("%.2f", value)}});
    if (!byMarketValue) {
      records.push_back(r);
      continue;
    }
    // Placed before the first record of a market value not above its own: among equal values the
    // later one comes first. Both sides are the shown texts read back, so two values that show
    // alike count as equal.
    const float shown = oov::num(r.stringFor("1065"));
    // With rows of 500.00 and 300.00 in place, a new 300.00 passes the 500.00, stops at the equal
    // 300.00 and goes in before it, giving 500.00, new 300.00, old 300.00.
    auto at = records.begin();
    while (at != records.end() && oov::num((*at).stringFor("1065")) > shown) ++at;
    records.insert(at, r);
  }
  return fnd::Value::array(std::move(records));
}

void OfflinePositionOverViewController::loadUIData() {
  WTViewBaseController::loadUIData();
  const gfx::Size screen = ui::Screen::main().bounds().size;
  const double w = screen.width;
  view()->setBackgroundColor(oov::hex("F3F2F7"));

  moreButton_ = std::make_shared<ui::Button>(gfx::Rect{0, 0, 44, 30});
  moreButton_->setTitle("...");
  // The bar's own ink, so the button reads in both themes.
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  moreButton_->setTitleColor(theme ? theme->colorWithID(203).value_or(gfx::Color::white()) : gfx::Color::white());
  moreButton_->titleLabel()->setFont(gfx::Font::systemFont(24));
  moreButton_->setIdentifier("OfflineOverviewMore");
  // The page owns the button and the button owns its handler, so a strong pointer in the handler
  // would form a cycle and the page would never be freed.
  std::weak_ptr<OfflinePositionOverViewController> weak = sharedAs<OfflinePositionOverViewController>();
  moreButton_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock()) page->moreBtnClick();
  }, ui::ControlEvents::TouchUpInside);
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(moreButton_));

  auto& v = *view();
  v.addSubview(oov::label({0, 12, w - 10, 15}, "当日盈亏", 13, "666666", gfx::TextAlignment::Center));
  auto question = oov::label({w / 2 + 28, 12, 15, 15}, "?", 11, "FFFFFF", gfx::TextAlignment::Center);
  question->setBackgroundColor(oov::hex("a7a7a7"));
  // Half of the label's 15-point side, which makes the square a circle; the clipping on the next
  // line cuts the background to it.
  question->layer()->setCornerRadius(7.5);
  question->setClipsToBounds(true);
  // A label takes no touches by default, so without this the tap recognizer below would never
  // fire.
  question->setUserInteractionEnabled(true);
  question->setIdentifier("OfflineQuestion");
  ui::addGestureRecognizer(*question, std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto page = weak.lock()) page->questionImageClick();
  }));
  v.addSubview(question);
  floatProfitLabel_ = oov::label({0, 27, w, 60}, "--", 36, "000000", gfx::TextAlignment::Center);
  floatProfitLabel_->setAdjustsFontSizeToFitWidth(true);
  v.addSubview(floatProfitLabel_);
  positionStockTimeLabel_ = oov::label({0, 83, w, 15}, "", 12, "A7A7A7", gfx::TextAlignment::Center);
  // The date shown at first is the one the book has stored; a synchronisation later replaces the
  // whole line with the current time.
  positionStockTimeLabel_->setText(fnd::format(
      "持仓股%@于 %@", type_ == 1 ? "同步" : "创建",
      oov::book().synchronousDateWithOfflineWithAccountName(accountName_, security_)));
  v.addSubview(positionStockTimeLabel_);
  v.addSubview(oov::rule({0, 106, w, 0.4}, "c8c8c8"));
  auto white = std::make_shared<ui::View>(gfx::Rect{0, 107, w, 133});
  white->setBackgroundColor(gfx::Color::white());
  v.addSubview(white);
  // The four totals stand in two columns, each half the width less 15 points at either side: on a
  // 375-point screen a label is 157.5 wide.
  const double half = w / 2;
  v.addSubview(oov::label({15, 115, half - 30, 30}, "总资产", 13, "666666"));
  v.addSubview(oov::label({half + 15, 115, half - 30, 30}, "总浮动盈亏", 13, "666666"));
  v.addSubview(oov::label({15, 180, half - 30, 30}, "总市值", 13, "666666"));
  v.addSubview(oov::label({half + 15, 180, half - 30, 30}, "可用余额", 13, "666666"));
  totalAssetLabel_ = oov::label({15, 135, half - 30, 45}, "", 16, "222222");
  totalFloatVLabel_ = oov::label({half + 15, 135, half - 30, 45}, "", 16, "222222");
  // A starting colour only; resetViewsWithData sets it again from the figure's value.
  totalFloatVLabel_->setTextColor(gfx::Color::fromRGB(233, 48, 48));
  totalMarketVLabel_ = oov::label({15, 200, half - 30, 45}, "", 16, "222222");
  availableVLabel_ = oov::label({half + 15, 200, half - 30, 45}, "", 16, "222222");
  for (const auto& l : {totalAssetLabel_, totalFloatVLabel_, totalMarketVLabel_, availableVLabel_}) v.addSubview(l);
  v.addSubview(oov::rule({half, 135, 0.5, 30}, "d6d6d6"));
  v.addSubview(oov::rule({half, 195, 0.5, 30}, "d6d6d6"));
  v.addSubview(oov::rule({0, 241, w, 0.2}, "e5e5e5"));

  // The grid takes what the fixed parts leave. The subtracted numbers add up to 316, so on a
  // 667-point screen it is 351 high.
  stockGridView_ = WTPositionListView::create({0, 242, w, screen.height - 133 - 107 - 12 - 20 - 44});
  // The row class has to be this one, since it reads the records by the protocol tags that
  // gridRecords writes.
  stockGridView_->setAccordionCellClass<OfflinePositionRowView>();
  stockGridView_->setAccordionDelegate(sharedAs<OfflinePositionOverViewController>());
  stockGridView_->setIdentifier("OfflineOverviewGrid");
  v.addSubview(stockGridView_);

  // The rules of today's profit, behind everything until the question mark is tapped.
  attentionView_ = std::make_shared<ui::View>(v.bounds());
  attentionView_->setBackgroundColor(gfx::Color::black().withAlpha(0.5));
  attentionView_->setHidden(true);
  // Centred across the view: at a width of 375 the box starts at 37.5.
  auto box = std::make_shared<ui::View>(gfx::Rect{(v.bounds().width() - 300) / 2, 100, 300, 205});
  box->setBackgroundColor(gfx::Color::white());
  box->layer()->setCornerRadius(10);
  box->addSubview(oov::label({5, 0, 290, 50}, "当日盈亏显示规则:", 15, "000000"));
  auto rules = oov::label({5, 25, 290, 150},
                          "1、当日盈亏为参考值，未计入交易费用\n2、每个交易日08:30前以及非交易日显示前一交易日的当日盈亏\n"
                          "3、每个交易日08:30-09:15，市场行情初始化期间，不显示\n"
                          "4、每个交易日收盘后清算期间（大概在17:00以后）数据可能不准确",
                          14, "000000");
  rules->setNumberOfLines(0);
  rules->setIdentifier("OfflineRules");
  // The four rules wrap to more lines than the 150 points under the title hold: the text starts
  // under the title, the button follows it, and the box grows to hold both.
  const double rulesHeight = std::ceil(rules->sizeThatFits({290, 1000}).height);
  // Matches the box's first height of 205: a 30-point button at 165 leaves 10 points below it.
  double okY = 165;
  // A label centres its text vertically, so in the frame from 25 to 175 a text of 120 points runs
  // from 40 to 160, clear of the title and of the button at 165. Anything taller needs the layout
  // below.
  if (rulesHeight > 150 - 2 * 15) {
    rules->setFrame({5, 40, 290, rulesHeight});
    // A text of 200 points runs from 40 to 240, the button goes to 250 and the box becomes 290
    // high.
    okY = std::max(okY, 40 + rulesHeight + 10);
    box->setFrame({box->frame().x(), 100, 300, okY + 40});
  }
  box->addSubview(rules);
  auto ok = std::make_shared<ui::Button>(gfx::Rect{30, okY, 240, 30});
  ok->setTitle("确定");
  ok->setTitleColor(gfx::Color::white());
  ok->titleLabel()->setFont(gfx::Font::systemFont(15));
  ok->setBackgroundColor(oov::hex("3572F1"));
  ok->setIdentifier("OfflineRulesOk");
  ok->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock()) page->questionBtnClick();
  }, ui::ControlEvents::TouchUpInside);
  box->addSubview(ok);
  attentionView_->addSubview(box);
  // Index 0 puts the panel behind the labels and the grid added earlier; questionImageClick brings
  // it forward.
  v.insertSubviewAtIndex(attentionView_, 0);

  // The grid is filled from what the book already holds, so rows show before any server has
  // answered.
  codeGridDataArray_ = oov::book().codeDataArrayWithOfflineWithAccountName(accountName_, security_);
  codeListArray_ = oov::book().codeArrayWithOfflineWithAccountName(accountName_, security_);
  // The manual book is always ordered by value, and the header is looked up only for a broker
  // account.
  stockGridView_->setDatas(gridRecords(codeGridDataArray_, type_ == 0 || oov::headerHasMarketValue()));
}

// Draws everything again from the book. Price replies, today's deals and each appearance all end
// here, so it must be able to run at any time, repeatedly.
void OfflinePositionOverViewController::reloadGrid() {
  codeGridDataArray_ = oov::book().codeDataArrayWithOfflineWithAccountName(accountName_, security_);
  codeListArray_ = oov::book().codeArrayWithOfflineWithAccountName(accountName_, security_);
  resetViewsWithData();
  // The grid does not exist until loadUIData has run.
  if (!stockGridView_) return;
  // Rows are closed before the new records go in, because their number and order may differ and an
  // open place could then belong to another holding. A price reply therefore also closes a row the
  // user has opened.
  stockGridView_->clearExpandCells();
  stockGridView_->setDatas(gridRecords(codeGridDataArray_, type_ == 0 || oov::headerHasMarketValue()));
  stockGridView_->reloadData();
}

void OfflinePositionOverViewController::viewWillAppear(bool animated) {
  WTViewBaseController::viewWillAppear(animated);
  // Settings or another page may have changed the book meanwhile, so the stored state is drawn
  // before anything is requested.
  reloadGrid();
  std::weak_ptr<OfflinePositionOverViewController> weak = sharedAs<OfflinePositionOverViewController>();
  if (!timer_) {
    // The handler holds the page weakly, so the repeating timer does not keep it alive.
    timer_ = fnd::Timer::scheduledTimer(kRefreshSeconds, true, [weak](fnd::Timer&) {
      if (auto page = weak.lock()) page->refreshGridViewData();
    });
  } else {
    timer_->setFireDate(0);
  }
  // The repeating timer first fires only after its interval, so the first price request is sent
  // directly.
  refreshGridViewData();
  if (oov::loggedInWith(accountName_, security_)) synchronousPosition();
}

void OfflinePositionOverViewController::viewWillDisappear(bool animated) {
  WTViewBaseController::viewWillDisappear(animated);
  // Invalidated before the pointer is dropped, since a scheduled repeating timer may be held
  // elsewhere and go on firing. The empty pointer makes the next appearance start a new one.
  if (timer_) timer_->invalidate();
  timer_.reset();
}

void OfflinePositionOverViewController::refreshGridViewData() {
  // The codes are read for each request, so a holding added or removed since the last one is taken
  // into account.
  codeListArray_ = oov::book().codeArrayWithOfflineWithAccountName(accountName_, security_);
  codeGridDataArray_ = oov::book().codeDataArrayWithOfflineWithAccountName(accountName_, security_);
  std::weak_ptr<OfflinePositionOverViewController> weak = sharedAs<OfflinePositionOverViewController>();
  // Sent also without codes: the market server answers an empty list.
  OfflinePageRequests::refreshPrices(*dataRequest_, codeListArray_, accountName_, security_, [weak] {
    // Runs after the book has stored the quotes. If the page has gone, the book is still updated
    // and only the drawing is left out.
    if (auto page = weak.lock()) page->reloadGrid();
  });
}

void OfflinePositionOverViewController::resetViewsWithData() {
  auto record = oov::book().accountInfoWithAccountName(accountName_, security_);
  // Without a record the labels keep their last texts. One label stands for all of them in the
  // test, because loadUIData makes them together.
  if (!record || !totalAssetLabel_) return;
  totalAssetLabel_->setText(record->totalAssert);
  totalMarketVLabel_->setText(record->totalMarketPrice);
  availableVLabel_->setText(record->avaliblePrice);
  totalFloatVLabel_->setText(OfflineDataUtil::getProfitText(record->totalProfit));
  // The colour follows the record's own figure, not the formatted text in the label.
  totalFloatVLabel_->setTextColor(OfflineDataUtil::getTextColor(oov::num(record->totalProfit)));
  floatProfitLabel_->setText(OfflineDataUtil::getProfitText(record->currentProfit));
  floatProfitLabel_->setTextColor(OfflineDataUtil::getTextColor(oov::num(record->currentProfit)));
}

void OfflinePositionOverViewController::synchronousPosition() {
  // The manual book has no broker to ask. The login is tested here as well, because the method is
  // public and can be called without the caller's check.
  if (type_ == 0 || !oov::loggedInWith(accountName_, security_)) return;
  std::weak_ptr<OfflinePositionOverViewController> weak = sharedAs<OfflinePositionOverViewController>();
  OfflinePageRequests::sendWithProgress(
      sharedAs<ui::ViewController>(), *tradeRequest_, YRKTradeDataInterface::makeRequestCommonCapital(""),
      [weak](const fnd::Value& reply) {
        auto page = weak.lock();
        if (!page) return;
        auto list = reply.objectAs<TRDPackageListData>();
        // Only the first capital entry is used. An empty list leaves the stored account as it was,
        // yet the time line and the position request still follow.
        if (list && list->listData().count() > 0)
          oov::book().addOfflineAccount(
              OfflineDataUtil::itemFromCapital(list->listData()[0], page->security_, page->accountName_));
        page->positionStockTimeLabel_->setText(
            fnd::format("持仓股同步于 %@", CommonFormatFunc::getCurrentDateTimeStr("MM-dd HH:mm")));
        // Positions are asked for only after a successful capital reply; if that request fails,
        // the positions and the time line stay untouched.
        page->requestPageData();
      });
}

void OfflinePositionOverViewController::requestPageData() {
  std::weak_ptr<OfflinePositionOverViewController> weak = sharedAs<OfflinePositionOverViewController>();
  OfflinePageRequests::sendWithProgress(
      sharedAs<ui::ViewController>(), *tradeRequest_, YRKTradeDataInterface::makeRequestHoldPositionList("", "", 0, 0),
      [weak](const fnd::Value& reply) {
        auto page = weak.lock();
        if (!page) return;
        auto list = reply.objectAs<TRDPackageListData>();
        const std::string account = page->accountName_, security = page->security_;
        if (list && list->listData().isArray() && list->listData().count() > 0) {
          auto& book = oov::book();
          // The positions are saved before today's deals are requested, so the deals meet the new
          // holdings in the book.
          book.savePositToLocal(list->listData(), account, security);
          book.doRequestTodayDealWithAccountName(account, security, [weak](bool failed) {
            // A failed deals request causes no redraw of its own; the price reply requested below
            // still brings the saved positions to the grid.
            if (failed) return;
            if (auto p = weak.lock()) p->reloadGrid();
          });
        } else {
          // An empty list keeps the held positions.
          page->resetViewsWithData();
        }
        // Sent on both branches and without waiting for the deals, so newly saved holdings get
        // quotes without waiting for the timer.
        page->refreshGridViewData();
      });
}

// The order is a contract with menuAction, which acts on the bare index: adding or moving an entry
// here means changing the matching case there.
std::vector<std::string> OfflinePositionOverViewController::menuTitles() const {
  if (type_ == 0) return {"设置我的持仓股票", "删除手工记帐", "常见问题"};
  // Read from the book at each call, so the third entry offers the opposite of the account's
  // present state.
  const bool shown = oov::book().doAccountInfoShowInfo(accountName_, security_);
  return {"同步持仓股", "取消同步当前帐户", shown ? "取消在“我”页面显示" : "在“我”页面显示", "常见问题"};
}

void OfflinePositionOverViewController::moreBtnClick() {
  // The menu hangs on the window and not on the page's view, so an open one is looked for there by
  // its tag.
  auto window = YRKProjectContext::sharedInstance().appWindow();
  if (window) {
    if (auto open = window->viewWithTag(kMenuTag)) {
      if (auto menu = std::dynamic_pointer_cast<CMPopView>(open)) menu->dismiss(false);
      else open->removeFromSuperview();
      // The views tagged 9199 are removed along with the menu; one may sit in the page's view or
      // in the window, so both are searched.
      if (auto dim = view()->viewWithTag(9199)) dim->removeFromSuperview();
      if (auto dim = window->viewWithTag(9199)) dim->removeFromSuperview();
      return;
    }
  }
  // The earlier menu may still be held elsewhere; cutting its delegate keeps it from calling this
  // page once it is replaced.
  if (popView_) popView_->setDelegate(nullptr);
  // The page passes itself as the delegate by plain pointer. The count comes from the titles: 3
  // for the manual book, 4 for a broker account.
  popView_ = std::make_shared<CMPopView>(gfx::Rect{0, -10, 0, 0}, this, 130, 40.0, menuTitles(), std::vector<gfx::Image>{},
                                         std::vector<fnd::Value>{}, 1, static_cast<int>(menuTitles().size()), moreButton_);
  popView_->setTag(kMenuTag);
  popView_->show();
}

void OfflinePositionOverViewController::popViewCellLableAtIndex(ui::Label& label, int) {
  gfx::Rect frame = label.frame();
  // Only the left edge moves; the width, height and vertical place set by the menu stay.
  frame.origin.x = 10;
  label.setFrame(frame);
}

void OfflinePositionOverViewController::popViewDidSelectRowAtIndex(CMPopView&, int index) { menuAction(index); }

void OfflinePositionOverViewController::menuAction(int index) {
  auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  const std::string problem = YRKConfiguredServer("NewsConfigServer") + kProblemPath;
  if (type_ == 0) {
    switch (index) {
      case 0:
        if (auto own = navigationController()) own->pushViewController(YRKTradePages::make("OfflinePositionSettingController"), true);
        break;
      case 1: {
        // The data goes first, so the entrance page pushed below already finds the manual book
        // deleted.
        oov::book().deleteDataManual();
        auto own = navigationController();
        // Once popped, the page may no longer be held by anyone, so the lines after this use
        // locals and shared objects and no member. Neither step is animated, so the push does not
        // meet a pop still in motion.
        if (own) own->popViewController(false);
        if (auto current = YRKProjectContext::sharedInstance().currentNavigationViewControler())
          current->pushViewController(YRKTradePages::make("OfflineEntranceController"), false);
        break;
      }
      case 2: YRKCommonWebViewController::redirectWithUrl(problem); break;
      default: break;
    }
    return;
  }
  switch (index) {
    case 0:
      // Added before the login is tested, so it counts for both paths.
      YRKCommonRequestModule::sharedInstance().addOperationItem(20119);
      if (oov::loggedInWith(accountName_, security_)) synchronousPosition();
      else loginFlow();
      break;
    case 1: cancelFlow(); break;
    case 2: mePageFlow(); break;
    case 3: YRKCommonWebViewController::redirectWithUrl(problem); break;
    default: break;
  }
  (void)nav;
}

// Mind the order: security comes first here, while the book's calls and loggedInWith take the
// account first.
void OfflinePositionOverViewController::loginFlow() { wtLoginOutToOfflineAccount(security_, accountName_, false); }

void OfflinePositionOverViewController::cancelFlow() {
  // The result decides where to go: true leads to a new account list, false to the entrance page.
  const bool others = oov::book().cancelSyncOfflineWithAccountName(accountName_, security_);
  auto& defaults = fnd::UserDefaults::standard();
  defaults.setString("YES", "OfflineCancelSyncTag");
  // The mark is written out before the pages change, so the page shown next can read it.
  defaults.synchronize();
  auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  if (!nav) return;
  if (others) {
    // The search does not stop at the first match, so of several list pages the one nearest the
    // top is taken.
    ui::ViewControllerPtr list;
    for (const auto& page : nav->viewControllers())
      if (page && YRKTradePages::isPage(*page, "OfflineAccountListViewController")) list = page;
    // The old list is reached and then popped itself, to make room for a fresh one: root, list,
    // this page becomes root, list, then root, then root, new list. Without a list in the stack,
    // the single pop below removes this page instead.
    if (list) nav->popToViewController(list, false);
    nav->popViewController(false);
    nav->pushViewController(YRKTradePages::make("OfflineAccountListViewController"), false);
    return;
  }
  // Here the whole stack above the root goes, including any account list, and the entrance page is
  // pushed on whichever navigation is current afterwards.
  if (auto own = navigationController()) own->popToRootViewController(false);
  if (auto current = YRKProjectContext::sharedInstance().currentNavigationViewControler())
    current->pushViewController(YRKTradePages::make("OfflineEntranceController"), false);
}

// Three cases in order: this account is shown, so hide it; another one is shown, so ask first;
// none is shown, so show this one at once.
void OfflinePositionOverViewController::mePageFlow() {
  auto& book = oov::book();
  if (book.doAccountInfoShowInfo(accountName_, security_)) {
    book.setAccountInfoHiddenInMine(accountName_);
    return;
  }
  // The test above has ruled out this account, so a record found here belongs to another one.
  if (auto shown = book.accountInfoShowInMine()) {
    // Kept in a member so that clickedButtonAtIndex can tell this alert from others by its
    // address.
    replaceAlert_ = std::make_shared<ui::AlertView>(
        "提示",
        fnd::format("帐户 %@(%@)已经在“我”页面显示", OfflineDataUtil::maskedAccount(shown->accountName),
                    shown->securityName),
        this, "取消", std::vector<std::string>{"替换"});
    replaceAlert_->show();
    return;
  }
  book.setAccountInfoShowInMine(accountName_, security_);
}

void OfflinePositionOverViewController::clickedButtonAtIndex(ui::AlertView& alert, int64_t index) {
  // Index 0 is the cancel button and changes nothing; index 1 is the first of the other titles,
  // the replacement.
  if (&alert == replaceAlert_.get() && index == 1) oov::book().setAccountInfoShowInMine(accountName_, security_);
}

void OfflinePositionOverViewController::questionImageClick() {
  if (!attentionView_) return;
  // Both steps are needed: the panel starts hidden and also lies behind the grid, which would
  // cover it.
  attentionView_->setHidden(false);
  view()->bringSubviewToFront(attentionView_.get());
}

void OfflinePositionOverViewController::questionBtnClick() {
  if (!attentionView_) return;
  attentionView_->setHidden(true);
  // Puts the panel back where loadUIData placed it, so it lies behind the content again as well as
  // being hidden.
  view()->sendSubviewToBack(attentionView_.get());
}

void OfflinePositionOverViewController::accordionViewDoWithNoExpandAtCellIndexPathModelIndexPath(
    YRKLTSportsLotteryAccordionView&, YRKLTSportsLotteryAccordionCell&, const ui::IndexPath&,
    const ui::IndexPath& modelIndexPath) {
  if (!stockGridView_) return;
  // The row counts in display order, so the record comes from the grid's own data;
  // codeGridDataArray_ may be ordered differently and may hold null entries that have no row.
  const fnd::Value record = stockGridView_->datas().at(static_cast<size_t>(modelIndexPath.row));
  const std::string code = record.stringFor("1036");
  // A record without a code names no stock, so the tap does nothing.
  if (code.empty()) return;
  auto item = std::make_shared<YRKStockListItem>();
  item->setName(record.stringFor("1037"));
  item->setCode(code);
  item->setType(1);
  // The chart gets a list of just the tapped stock, with the same code as the current one.
  if (auto container = YRKTrendManager::trendForMinuteFrom(1)) container->resetWithStockListCurrentCode({item}, code);
}

}  // namespace yrk
