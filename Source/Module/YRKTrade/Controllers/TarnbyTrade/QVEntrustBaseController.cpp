#include "QVEntrustBaseController.h"

#include <cstdlib>

#include "CMLogMessage.h"
#include "DLDataManagement.h"
#include "Foundation/Text.h"
#include "MRDPackageData2939.h"
#include "MRDPackageData2940.h"
#include "TradeArtwork.h"
#include "TradeMarginModel.h"
#include "UIKit/Screen.h"
#include "UIViewController+HUD.h"
#include "UIViewController+KeyboardButton.h"
#include "WTDataHelper.h"
#include "WTUIUtil.h"
#include "YRKMarketDataInterface+Quote.h"

namespace yrk {

namespace qv_entrust_base {

constexpr gfx::Color kGreen = gfx::Color::fromRGB(62, 163, 81);
constexpr gfx::Color kRed = gfx::Color::fromRGB(233, 48, 48);
constexpr gfx::Color kValueColor = gfx::Color::fromRGB(84, 79, 86);

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, const std::string& text, double size, gfx::Color color,
                                 gfx::TextAlignment alignment = gfx::TextAlignment::Left) {
  return ui::makeLabel(frame, gfx::Font::systemFont(size), color, text, alignment);
}

void border(ui::View& view, gfx::Color color) {
  view.layer()->setBorderWidth(1);
  view.layer()->setBorderColor(color);
}

int32_t digitsOfUnit(int32_t unit) { return unit < 0 ? 0 : unit > 8 ? 8 : unit; }

}  // namespace qv_entrust_base

namespace qeb = qv_entrust_base;
namespace HUD = UIViewController_HUD;

QVEntrustBaseController::Channel QVEntrustBaseController::channel() {
  switch (DLDataManagement::sharedDLDataManagement().YunLoginType()) {
    case 1: return Channel::Platform;
    case 2: return Channel::Gateway;
    default: return Channel::Socket;
  }
}

std::string QVEntrustBaseController::prefixWithExchangeCode(const std::string& accountType) {
  return TradeMargin::marketPrefix(accountType);
}

std::string QVEntrustBaseController::marketPrefix() const {
  return channel() == Channel::Platform ? getExchange(HSYStockCode_) : prefixWithExchangeCode(accountType_);
}

void QVEntrustBaseController::init() {
  if (isInitialised()) return;
  WTQuickJumpViewController::init();
  entrustModel_ = std::make_shared<TradeEntrustModel>();
  socketHelper_ = YRKDataRequest::create<YRKSocketDataRequest>();
  observeTextChanges();
}

void QVEntrustBaseController::applyJumpArguments(const fnd::Value& arguments) {
  if (arguments.hasKey(fnd::Value("busSellType"))) busSellType_ = static_cast<int32_t>(arguments["busSellType"].intValue());
  if (arguments.hasKey(fnd::Value("stockCode"))) stockCode_ = arguments.stringFor("stockCode");
}

