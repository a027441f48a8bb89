/*
 * Builds the pages that buy and redeem a cash-box fund, sends their orders, and lists the brokers
 * that can be switched to. Both trade pages share one base: it draws the form, fetches the quote,
 * turns the page's fields into a request and sends it, while each subclass supplies its data
 * source, its amount rule and its confirmation. Control runs from loadData, which picks the fund
 * and the available sum, through requestMarket, which fills in the account, market and price, to
 * submit, the confirming alert and doSubmitFundTrade. The quote has to be answered before an order
 * can pass submit, because the shareholder account comes from it. Answers arrive later than the
 * calls that ask for them, so their blocks hold the page weakly and do nothing once it is gone.
 */
#include "CMTextField.h"
#include "DLDataManagement.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "Foundation/UserDefaults.h"
#include "MRDCommonInterface3007Subtype101.h"
#include "TRDOrderReplies.h"
#include "TradeRequestHelper.h"
#include "UIKit/Animation.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIViewController+HUD.h"
#include "UIViewController+KeyboardButton.h"
#include "UIViewController+KeyboardManager.h"
#include "WTAccountAnalysisDataManagement.h"
#include "WTDataHelper.h"
#include "WTMenuBases.h"
#include "YRKAccountDataModule.h"
#include "YRKCashBoxCatalogue.h"
#include "YRKCashBoxPages.h"
#include "YRKCommonRequestModule.h"
#include "YRKPageRegistration.h"
#include "YRKProjectContext.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeDataManagement.h"

namespace yrk {

namespace cash_box_trade_detail {

DLDataManagement& data() { return DLDataManagement::sharedDLDataManagement(); }
fnd::UserDefaults& defaults() { return fnd::UserDefaults::standard(); }
bool loggedIn() { return data().yrkTradeDataManagement().isTradeLogined(); }

// Makes a label with a clear background, so the coloured band or the page shows through behind the
// text.
std::shared_ptr<ui::Label> label(const gfx::Rect& frame, const std::string& text, const gfx::Font& font,
                                 const gfx::Color& color) {
  auto l = std::make_shared<ui::Label>(frame);
  l->setText(text);
  l->setFont(font);
  l->setTextColor(color);
  l->setBackgroundColor(gfx::Color::clear());
  return l;
}

// The typed amount as a number ("" and text that is no number read 0).
double typed(const std::shared_ptr<ui::TextField>& field) {
  // A field that has not been built yet also reads 0, so an amount can be computed before
  // buildForm has run.
  return field ? fnd::text::doubleValue(field->text()) : 0;
}

}  // namespace cash_box_trade_detail

namespace ctd = cash_box_trade_detail;

// Adds kUnknownOutcome to the four texts that mean no answer arrived, and returns any other text
// unchanged. The match is on the whole text: a broker's message that merely contains "请求超时" is
// shown as it came. If the request layer words one of these differently, the list has to follow,
// or a lost answer will read as a plain refusal.
std::string YRKCashBox::failureNotice(const std::string& text) {
  // The request layer's own texts of an answer that did not come (time-out, no network, the
  // connection cut: the raw and the web channels).
  for (const char* lost : {"请求超时", "网络中断", "socket网络连接异常", "WEB网络连接异常"})
    if (text == lost) return text + kUnknownOutcome;
  return text;
}

// ---- YRKCashBoxFundTradeController ----

YRKCashBoxFundTradeController::~YRKCashBoxFundTradeController() {
  // Counterpart of buildKeyboardManager in buildForm, which ties a keyboard manager to this page.
  UIViewController_KeyboardManager::destroyKeyboardManager(*this);
}

void YRKCashBoxFundTradeController::initExtendedData() {
  WTViewBaseController::initExtendedData();
  // The quote, the position and capital lists and the order all go through this one helper, and
  // none of those methods checks it for null, so it has to be made before any of them runs.
  tradeRequest_ = std::make_shared<TradeRequestHelper>();
}

// No form is drawn here, because the captions differ: each subclass calls this first and then
// buildForm with its own texts.
void YRKCashBoxFundTradeController::loadUIData() { WTViewBaseController::loadUIData(); }

// Draws the orange band with product and broker, the amount field, the two quick-amount buttons
// and the submit button. It has to run before loadData, which writes into these labels and buttons
// without checking that they exist.
void YRKCashBoxFundTradeController::buildForm(const std::string& productCaption, const std::string& submitTitle) {
  const double w = ui::Screen::main().bounds().width();
  view()->setBackgroundColor(gfx::Color::fromRGB(240, 240, 240));
  band_ = std::make_shared<ui::View>(gfx::Rect{0, 0, w, 70});
  band_->setBackgroundColor(gfx::Color::fromRGB(247, 141, 59));
  const gfx::Font bold = gfx::Font::boldSystemFont(17);
  band_->addSubview(ctd::label({15, 8, 90, 24}, productCaption, bold, gfx::Color::white()));
  band_->addSubview(ctd::label({15, 38, 90, 24}, "委托券商：", bold, gfx::Color::white()));
  productNameVal_ = ctd::label({105, 8, w - 120, 24}, "", bold, gfx::Color::white());
  productNameVal_->setAdjustsFontSizeToFitWidth(true);
  productNameVal_->setIdentifier("CashBoxProduct");
  companyNameVal_ = ctd::label({105, 38, w - 120, 24}, "", bold, gfx::Color::white());
  companyNameVal_->setIdentifier("CashBoxBroker");
  band_->addSubview(productNameVal_);
  band_->addSubview(companyNameVal_);
  view()->addSubview(band_);

  view()->addSubview(ctd::label({15, 90, 100, 20}, "金额（元）", gfx::Font::systemFont(15), gfx::Color::fromRGB(85, 85, 85)));
  auto field = std::make_shared<InsetsTextField>(gfx::Rect{15, 115, w - 30, 40});
  field->setBackgroundColor(gfx::Color::white());
  field->layer()->setBorderWidth(1);
  field->layer()->setBorderColor(gfx::Color::fromRGB(200, 200, 200));
  field->setKeyboardType(ui::KeyboardType::DecimalPad);
  field->setClearButtonMode(ui::TextFieldViewMode::WhileEditing);
  field->setFont(gfx::Font::systemFont(16));
  field->setIdentifier("CashBoxAmount");
  amountVal_ = field;
  view()->addSubview(amountVal_);

  // The button handlers hold the page weakly. The page owns its view, the view its buttons and the
  // buttons their handlers, so a strong pointer here would form a ring that keeps the page alive
  // for good.
  std::weak_ptr<YRKCashBoxFundTradeController> weak = sharedAs<YRKCashBoxFundTradeController>();
  // The two buttons share the row with margins and a gap of 15. On a screen 320 wide each is (320
  // - 45) / 2 = 137.5 wide; the second starts at 30 + 137.5 = 167.5 and ends at 305, which leaves
  // 15 on the right.
  auto amountButton = [&](int64_t tag, const char* title, const char* picture, double x) {
    auto b = std::make_shared<ui::Button>(gfx::Rect{x, 170, (w - 45) / 2, 36});
    b->setTag(tag);
    b->setTitle(std::string(title));
    b->setTitleColor(gfx::Color::fromRGB(247, 141, 59));
    b->titleLabel()->setFont(gfx::Font::systemFont(15));
    const gfx::Image ground = YRKCashBox::image(picture);
    // Caps of half the picture's size keep its corners undistorted while the middle stretches to
    // the button. A picture that could not be loaded is passed on as it is, without asking for its
    // size.
    b->setBackgroundImage(ground ? ground.stretchableWithLeftCap(ground.size().width / 2, ground.size().height / 2) : ground);
    b->setIdentifier(tag == 0 ? "CashBoxAll" : "CashBoxHalf");
    // The tag is the amount choice handed to setAmount: 0 for the whole available sum, 1 for half.
    // The button identifiers above follow the same numbering.
    b->addTarget([weak, tag](ui::Control&, const ui::Event*) {
      if (auto p = weak.lock()) p->setAmount(tag);
    }, ui::ControlEvents::TouchUpInside);
    view()->addSubview(b);
    return b;
  };
  allBtn_ = amountButton(0, "全仓", "cashbox_allbtn.png", 15);
  halfBtn_ = amountButton(1, "半仓", "cashbox_halfbtn.png", 30 + (w - 45) / 2);

  submitBtn_ = std::make_shared<ui::Button>(gfx::Rect{15, 230, w - 30, 44});
  submitBtn_->setTitle(submitTitle);
  submitBtn_->setTitleColor(gfx::Color::white());
  submitBtn_->titleLabel()->setFont(gfx::Font::boldSystemFont(18));
  const gfx::Image ground = YRKCashBox::image("cashbox_confirmBtn.png");
  submitBtn_->setBackgroundImage(ground ? ground.stretchableWithLeftCap(ground.size().width / 2, ground.size().height / 2) : ground);
  submitBtn_->setIdentifier("CashBoxSubmit");
  submitBtn_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto p = weak.lock()) p->submit();
  }, ui::ControlEvents::TouchUpInside);
  view()->addSubview(submitBtn_);
  UIViewController_KeyboardButton::addCloseButtonForTextFields(*this, {amountVal_});
  namespace km = UIViewController_KeyboardManager;
  km::buildKeyboardManager(*this);
  km::setTouchOutsideDisappearKeyboard(*this, true);
  km::addTextFieldToManager(*this, amountVal_);
}

// Gathers the fields as they stand at the moment of sending. The amount is computed from the text
// field here and not when the alert was shown; the account, market and price are those of the last
// quote answer.
YRKCashBoxFundTradeController::Order YRKCashBoxFundTradeController::order() const {
  Order o;
  o.tradeType = tradeType_;
  o.direction = getBuySellType();
  o.amount = getTradeAmount();
  o.accountType = accountType_;
  o.shareholderAccount = shareholderAccount_;
  o.marketType = marketType_;
  o.fundCode = fundCode_;
  o.latestPrice = latestPrice_;
  return o;
}