void QVEntrustBaseController::loadUIData() {
  WTQuickJumpViewController::loadUIData();
  const double W = ui::Screen::main().bounds().width();
  const double a = W - 140;
  const double f = a / 2 + 10;
  const bool buy = isBuySide();
  const gfx::Color side = buy ? kBuyBorder : kSellBorder;
  auto self = sharedAs<QVEntrustBaseController>();
  std::weak_ptr<QVEntrustBaseController> weak = self;
  auto root = view();
  root->setBackgroundColor(gfx::Color::white());

  accountField_ = ComboxView::create({10, 40, a, 30});
  accountField_->setIdentifier("QVAccount");
  accountField_->setListData(WTDataHelper::getShareHolderAccountList());
  accountField_->setBorderColor(side);

  codeField_ = WTUIUtil::createTextFieldKeyboardType({10, 80, a, 30}, ui::KeyboardType::Default);
  codeField_->setPlaceholder("股票代码");
  codeField_->setIdentifier("QVCode");
  codeField_->setDelegate(self);
  qeb::border(*codeField_, side);
  root->addSubview(codeField_);
  nameField_ = qeb::label({a / 2 - 20, 80, a / 2 + 20, 30}, "", 14, WTUIUtil::kFieldTextColor, gfx::TextAlignment::Right);
  nameField_->setIdentifier("QVName");
  root->addSubview(nameField_);

  priceField_ = buy ? std::static_pointer_cast<UpdownTextField>(PriceUpdownTextField::create<PriceUpdownTextField>({10, 120, a, 30}))
                    : std::static_pointer_cast<UpdownTextField>(
                          PriceSellUpdownTextField::create<PriceSellUpdownTextField>({10, 120, a, 30}));
  priceField_->setIncrement(0.01f);
  priceField_->setDigit(2);
  priceField_->setUpdownDelegate(self);
  priceField_->setDelegate(self);
  priceField_->setIdentifier("QVPrice");
  qeb::border(*priceField_, side);
  root->addSubview(priceField_);

  // The limits: each pair under a transparent button that takes its value as the price.
  auto limit = [&](double x, const char* title, gfx::Color color, int64_t tag, std::shared_ptr<ui::Label>& caption,
                   std::shared_ptr<ui::Label>& value, std::shared_ptr<ui::Button>& button) {
    caption = qeb::label({x, 159, 40, 25}, title, 13, WTUIUtil::kFieldTextColor);
    root->addSubview(caption);
    value = qeb::label({x + 40, 159, 50, 25}, kNoLimit, 13, color);
    value->setAdjustsFontSizeToFitWidth(true);
    root->addSubview(value);
    button = ui::Button::buttonWithType(ui::ButtonType::Custom);
    button->setFrame({x, 161, 85, 20});
    button->setTag(tag);
    button->setBackgroundImage(gfx::Image::solidColor(qeb::kRed.withAlpha(0.1), {1, 1}), ui::ControlState::Highlighted);
    button->addTarget([weak](ui::Control& c, const ui::Event*) {
      if (auto page = weak.lock()) page->priceClick(static_cast<const ui::Button&>(c));
    }, ui::ControlEvents::TouchUpInside);
    root->addSubview(button);
  };
  limit(10, "跌停:", qeb::kGreen, 0, downLimitTitle_, downLimitLabel_, downLimitButton_);
  limit(f, "涨停:", qeb::kRed, 1, upLimitTitle_, upLimitLabel_, upLimitButton_);
  downLimitButton_->setIdentifier("QVLimitDown");
  upLimitButton_->setIdentifier("QVLimitUp");

  amountField_ = WTUIUtil::createTextFieldKeyboardType({10, 190, a, 30}, ui::KeyboardType::NumberPad);
  amountField_->setIdentifier("QVAmount");
  amountField_->setDelegate(self);
  qeb::border(*amountField_, side);
  keyPad_ = std::make_shared<YRKKeyPadView>(gfx::Rect{0, 0, W, YRKKeyPadView::kHeight});
  keyPad_->setType(3);
  keyPad_->setIdentifier("QVKeyPad");
  keyPad_->setDelegate(std::static_pointer_cast<YRKKeyPadViewDelegate>(self));
  keyPad_->setFirstResponder(amountField_);
  amountField_->setInputView(keyPad_);
  root->addSubview(amountField_);
  availableAmountField_ = qeb::label({f, 190, a / 2 - 5, 30}, "", 12, gfx::Color::fromRGB(163, 163, 163),
                                     gfx::TextAlignment::Right);
  availableAmountField_->setAdjustsFontSizeToFitWidth(true);
  availableAmountField_->setIdentifier("QVAvailable");
  root->addSubview(availableAmountField_);

  // Right-aligned so its right edge stays at a + 10 whatever the text's width.
  RMBLabel_ = qeb::label({10, 218, a, 20}, "", 13, qeb::kValueColor, gfx::TextAlignment::Right);
  RMBLabel_->setIdentifier("QVOrderValue");
  root->addSubview(RMBLabel_);

  submitBtn_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  submitBtn_->setFrame({10, 235, a, 30});
  submitBtn_->setTag(0);
  submitBtn_->setIdentifier("QVSubmit");
  submitBtn_->setTitleColor(gfx::Color::white());
  if (buy) {
    submitBtn_->setBackgroundImage(TradeArtwork::image("QVBuyButton@2x.png"));
    submitBtn_->setBackgroundImage(TradeArtwork::image("QVBuyButton@2x.png"), ui::ControlState::Highlighted);
  } else {
    submitBtn_->setBackgroundImage(TradeArtwork::image("QVPurchase_normal@2x.png"));
    submitBtn_->setBackgroundImage(TradeArtwork::image("QVPurchase_highlight@2x.png"), ui::ControlState::Highlighted);
  }
  submitBtn_->addTarget([weak](ui::Control& c, const ui::Event*) {
    if (auto page = weak.lock()) page->iconAction(static_cast<const ui::Button&>(c));
  }, ui::ControlEvents::TouchUpInside);
  root->addSubview(submitBtn_);

  entrustPriceView_ = QVEntrustPriceView::initWithFrame({a + 20, 40, W - a - 30, 225});
  entrustPriceView_->setDelegate(std::static_pointer_cast<QVEntrustPriceViewDelegate>(self));
  entrustPriceView_->setIdentifier("QVLevels");
  qeb::border(*entrustPriceView_, side);
  root->addSubview(entrustPriceView_);
  // The account list opens over the fields under it.
  root->addSubview(accountField_);

  setRefreshBarButton(*this, "QVRefresh", [weak] {
    if (auto page = weak.lock()) page->requestHoldList();
  });
  UIViewController_KeyboardButton::addCloseButtonToKeyboard(*this);
}