// Chooses the request by the fund's trade type from the catalogue and returns nil when no order
// can be made: for a type outside 1 to 6, and for type 2 without a latest price. Callers have to
// test for nil before sending.
fnd::Value YRKCashBoxFundTradeController::orderRequest(const Order& o) {
  using I = YRKTradeDataInterface;
  switch (o.tradeType) {
    case 1:
      return I::makeRequestFundBuyOrSell(o.direction, o.accountType, o.shareholderAccount, o.marketType, o.fundCode, "",
                                         o.amount);
    case 2:
      // This order carries a price, taken from the quote, so without one there is nothing valid to
      // send.
      if (o.latestPrice.empty()) return fnd::Value();
      return I::makeRequestStockBuyOrSell(static_cast<int>(fnd::text::intValue(o.direction)), o.accountType,
                                          o.shareholderAccount, o.marketType, o.fundCode, o.latestPrice, "1", o.amount,
                                          "", "");
    case 3:
      return I::makeRequestTFFundBuyOrSell(o.direction, o.accountType, o.shareholderAccount, o.fundCode, o.amount, "1");
    case 4:
    case 5:
    case 6: {
      // Types 4, 5 and 6 share one request and differ only in this code, which does not follow
      // their order: 4 gives "1", 5 gives "4" and 6 gives "3".
      const char* kind = o.tradeType == 4 ? "1" : o.tradeType == 5 ? "4" : "3";
      return I::makeRequestETFBuyOrSell(kind, o.fundCode, o.direction, o.accountType, o.shareholderAccount, o.amount);
    }
    default:
      return fnd::Value();
  }
}

// Asks for the quote of fundCode_ and takes from it what the order needs besides the amount:
// account type, market, latest price and, through the account type, the shareholder account.
// fundCode_ has to be set first. A failed request changes nothing, so submit goes on refusing
// while the shareholder account is empty.
void YRKCashBoxFundTradeController::requestMarket() {
  std::weak_ptr<YRKCashBoxFundTradeController> weak = sharedAs<YRKCashBoxFundTradeController>();
  tradeRequest_->sendAnswering(
      *this, YRKTradeDataInterface::makeRequestStockPrice(fundCode_), TradeProgress::HiddenOnAnswer, [] {},
      [weak](const fnd::Value& reply) {
        auto p = weak.lock();
        auto quote = reply.objectAs<TRDPackageData11102>();
        // A reply that is not a quote object is dropped whole, so the fields never mix values from
        // two answers.
        if (!p || !quote) return;
        p->accountType_ = quote->accountType.value_or("");
        p->marketType_ = quote->exchangeCode.value_or("");
        p->latestPrice_ = quote->latestPrice.value_or("");
        // Cleared before the lookup, so that when no shareholder matches the new account type, the
        // account found for an earlier fund is not left in place and used for this one.
        p->shareholderAccount_.clear();
        if (auto holder = WTDataHelper::getShareholderByIndex(WTDataHelper::getMatchedRowByAccountType(p->accountType_)))
          p->shareholderAccount_ = holder->shareholderAccount;
        p->quoteAnswered_ = true;
      },
      [](const std::string&) {});
}

// Sends the order the user has confirmed. A nil request ends here without a message, which is why
// submit tests for the missing price beforehand and tells the user.
void YRKCashBoxFundTradeController::doSubmitFundTrade() {
  const fnd::Value request = orderRequest(order());
  if (request.isNil()) return;
  std::weak_ptr<YRKCashBoxFundTradeController> weak = sharedAs<YRKCashBoxFundTradeController>();
  // One order, sent once: nothing here sends it again. An answer lost with the connection or
  // the time-out does not say whether the broker took the order, so the notice says so rather
  // than reading as a refusal.
  tradeRequest_->send(
      *this, request, TradeProgress::Shown,
      [weak](const fnd::Value&) {
        if (auto p = weak.lock()) p->processTradeSuccess();
      },
      [weak](const std::string& text) {
        auto p = weak.lock();
        if (!p) return;
        // The page is popped before the notice is shown. The strong pointer p keeps the page alive
        // until the block ends, so showMessage can still be called on it after the pop.
        p->closePage(false);
        p->showMessage(YRKCashBox::failureNotice(text));
      });
}

// Direction "0" is a purchase: the page stays open, since the gift step that follows still needs
// it. Any other direction closes the page and then shows the success text.
void YRKCashBoxFundTradeController::processTradeSuccess() {
  if (getBuySellType() == "0") return processBuyFundSuccess();
  closePage(false);
  showMessage(YRKCashBox::kSuccessText);
}

// Pops only while this page is on top. An answer that arrives after the user has moved on must not
// close whichever page is showing by then.
void YRKCashBoxFundTradeController::closePage(bool animated) {
  auto nav = navigationController();
  if (nav && nav->topViewController().get() == this) nav->popViewController(animated);
}

// Shows a plain notice, or nothing for an empty text. No delegate is set, so pressing its button
// does not reach clickAlertView and cannot be taken for a confirmation.
void YRKCashBoxFundTradeController::showMessage(const std::string& text) {
  if (text.empty()) return;
  YRKCashBoxAlertView::create("提示信息", text, {"确定"})->show();
}

// ---- YRKCashBoxBuyFundController ----

void YRKCashBoxBuyFundController::initExtendedData() {
  YRKCashBoxFundTradeController::initExtendedData();
  setTitle(kTitle);
}

void YRKCashBoxBuyFundController::loadUIData() {
  YRKCashBoxFundTradeController::loadUIData();
  buildForm("申购产品：", "一键申购");
  // The form is already drawn at this point; without the right it stays unfilled behind the alert,
  // and no balance or quote is requested.
  if (judgeIsHasRight()) {
    loadData();
    return;
  }
  auto alert = YRKCashBoxAlertView::create(
      "提示信息", fnd::format("%@暂未开通权限，您可尝试其他券商。", YRKCashBox::currentBrokerName()), {"了解详情"});
  alert->setTag(kNoRightTag);
  alert->setDelegate(sharedAs<YRKCashBoxBuyFundController>());
  alert->show();
}

// The right is read from the catalogue alone: the current broker has it when the catalogue gives a
// current fund for it. A missing catalogue entry and a broker without the service therefore look
// the same here.
bool YRKCashBoxBuyFundController::judgeIsHasRight() {
  return YRKCashBoxCatalogue::read().currentFund(YRKCashBox::currentBrokerName()) != nullptr;
}

// Fills in broker, fund and unit from the catalogue, then asks for the capital and, once that has
// answered, for the quote. Nothing happens when the user is not logged in to trading.
void YRKCashBoxBuyFundController::loadData() {
  if (!ctd::loggedIn()) return;
  const std::string broker = YRKCashBox::currentBrokerName();
  if (!broker.empty()) {
    companyNameVal_->setText(broker);
    const YRKCashBoxCatalogue catalogue = YRKCashBoxCatalogue::read();
    if (auto fund = catalogue.currentFund(broker)) {
      fundCode_ = fund->fundCode;
      tradeType_ = fund->tradeType;
      buyUnit_ = fund->buyUnit;
      if (auto named = catalogue.fund(fundCode_)) productNameVal_->setText(fnd::format("%@(%@)", named->fundName, fundCode_));
    }
  }
  std::weak_ptr<YRKCashBoxBuyFundController> weak = sharedAs<YRKCashBoxBuyFundController>();
  tradeRequest_->requestRows(
      *this, YRKTradeDataInterface::makeRequestCommonCapital("0"), TradeProgress::Shown,
      [weak](const TradeRows& rows) {
        auto p = weak.lock();
        if (!p || rows.records.count() == 0) return;
        // Takes the first record whose "1415" reads "1" and falls back to the first record of the
        // list. The list is known to be non-empty here, so front() has something to return.
        fnd::Value chosen;
        for (const fnd::Value& r : rows.records.items())
          if (r.isDictionary() && WTDataHelper::recordText(r["1415"]) == "1") {
            chosen = r;
            break;
          }
        if (chosen.isNil()) chosen = rows.records.items().front();
        const int64_t whole = fnd::text::intValue(WTDataHelper::recordText(chosen["1078"]));
        // Rounds down to whole hundreds, and the half likewise: 1530 gives 1500 for the whole and
        // 1500 / 200 * 100 = 700 for the half, not 750, because the integer division drops the
        // remainder. setAmount repeats the same sum, so the button's caption and the amount it
        // fills in agree; change both together.
        p->availableFund_ = static_cast<int32_t>(whole / 100 * 100);
        p->amountVal_->setText(fnd::format("%d", p->availableFund_));
        p->allBtn_->setTitle(fnd::format("全仓 %d", p->availableFund_));
        p->halfBtn_->setTitle(fnd::format("半仓 %d", p->availableFund_ / 200 * 100));
        // Asked only now, so the capital request and the quote follow one another. Without a fund
        // code there is nothing to quote.
        if (!p->fundCode_.empty()) p->requestMarket();
      },
      [](const std::string&) {});
}

void YRKCashBoxBuyFundController::setAmount(int64_t tag) {
  amountVal_->setText(fnd::format("%d", tag == 1 ? availableFund_ / 200 * 100 : availableFund_));
}

// The order carries the typed number times the fund's unit, with two decimals: 1000 typed with a
// unit of 0.5 gives "500.00". The alert in submit shows the number as typed.
std::string YRKCashBoxBuyFundController::getTradeAmount() const {
  return fnd::format("%0.2f", ctd::typed(amountVal_) * buyUnit_);
}

// Checks that an order can be made and then asks for confirmation; nothing is sent from here. An
// empty shareholder account means either that none matched or that the quote has not answered yet.
void YRKCashBoxBuyFundController::submit() {
  amountVal_->resignFirstResponder();
  if (amountVal_->text().empty()) return showMessage("请输入金额");
  if (shareholderAccount_.empty()) return showMessage("没有匹配的股东账号");
  // An exchange-traded fund is bought at its latest price: until the quote gave one the order
  // could not be sent, so nothing is confirmed.
  if (tradeType_ == 2 && latestPrice_.empty()) return showMessage("请稍候，正在获取行情");
  auto alert = YRKCashBoxAlertView::create(
      "申购", fnd::format("申购产品：%@\n金额：%@\n确定交易吗？", productNameVal_->text(), amountVal_->text()),
      {"取消", "确定"});
  alert->setTag(kConfirmTag);
  alert->setDelegate(sharedAs<YRKCashBoxBuyFundController>());
  alert->show();
}

// Three alerts report to this page and are told apart by their tags. Only the confirming one has
// two buttons, so only there does the index matter: 0 is "取消" and 1 is "确定".
void YRKCashBoxBuyFundController::clickAlertView(YRKCashBoxAlertView& alert, int64_t index) {
  if (alert.tag() == kConfirmTag) {
    if (index != 1) return;
    doSubmitFundTrade();
    // Runs as soon as the order has been handed over and does not wait for its answer, so it
    // covers confirmed orders and not only successful ones.
    YRKCommonRequestModule::sharedInstance().addOperationItemCode(1168, "");
  } else if (alert.tag() == kSuccessTag) {
    startGift();
  } else if (alert.tag() == kNoRightTag) {
    // Popped first, without animation, so the broker list takes this page's place instead of lying
    // on top of it. The navigation controller then comes from the project context, as a popped
    // page no longer has its own.
    closePage(false);
    auto list = WTMenuBases::page("YRKCashBoxQSListController");
    if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler(); nav && list)
      nav->pushViewController(list, true);
  }
}