double QVEntrustBaseController::formBottom() const {
  return entrustPriceView_ ? entrustPriceView_->frame().maxY() : 265;
}

void QVEntrustBaseController::viewWillAppear(bool animated) {
  WTQuickJumpViewController::viewWillAppear(animated);
  decimalPoint_ = -1;
  if (textLength(stockCode_) == 6) HSYStockCode_.clear();
  if (textLength(stockCode_) == 6) JZYStockCode_.clear();
  showHandedCode(stockCode_);
}

void QVEntrustBaseController::viewWillDisappear(bool animated) {
  WTQuotedOrderForm::viewWillDisappear(animated);
  auto& shared = DLDataManagement::sharedDLDataManagement();
  shared.setWtfastCode("");
  shared.setWtfastType("");
  shared.setWtfastPrice("");
  shared.setTradePrice("");
  decimalPoint_ = -1;
}

void QVEntrustBaseController::stopEditing(const fnd::Notification& notification) {
  if (settingText() || !codeField_) return;
  const auto* object = notification.object.get();
  if (object == codeField_.get()) {
    if (followCode() == CodeEdit::Complete) requestMarket();
    return;
  }
  if (object != amountField_.get() && object != priceField_.get()) return;
  if (amountField_->isEditing() && textLength(amountField_->text()) > 9)
    setTextQuietly(*amountField_, fnd::text::utf16Substring(amountField_->text(), 0, 9));
  setRMBContent();
}

void QVEntrustBaseController::setRMBContent() {
  if (RMBLabel_) RMBLabel_->setText(TradeMargin::orderAmountText(amountField_->text(), priceField_->text()));
}

void QVEntrustBaseController::clearView(bool clearCode) {
  if (!codeField_) return;
  decimalPoint_ = -1;
  HSYStockCode_.clear();
  clearQuotedFields(clearCode, *amountField_);
  RMBLabel_->setText("");
  upLimitLabel_->setText(kNoLimit);
  downLimitLabel_->setText(kNoLimit);
  entrustPriceView_->clearView();
  auto& shared = DLDataManagement::sharedDLDataManagement();
  shared.setWtfastPrice("");
  shared.setTradePrice("");
}

std::string QVEntrustBaseController::formProblem() const {
  // The shareholder account is the trade protocol's: the HTTP channels name none.
  const std::string account = channel() == Channel::Socket ? accountField_->textField()->text() : std::string("-");
  return orderFormProblem(account, codeField_->text(), priceField_->text(), amountField_->text());
}

bool QVEntrustBaseController::isFormOfFamily(const ui::ViewController& page) const {
  return dynamic_cast<const QVEntrustBaseController*>(&page) != nullptr;
}

void QVEntrustBaseController::priceClick(const ui::Button& button) {
  const std::string value = (button.tag() == 1 ? upLimitLabel_ : downLimitLabel_)->text();
  if (value != kNoLimit && std::strtod(value.c_str(), nullptr) != 0) priceField_->setText(value);
  setRMBContent();
  requestAvailableAmount();
}

void QVEntrustBaseController::requestQuote(const std::string& code,
                                           TradeRequestHelper::TypedHandler<TRDPackageData11102> onQuote) {
  if (channel() == Channel::Platform) {
    requestPlatformQuote(code);
    return;
  }
  // The gateway's quote is the market's: static data (or the code's list first), then levels.
  if (channel() == Channel::Gateway) return requestStaticData();
  if (channel() != Channel::Socket) return;
  entrustModel_->requestQuote(*this, code, std::move(onQuote));
}

void QVEntrustBaseController::quoteAnswered(const std::shared_ptr<TRDPackageData11102>& data) {
  initPriceData(data);
  requestStaticData();
  requestMarketFormHQ();
}

void QVEntrustBaseController::setPriceDigits(int32_t digits) {
  WTQuotedOrderForm::setPriceDigits(digits);
  priceField_->changeButtonImgBuyOrSell(digits, isBuySide());
}