// Pressing the button leads through kSuccessTag to startGift, so the gift is not asked for until
// the user has dismissed this notice.
void YRKCashBoxBuyFundController::processBuyFundSuccess() {
  auto alert = YRKCashBoxAlertView::create("提示信息", YRKCashBox::kSuccessText, {"确定"});
  alert->setTag(kSuccessTag);
  alert->setDelegate(sharedAs<YRKCashBoxBuyFundController>());
  alert->show();
}

namespace cash_box_trade_detail {
// The gift is tied to the first shareholder in the list, whatever account the order itself used.
// The result is empty when there is none.
std::string firstShareholder() {
  auto holder = WTDataHelper::getShareholderByIndex(0);
  return holder ? holder->shareholderAccount : std::string();
}
}  // namespace cash_box_trade_detail

// Asks for the gift once per remembered account. If the stored account equals the first
// shareholder, the page just closes; otherwise a round starts, with one request now and one more
// if no answer has come by kGiftTimeOut.
void YRKCashBoxBuyFundController::startGift() {
  const std::string account = ctd::firstShareholder();
  const fnd::Value given = ctd::defaults().objectForKey(YRKCashBox::kGiveCoinAccountKey);
  if (!given.isNil() && given.stringValue() == account) return closePage(true);
  UIViewController_HUD::showHudWithAnimation(*this, true);
  giftAnswered_ = false;
  // The time-out block keeps this number. A block left over from an earlier round finds a
  // different giftRound_ and does nothing, so it cannot trigger a second request in a later round.
  const uint64_t round = ++giftRound_;
  giveCoin();
  std::weak_ptr<YRKCashBoxBuyFundController> weak = sharedAs<YRKCashBoxBuyFundController>();
  fnd::dispatchAfter(kGiftTimeOut, fnd::DispatchQueue::mainQueue(), [weak, round] {
    auto p = weak.lock();
    if (p && p->giftRound_ == round && !p->giftAnswered_) p->processTimeOut();
  });
}

void YRKCashBoxBuyFundController::giveCoin() {
  ++giftRequests_;
  std::weak_ptr<YRKCashBoxBuyFundController> weak = sharedAs<YRKCashBoxBuyFundController>();
  // Both requests of a round deliver to takeGiftAnswer, which sorts out the duplicate. Of the
  // error only the fact that there was one is passed on.
  YRKAccountDataModule::sharedInstance().doGiveCoin(
      getTradeAmount(), ctd::firstShareholder(), [weak](const fnd::Value& reply, const DLErrorPtr& error) {
        // The module answers on the message centre's queue: the page takes it on the main thread.
        fnd::DispatchQueue::mainQueue().async([weak, reply, failed = error != nullptr] {
          if (auto p = weak.lock()) p->takeGiftAnswer(reply, failed);
        });
      });
}

void YRKCashBoxBuyFundController::processTimeOut() {
  // Asked a second time, never a third: no further time-out is set.
  if (!giftAnswered_) giveCoin();
}

void YRKCashBoxBuyFundController::takeGiftAnswer(const fnd::Value& reply, bool failed) {
  // The first answer ends the round; a late second one for the same subscription is not shown
  // again (one gift notice per subscription).
  if (giftAnswered_) return;
  giftAnswered_ = true;
  if (failed) return;
  auto gift = reply.objectAs<MRDCommonInterface3007Subtype161>();
  UIViewController_HUD::hideHudDefault(*this);
  // An answer of another kind closes the page without a notice and without remembering the
  // account.
  if (!gift) return closePage(true);
  std::string text;
  // Status 0 is a new gift and shows the quantity with two decimals, so "5" reads 5.00; status 2
  // means it was claimed before. Both go on to store the account. Any other status closes the page
  // without storing it, so a later purchase asks again.
  if (gift->status() == 0)
    text = fnd::format("恭喜您获赠%0.2f澄光币", fnd::text::doubleValue(gift->coinQuantity()));
  else if (gift->status() == 2)
    text = "您已经领过澄光币";
  else
    return closePage(true);
  const std::string account = ctd::firstShareholder();
  if (!account.empty()) {
    // Only one account is remembered: storing this one replaces the previous, and startGift
    // compares against just this value.
    ctd::defaults().setString(account, YRKCashBox::kGiveCoinAccountKey);
    ctd::defaults().synchronize();
  }
  showMessage(text);
  closePage(true);
}

// ---- YRKCashBoxSellFundController ----

void YRKCashBoxSellFundController::initExtendedData() {
  YRKCashBoxFundTradeController::initExtendedData();
  setTitle(kTitle);
}