void QVEntrustBaseController::offerDefaultPrice(const TRDPackageData11102& data) {
  if (!priceField_->text().empty() || data.buysellItems.count() <= 5 || noNeedRefreshPrice_) return;
  noNeedRefreshPrice_ = true;
  setEntrustPrice(data);
}

void QVEntrustBaseController::initPriceData(const std::shared_ptr<TRDPackageData11102>& data) {
  priceData_ = data;
  accountType_ = data->accountType.value_or("");
  nameField_->setText(data->stockName.value_or(""));
  setPriceDigits(qeb::digitsOfUnit(data->priceUnit));
  offerDefaultPrice(*data);
  lastClosePrice_ = std::strtof(data->lastClosePrice.value_or("").c_str(), nullptr);
  setRMBContent();
  if (textLength(codeField_->text()) == 6) startRefreshInFront();
}

void QVEntrustBaseController::requestStaticData() {
  const std::string code = codeField_->text();
  if (textLength(code) != 6) return;
  std::weak_ptr<QVEntrustBaseController> weak = sharedAs<QVEntrustBaseController>();
  socketHelper_->sendRequestCompletionSuccessFailure(
      YRKMarketDataInterfaceQuote::makeRequestSecurityStaticData(marketPrefix() + code, 0, true),
      {},
      [weak](const fnd::Value& reply) {
        auto page = weak.lock();
        if (page && channel() == Channel::Gateway) return page->jzyStaticDataAnswered(reply);
        auto data = reply.objectAs<MRDPackageData2939>();
        if (!page || !data) return;
        page->stkType_ = data->type();
        page->decimalPoint_ = data->decimal();
        page->setPriceDigits(qeb::digitsOfUnit(page->decimalPoint_));
        if (channel() == Channel::Platform) page->showPlatformPrices();
        // Without this the levels, the limits and the available quantity would wait for the
        // next refresh (5 s).
        if (page->levelsAwaitDigits_) {
          page->levelsAwaitDigits_ = false;
          page->requestMarketFormHQ();
        }
      },
      [weak](const fnd::Value&) {
        if (auto page = weak.lock()) page->decimalPoint_ = -1;
      });
}

void QVEntrustBaseController::requestMarketFormHQ() {
  if (!nameField_ || nameField_->text().empty()) return;
  const std::string code = channel() == Channel::Gateway ? JZYStockCode_ : marketPrefix() + codeField_->text();
  CMLOG(CMLogLevelDebug, "查询代码：%@", code);
  std::weak_ptr<QVEntrustBaseController> weak = sharedAs<QVEntrustBaseController>();
  socketHelper_->sendRequestCompletionSuccessFailure(
      YRKMarketDataInterfaceQuote::makeRequestSecurityDynamicData(code, 0, true), {},
      [weak](const fnd::Value& reply) {
        auto page = weak.lock();
        auto data = reply.objectAs<MRDPackageData2940>();
        if (!page || !data || data->sellData().empty() || textLength(page->codeField_->text()) != 6) return;
        if (page->decimalPoint_ == -1) {
          page->levelsAwaitDigits_ = true;
          page->requestStaticData();
          return;
        }
        page->entrustPriceView_->setPriceDataByHQ2940(data->sellData(), data->buyData(), page->priceField_->digit(),
                                                      fnd::format("%f", page->lastClosePrice_));
        if (channel() == Channel::Gateway && page->priceField_->text().empty()) page->initJZYPriceData(*data);
        if (channel() == Channel::Socket) page->setpriceSynchronousWithHQ();
      },
      {});
}

void QVEntrustBaseController::setpriceSynchronousWithHQ() {
  if (!priceData_) return;
  offerDefaultPrice(*priceData_);
  const std::string high = priceData_->highPrice.value_or("");
  const std::string shown = WTDataHelper::formatNumberWithDigit(std::strtod(high.c_str(), nullptr),
                                                                qeb::digitsOfUnit(priceData_->priceUnit));
  if (upLimitLabel_->text() != shown) {
    upLimitLabel_->setText(priceData_->highPrice.value_or(kNoLimit));
    downLimitLabel_->setText(priceData_->lowPrice.value_or(kNoLimit));
  }
  if (!availableAmountField_->text().empty()) return;
  accountType_ = priceData_->accountType.value_or("");
  selectAccountOfType();
  requestAvailableAmount();
}

void QVEntrustBaseController::YRKKeyPadViewPosition(YRKKeyPadView&, double scale) {
  setTextQuietly(*amountField_, std::to_string(TradeMargin::positionQuantity(availableAmount_, scale)));
  setRMBContent();
}

}  // namespace yrk