void YRKCashBoxSellFundController::loadUIData() {
  YRKCashBoxFundTradeController::loadUIData();
  buildForm("赎回产品：", "一键赎回");
  const double w = ui::Screen::main().bounds().width();
  const double h = ui::Screen::main().bounds().height();
  // The product line is a box with a down arrow: a tap opens the fund picker.
  auto box = std::make_shared<ui::View>(gfx::Rect{103, 8, w - 118, 26});
  box->setBackgroundColor(gfx::Color::white());
  box->layer()->setCornerRadius(3);
  // Taken out and added again so that the label lies above the white box; left where buildForm put
  // it, the box would cover it.
  productNameVal_->removeFromSuperview();
  band_->addSubview(box);
  band_->addSubview(productNameVal_);
  // On a screen 320 wide the box spans 103 to 305, the text 108 to 280 and the arrow 282 to 296,
  // so a long fund name does not run under the arrow.
  productNameVal_->setFrame({108, 8, w - 148, 26});
  productNameVal_->setTextColor(gfx::Color::fromRGB(62, 62, 62));
  auto arrow = std::make_shared<ui::ImageView>(gfx::Rect{w - 38, 14, 14, 14});
  arrow->setImage(YRKCashBox::image("cashbox_downArrow.png"));
  band_->addSubview(arrow);
  auto chooser = std::make_shared<ui::Button>(box->frame());
  chooser->setIdentifier("CashBoxChooseFund");
  std::weak_ptr<YRKCashBoxSellFundController> weak = sharedAs<YRKCashBoxSellFundController>();
  chooser->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto p = weak.lock()) p->selectFund();
  }, ui::ControlEvents::TouchUpInside);
  // Added last, so this button without a title lies over the box, label and arrow and receives a
  // tap on any of them.
  band_->addSubview(chooser);

  // Starts hidden and just below the screen; selectFund recognises a picker that is not yet raised
  // by this position.
  commonPicker_ = std::make_shared<CustomCommonPicker>(gfx::Rect{0, h, w, 280});
  commonPicker_->setHidden(true);
  commonPicker_->setDelegate(sharedAs<YRKCashBoxSellFundController>());
  view()->addSubview(commonPicker_);
  loadData();
}

// Keeps the positions whose fund the broker offers in the catalogue, in the order of the records,
// and turns each into a dictionary for setSellFundData and the picker. A broker unknown to the
// catalogue gives an empty array, as do records that match none of its funds.
fnd::Value YRKCashBoxSellFundController::sellablePositions(const fnd::Value& records, const std::string& brokerName) {
  const YRKCashBoxCatalogue catalogue = YRKCashBoxCatalogue::read();
  auto broker = catalogue.broker(brokerName);
  fnd::Value out = fnd::Value::array();
  for (const fnd::Value& r : records.items()) {
    if (!broker || !r.isDictionary()) continue;
    const std::string code = WTDataHelper::recordText(r["1036"]);
    std::shared_ptr<YRKCashBoxQSFundEntity> offered;
    for (const auto& f : broker->fundsInfo)
      if (f && f->fundCode == code) {
        offered = f;
        break;
      }
    if (!offered) continue;
    auto fund = catalogue.fund(code);
    double amount = static_cast<float>(fnd::text::doubleValue(WTDataHelper::recordText(r["1061"])));
    // For the broker named here the record's figure is used as it stands; for the others it is
    // multiplied by the net asset value, so 1000 at 1.25 becomes 1250. A fund missing from the
    // catalogue's fund list then has no value to multiply by and counts as 0.
    if (brokerName != kGuotaiJunan)
      amount *= fund ? static_cast<float>(fnd::text::doubleValue(fund->netAssetValue)) : 0.0;
    fnd::Value position = fnd::Value::dictionary({{"FundCode", offered->fundCode},
                                                  {"SellUnit", double(offered->sellUnit)},
                                                  {"AvailableSellFund", amount},
                                                  {"TradeType", int64_t(offered->tradeType)}});
    if (fund) position.set("FundName", fund->fundName);
    out.append(position);
  }
  return out;
}

void YRKCashBoxSellFundController::loadData() {
  if (!ctd::loggedIn()) return;
  const std::string broker = YRKCashBox::currentBrokerName();
  if (!broker.empty()) companyNameVal_->setText(broker);
  std::weak_ptr<YRKCashBoxSellFundController> weak = sharedAs<YRKCashBoxSellFundController>();
  // One display from the positions to the first fund's quote, which hides it; a failed list
  // leaves it to the display's own time-out and its failure text.
  UIViewController_HUD::showHudWithAnimation(*this, true);
  tradeRequest_->requestRows(
      *this, YRKTradeDataInterface::makeRequestHoldPositionList("", "", 0, 500), TradeProgress::None,
      [weak](const TradeRows& rows) {
        auto p = weak.lock();
        if (!p) return;
        p->holdPositionData_ = sellablePositions(rows.records, YRKCashBox::currentBrokerName());
        // The first position becomes the selected fund. With no positions no quote will follow, so
        // the progress display has to be hidden here.
        if (p->holdPositionData_.count() > 0) p->setSellFundData(0);
        else UIViewController_HUD::hideHudDefault(*p);
      },
      [](const std::string&) {});
}

// Makes one position the fund being redeemed: code, unit, trade type, available sum and captions,
// then a new quote for it. An index outside the list, including any index into an empty list,
// changes nothing. Unlike on the purchase page, the sum is not rounded to hundreds.
void YRKCashBoxSellFundController::setSellFundData(int64_t index) {
  if (index < 0 || index >= static_cast<int64_t>(holdPositionData_.count())) return;
  const fnd::Value& position = holdPositionData_.at(static_cast<size_t>(index));
  fundCode_ = position.stringFor("FundCode");
  productNameVal_->setText(fnd::format("%@(%@)", position.stringFor("FundName"), fundCode_));
  sellUnit_ = position["SellUnit"].doubleValue();
  tradeType_ = static_cast<int32_t>(position["TradeType"].intValue());
  availableFund_ = position["AvailableSellFund"].doubleValue();
  amountVal_->setText(YRKCashBox::formatDataDigit(availableFund_));
  allBtn_->setTitle(fnd::format("全仓 %@", YRKCashBox::formatDataDigit(availableFund_)));
  halfBtn_->setTitle(fnd::format("半仓 %@", YRKCashBox::formatDataDigit(availableFund_ / 2)));
  if (!fundCode_.empty()) {
    quoteAnswered_ = false;
    // The quote only hides the display on its answer; here the page shows it for the wait.
    UIViewController_HUD::showHudWithAnimation(*this, true);
    requestMarket();
  }
}

// Fills the picker on first use, selects the current fund and slides the picker up. The names go
// in with the order of holdPositionData_, so a row number is also an index into that list, as
// setSellFundData expects.
void YRKCashBoxSellFundController::selectFund() {
  if (holdPositionData_.count() == 0) return;
  if (!pickerFilled_) {
    std::vector<std::string> names;
    for (const fnd::Value& p : holdPositionData_.items()) names.push_back(p.stringFor("FundName"));
    commonPicker_->setPickViewData(std::move(names));
    pickerFilled_ = true;
  }
  commonPicker_->reloadData();
  for (size_t i = 0; i < holdPositionData_.count(); ++i)
    if (holdPositionData_.at(i).stringFor("FundCode") == fundCode_) commonPicker_->setSelectedItem(static_cast<int32_t>(i));
  commonPicker_->setHidden(false);
  const double h = ui::Screen::main().bounds().height();
  gfx::Rect frame = commonPicker_->frame();
  // A picker already above the screen's lower edge has been raised before and needs no second
  // animation.
  if (frame.y() < h) return;
  frame.origin.y = view()->bounds().height() - frame.height();
  // The animation block holds its own reference to the picker, so it does not depend on the page.
  auto picker = commonPicker_;
  ui::View::animate(0.5, [picker, frame] { picker->setFrame(frame); });
}

void YRKCashBoxSellFundController::setAmount(int64_t tag) {
  amountVal_->setText(YRKCashBox::formatDataDigit(tag == 1 ? availableFund_ / 2 : availableFund_));
}

std::string YRKCashBoxSellFundController::getTradeAmount() const {
  return fnd::format("%0.2f", ctd::typed(amountVal_) * sellUnit_);
}

// The missing fund is tested first: with no position there is no quote either, and the message
// about the shareholder account would mislead.
void YRKCashBoxSellFundController::submit() {
  amountVal_->resignFirstResponder();
  if (fundCode_.empty()) return showMessage("您没有可赎回的基金");
  if (shareholderAccount_.empty()) return showMessage("没有匹配的股东账号");
  if (amountVal_->text().empty()) return showMessage("请输入金额");
  if (tradeType_ == 2 && latestPrice_.empty()) return showMessage("请稍候，正在获取行情");
  auto alert = YRKCashBoxAlertView::create(
      "赎回", fnd::format("赎回产品：%@\n金额：%@\n确定交易吗？", productNameVal_->text(), amountVal_->text()),
      {"取消", "确定"});
  // No tag is needed, as this is the only alert of the page with a delegate; clickAlertView can
  // rely on the index alone.
  alert->setDelegate(sharedAs<YRKCashBoxSellFundController>());
  alert->show();
}

void YRKCashBoxSellFundController::clickAlertView(YRKCashBoxAlertView&, int64_t index) {
  if (index != 1) return;
  doSubmitFundTrade();
  YRKCommonRequestModule::sharedInstance().addOperationItemCode(1169, "");
}

// ---- YRKCashBoxQSListController ----

void YRKCashBoxQSListController::initExtendedData() {
  WTViewBaseController::initExtendedData();
  setTitle(kTitle);
  // The names are read once here, and the table works from this copy, so row count and cell texts
  // stay consistent with each other.
  qslist_ = YRKCashBoxCatalogue::read().openBrokerNames();
}

void YRKCashBoxQSListController::loadUIData() {
  WTViewBaseController::loadUIData();
  const double w = ui::Screen::main().bounds().width();
  // Height left below the navigation bar and status bar. With 568 and a status bar of 20 that is
  // 504: the table runs from 50 to 424 and the button from 444 to 484.
  const double h = ui::Screen::main().bounds().height() - 44 - WTMenuBases::statusBarHeight();
  const gfx::Color grey = gfx::Color::fromRGB(240, 240, 240);
  view()->setBackgroundColor(grey);
  auto tip = std::make_shared<ui::Label>(gfx::Rect{10, 0, w - 20, 48});
  tip->setText(kTip);
  tip->setNumberOfLines(3);
  tip->setFont(gfx::Font::boldSystemFont(12));
  tip->setTextColor(gfx::Color::fromRGB(150, 150, 150));
  view()->addSubview(tip);
  auto line = std::make_shared<ui::View>(gfx::Rect{0, 49, w, 0.5});
  line->setBackgroundColor(gfx::Color::fromRGB(210, 210, 210));
  view()->addSubview(line);
  qsTableView_ = std::make_shared<ui::TableView>(gfx::Rect{0, 50, w, h - 130});
  qsTableView_->setBackgroundColor(grey);
  qsTableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  qsTableView_->setSeparatorInset({0, 0, 0, 0});
  qsTableView_->setTableFooterView(std::make_shared<ui::View>(gfx::Rect{0, 0, w, 0}));
  qsTableView_->registerCellClass("Cell", [] { return std::make_shared<YRKCashBoxQSListCell>(ui::TableViewCellStyle::Default, "Cell"); });
  auto self = sharedAs<YRKCashBoxQSListController>();
  qsTableView_->setDataSource(self);
  qsTableView_->setTableDelegate(self);
  qsTableView_->setIdentifier("CashBoxBrokers");
  view()->addSubview(qsTableView_);
  auto change = std::make_shared<ui::Button>(gfx::Rect{(w - 260) / 2, h - 60, 260, 40});
  change->setTitle(std::string("更换券商"));
  change->setTitleColor(gfx::Color::white());
  change->titleLabel()->setFont(gfx::Font::boldSystemFont(18));
  const gfx::Image ground = YRKCashBox::image("cashbox_confirmBtn.png");
  change->setBackgroundImage(ground ? ground.stretchableWithLeftCap(ground.size().width / 2, ground.size().height / 2) : ground);
  change->setIdentifier("CashBoxChangeBroker");
  std::weak_ptr<YRKCashBoxQSListController> weak = self;
  change->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto p = weak.lock()) p->changeQS();
  }, ui::ControlEvents::TouchUpInside);
  view()->addSubview(change);
}

// Two brokers share a row, rounded up: 5 names give 3 rows, and an empty list gives none.
int64_t YRKCashBoxQSListController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>((qslist_.size() + 1) / 2);
}

ui::TableViewCellPtr YRKCashBoxQSListController::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  auto cell = std::dynamic_pointer_cast<YRKCashBoxQSListCell>(table.dequeueReusableCellWithIdentifierForIndexPath("Cell", ip));
  if (!cell) return std::make_shared<ui::TableViewCell>();
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  cell->setBackgroundColor(gfx::Color::fromRGB(240, 240, 240));
  // Row 2 starts at name 4. With 5 names its right half has no entry and is passed as "".
  const size_t first = static_cast<size_t>(ip.row) * 2;
  cell->setCellValue(first < qslist_.size() ? qslist_[first] : "", first + 1 < qslist_.size() ? qslist_[first + 1] : "");
  return cell;
}

// ---- YRKCashBoxQSListCell ----

YRKCashBoxQSListCell::YRKCashBoxQSListCell(ui::TableViewCellStyle style, const std::string& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
  // The labels get no frame here, because the row's size is not known until layoutSubviews.
  auto make = [&](gfx::TextAlignment alignment, const char* id) {
    auto l = std::make_shared<ui::Label>(gfx::Rect{});
    l->setFont(gfx::Font::systemFont(16));
    l->setTextColor(gfx::Color::fromRGB(62, 62, 62));
    l->setBackgroundColor(gfx::Color::clear());
    l->setTextAlignment(alignment);
    l->setIdentifier(id);
    contentView()->addSubview(l);
    return l;
  };
  left_ = make(gfx::TextAlignment::Left, "CashBoxBrokerLeft");
  right_ = make(gfx::TextAlignment::Right, "CashBoxBrokerRight");
}

// Both texts are set every time, an empty one included, so a reused cell does not keep a name from
// its earlier row.
void YRKCashBoxQSListCell::setCellValue(const std::string& name1, const std::string& name2) {
  left_->setText(name1);
  right_->setText(name2);
}

void YRKCashBoxQSListCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  // Laid out from the row's own width, so that the right name keeps its margin on any screen.
  const gfx::Rect whole = bounds();
  const double half = whole.width() / 2;
  // In a row 320 wide the left name spans 40 to 160 and the right one 160 to 280. The lower limit
  // of 0 prevents a negative width in a row narrower than 80.
  left_->setFrame({40, 0, std::max(0.0, half - 40), whole.height()});
  right_->setFrame({half, 0, std::max(0.0, half - 40), whole.height()});
}

// Logs out of trading and of account analysis, then returns to the root of the trade pages and
// selects the tab at index 3. The pop can remove this page from its stack; the button's handler
// holds a strong pointer during the call, and the lines after the pop use no member of the page.
void YRKCashBoxQSListController::changeQS() {
  ctd::data().yrkTradeDataManagement().loginOutTrade();
  // When the object is the derived manager, its own log-out is called; otherwise the general one
  // is used.
  if (auto* analysis = dynamic_cast<WTAccountAnalysisDataManagement*>(&ctd::data().yrkWTAccountAnalysisDataManagement()))
    analysis->loginOutTradeAccountAnalysis();
  else
    ctd::data().yrkWTAccountAnalysisDataManagement().loginOutTrade();
  auto& context = YRKProjectContext::sharedInstance();
  if (auto root = context.tradeRootViewController())
    if (auto nav = root->navigationController()) nav->popToRootViewController(false);
  if (auto shell = context.shell()) shell->switchTabBarViewCtrlWithIndex(3);
  ctd::data().setQVLoginSelected(0);
  ctd::data().setQVisFirst(false);
}

// Makes the pages available by class name, which is how clickAlertView obtains the broker list.
// The second argument names the parent class, so it has to change along with a page's base.
void registerCashBoxPages(fnd::ClassRegistry& registry) {
  registerPageClass<YRKCashBoxHomeController, WTViewBaseController>(registry);
  registerPageClass<YRKCashBoxQSListController, WTViewBaseController>(registry);
  registerPageClass<YRKCashBoxFundTradeController, WTViewBaseController>(registry);
  registerPageClass<YRKCashBoxBuyFundController, YRKCashBoxFundTradeController>(registry);
  registerPageClass<YRKCashBoxSellFundController, YRKCashBoxFundTradeController>(registry);
}

}  // namespace yrk
