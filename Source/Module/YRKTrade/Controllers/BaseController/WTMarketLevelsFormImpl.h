#pragma once
// The definitions of WTMarketLevelsForm, included only where a page base's instance is made
// (WTMarketLevelsForm.cpp, StrFundPages.cpp).

#include "WTMarketLevelsForm.h"

#include <cstdlib>

#include "CMLogMessage.h"
#include "DLDataManagement.h"
#include "Foundation/Text.h"
#include "MRDPackageData2939.h"
#include "MRDPackageData2940.h"
#include "TradeArtwork.h"
#include "TradeMarginModel.h"
#include "UIKit/Screen.h"
#include "UIViewController+KeyboardButton.h"
#include "WTDataHelper.h"
#include "WTUIUtil.h"
#include "YRKMarketDataInterface+Quote.h"

namespace yrk {

namespace wt_market_levels_form {

constexpr gfx::Color kGreen = gfx::Color::fromRGB(62, 163, 81);
constexpr gfx::Color kRed = gfx::Color::fromRGB(233, 48, 48);
constexpr gfx::Color kValueColor = gfx::Color::fromRGB(84, 79, 86);
constexpr gfx::Color kMaximumColor = gfx::Color::fromRGB(163, 163, 163);

inline std::shared_ptr<ui::Label> label(const gfx::Rect& frame, const std::string& text, double size, gfx::Color color,
                                 gfx::TextAlignment alignment = gfx::TextAlignment::Left) {
  return ui::makeLabel(frame, gfx::Font::systemFont(size), color, text, alignment);
}

inline void border(ui::View& view, gfx::Color color) {
  view.layer()->setBorderWidth(1);
  view.layer()->setBorderColor(color);
}

inline int32_t digitsOfUnit(int32_t unit) { return unit < 0 ? 0 : unit > 8 ? 8 : unit; }

}  // namespace wt_market_levels_form

namespace wmlf = wt_market_levels_form;

template <class Page>
std::string WTMarketLevelsForm<Page>::prefixWithExchangeCode(const std::string& accountType) {
  return TradeMargin::marketPrefix(accountType);
}

template <class Page>
void WTMarketLevelsForm<Page>::init() {
  if (this->isInitialised()) return;
  Page::init();
  socketHelper_ = YRKDataRequest::create<YRKSocketDataRequest>();
  this->observeTextChanges();
}

template <class Page>
void WTMarketLevelsForm<Page>::applyJumpArguments(const fnd::Value& arguments) {
  if (arguments.hasKey(fnd::Value("busSellType"))) busSellType_ = static_cast<int32_t>(arguments["busSellType"].intValue());
  if (arguments.hasKey(fnd::Value("stockCode"))) stockCode_ = arguments.stringFor("stockCode");
}

template <class Page>
void WTMarketLevelsForm<Page>::loadUIData() {
  Page::loadUIData();
  const WTMarketLevelsFrames f = levelsFrames(ui::Screen::main().bounds().width());
  const std::string& id = f.identifierPrefix;
  const bool buy = buySide();
  const gfx::Color side = TradeMargin::sideColor(buy);
  auto self = this->template sharedAs<WTMarketLevelsForm>();
  std::weak_ptr<WTMarketLevelsForm> weak = self;
  auto root = this->view();
  root->setBackgroundColor(gfx::Color::white());

  auto& accountField = this->accountField_;
  accountField = ComboxView::create(f.account);
  accountField->setIdentifier(id + "Account");
  accountField->setListData(WTDataHelper::getShareHolderAccountList());
  accountField->setBorderColor(side);

  auto& codeField = this->codeField_;
  codeField = WTUIUtil::createTextFieldKeyboardType(f.code, f.codeKeyboard);
  codeField->setPlaceholder("股票代码");
  codeField->setIdentifier(id + "Code");
  codeField->setDelegate(self);
  wmlf::border(*codeField, side);
  root->addSubview(codeField);
  this->nameField_ = wmlf::label(f.name, "", 14, WTUIUtil::kFieldTextColor, gfx::TextAlignment::Right);
  this->nameField_->setIdentifier(id + "Name");
  root->addSubview(this->nameField_);

  auto& priceField = this->priceField_;
  priceField = buy ? std::static_pointer_cast<UpdownTextField>(PriceUpdownTextField::create<PriceUpdownTextField>(f.price))
                   : std::static_pointer_cast<UpdownTextField>(
                         PriceSellUpdownTextField::create<PriceSellUpdownTextField>(f.price));
  if (f.decimalPriceKeyboard) priceField->setKeyboardType(ui::KeyboardType::DecimalPad);
  priceField->setIncrement(0.01f);
  priceField->setDigit(2);
  priceField->setUpdownDelegate(self);
  priceField->setDelegate(self);
  priceField->setIdentifier(id + "Price");
  wmlf::border(*priceField, side);
  root->addSubview(priceField);

  // The limits: each pair under a transparent button that takes its value as the price.
  auto limit = [&](double x, const char* title, gfx::Color color, int64_t tag, std::shared_ptr<ui::Label>& caption,
                   std::shared_ptr<ui::Label>& value, std::shared_ptr<ui::Button>& button) {
    caption = wmlf::label({x, f.limitY, f.captionWidth, 25}, title, 13, WTUIUtil::kFieldTextColor);
    root->addSubview(caption);
    value = wmlf::label({x + f.captionWidth, f.limitY, f.valueWidth, 25}, kNoLimit, 13, color);
    if (f.valueFitsWidth) value->setAdjustsFontSizeToFitWidth(true);
    root->addSubview(value);
    button = ui::Button::buttonWithType(ui::ButtonType::Custom);
    button->setFrame({x, f.buttonY, f.buttonWidth, f.buttonHeight});
    button->setTag(tag);
    button->setBackgroundImage(gfx::Image::solidColor(wmlf::kRed.withAlpha(0.1), {1, 1}), ui::ControlState::Highlighted);
    button->addTarget([weak](ui::Control& c, const ui::Event*) {
      if (auto page = weak.lock()) page->priceClick(static_cast<const ui::Button&>(c));
    }, ui::ControlEvents::TouchUpInside);
    root->addSubview(button);
  };
  limit(10, "跌停:", wmlf::kGreen, 0, downLimitTitle_, downLimitLabel_, downLimitButton_);
  limit(f.columnWidth / 2 + 10, "涨停:", f.limitUpColor, 1, upLimitTitle_, upLimitLabel_, upLimitButton_);
  downLimitButton_->setIdentifier(id + "LimitDown");
  upLimitButton_->setIdentifier(id + "LimitUp");

  amountField_ = WTUIUtil::createTextFieldKeyboardType(f.amount, ui::KeyboardType::NumberPad);
  amountField_->setIdentifier(id + "Amount");
  amountField_->setDelegate(self);
  wmlf::border(*amountField_, side);
  keyPad_ = std::make_shared<YRKKeyPadView>(gfx::Rect{0, 0, f.screenWidth, YRKKeyPadView::kHeight});
  keyPad_->setType(3);
  keyPad_->setIdentifier(id + "KeyPad");
  keyPad_->setDelegate(std::static_pointer_cast<YRKKeyPadViewDelegate>(self));
  keyPad_->setFirstResponder(amountField_);
  amountField_->setInputView(keyPad_);
  root->addSubview(amountField_);
  auto& available = this->availableAmountField_;
  available = wmlf::label(f.available, "", 12, wmlf::kMaximumColor, gfx::TextAlignment::Right);
  available->setAdjustsFontSizeToFitWidth(true);
  available->setIdentifier(id + "Available");
  root->addSubview(available);

  // Right-aligned so its right edge stays put whatever the text's width.
  RMBLabel_ = wmlf::label(f.orderValue, "", 13, wmlf::kValueColor, gfx::TextAlignment::Right);
  RMBLabel_->setIdentifier(f.orderValueIdentifier);
  root->addSubview(RMBLabel_);

  submitBtn_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  submitBtn_->setFrame(f.submit);
  submitBtn_->setTag(0);
  submitBtn_->setIdentifier(id + "Submit");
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

  entrustPriceView_ = QVEntrustPriceView::initWithFrame(f.levels);
  entrustPriceView_->setDelegate(std::static_pointer_cast<QVEntrustPriceViewDelegate>(self));
  entrustPriceView_->setIdentifier(id + "Levels");
  wmlf::border(*entrustPriceView_, side);
  root->addSubview(entrustPriceView_);
  // The account list opens over the fields under it.
  root->addSubview(accountField);

  WTViewBaseController::setRefreshBarButton(*this, id + "Refresh", [weak] {
    if (auto page = weak.lock()) page->requestHoldList();
  });
  UIViewController_KeyboardButton::addCloseButtonToKeyboard(*this);
}

template <class Page>
double WTMarketLevelsForm<Page>::formBottom() const {
  if (entrustPriceView_) return entrustPriceView_->frame().maxY();
  return levelsFrames(ui::Screen::main().bounds().width()).levels.maxY();
}

template <class Page>
void WTMarketLevelsForm<Page>::viewWillAppear(bool animated) {
  Page::viewWillAppear(animated);
  decimalPoint_ = -1;
  this->showHandedCode(stockCode_);
}

template <class Page>
void WTMarketLevelsForm<Page>::viewWillDisappear(bool animated) {
  WTQuotedOrderForm<Page>::viewWillDisappear(animated);
  decimalPoint_ = -1;
}

template <class Page>
void WTMarketLevelsForm<Page>::stopEditing(const fnd::Notification& notification) {
  if (this->settingText() || !this->codeField_) return;
  const auto* object = notification.object.get();
  if (object == this->codeField_.get()) {
    codeEdited(this->followCode());
    return;
  }
  if (object != amountField_.get() && object != this->priceField_.get()) return;
  if (amountField_->isEditing() && this->textLength(amountField_->text()) > 9)
    this->setTextQuietly(*amountField_, fnd::text::utf16Substring(amountField_->text(), 0, 9));
  setRMBContent();
}

template <class Page>
void WTMarketLevelsForm<Page>::codeEdited(typename WTOrderFormBase<Page>::CodeEdit edit) {
  if (edit == WTOrderFormBase<Page>::CodeEdit::Complete) this->requestMarket();
}

template <class Page>
void WTMarketLevelsForm<Page>::setRMBContent() {
  if (RMBLabel_) RMBLabel_->setText(TradeMargin::orderAmountText(amountField_->text(), this->priceField_->text()));
}

template <class Page>
void WTMarketLevelsForm<Page>::clearView(bool clearCode) {
  if (!this->codeField_) return;
  decimalPoint_ = -1;
  this->clearQuotedFields(clearCode, *amountField_);
  RMBLabel_->setText("");
  upLimitLabel_->setText(kNoLimit);
  downLimitLabel_->setText(kNoLimit);
  entrustPriceView_->clearView();
  clearHandOvers();
}

template <class Page>
void WTMarketLevelsForm<Page>::clearHandOvers() {
  DLDataManagement::sharedDLDataManagement().setTradePrice("");
}

template <class Page>
void WTMarketLevelsForm<Page>::priceClick(const ui::Button& button) {
  const std::string value = (button.tag() == 1 ? upLimitLabel_ : downLimitLabel_)->text();
  if (value != kNoLimit && std::strtod(value.c_str(), nullptr) != 0) this->priceField_->setText(value);
  setRMBContent();
  this->requestAvailableAmount();
}

template <class Page>
void WTMarketLevelsForm<Page>::quoteAnswered(const std::shared_ptr<TRDPackageData11102>& data) {
  initPriceData(data);
  requestStaticData();
  requestMarketFormHQ();
}

template <class Page>
void WTMarketLevelsForm<Page>::setPriceDigits(int32_t digits) {
  WTQuotedOrderForm<Page>::setPriceDigits(digits);
  this->priceField_->changeButtonImgBuyOrSell(digits, buySide());
}

template <class Page>
void WTMarketLevelsForm<Page>::offerDefaultPrice(const TRDPackageData11102& data) {
  if (!this->priceField_->text().empty() || data.buysellItems.count() <= 5 || noNeedRefreshPrice_) return;
  noNeedRefreshPrice_ = true;
  this->setEntrustPrice(data);
}

template <class Page>
void WTMarketLevelsForm<Page>::initPriceData(const std::shared_ptr<TRDPackageData11102>& data) {
  this->priceData_ = data;
  this->priceField_->setEnabled(true);
  this->accountType_ = data->accountType.value_or("");
  this->nameField_->setText(data->stockName.value_or(""));
  showQuoteTexts(*data);
  setPriceDigits(wmlf::digitsOfUnit(data->priceUnit));
  offerDefaultPrice(*data);
  lastClosePrice_ = std::strtof(data->lastClosePrice.value_or("").c_str(), nullptr);
  setRMBContent();
  if (this->textLength(this->codeField_->text()) == 6) this->startRefreshInFront();
}

template <class Page>
void WTMarketLevelsForm<Page>::requestStaticData() {
  const std::string code = this->codeField_->text();
  if (this->textLength(code) != 6) return;
  sendStaticDataRequest(marketPrefix() + code);
}

template <class Page>
std::string WTMarketLevelsForm<Page>::levelsMarketCode() const {
  return marketPrefix() + this->codeField_->text();
}

template <class Page>
void WTMarketLevelsForm<Page>::staticDataReplied(const fnd::Value& reply) {
  if (auto data = reply.objectAs<MRDPackageData2939>()) staticDataAnswered(data->decimal(), data->type());
}

template <class Page>
void WTMarketLevelsForm<Page>::levelsReplied(const MRDPackageData2940& data) {
  levelsAnswered(data.sellData(), data.buyData());
}

template <class Page>
void WTMarketLevelsForm<Page>::sendStaticDataRequest(const std::string& marketCode) {
  std::weak_ptr<WTMarketLevelsForm> weak = this->template sharedAs<WTMarketLevelsForm>();
  socketHelper_->sendRequestCompletionSuccessFailure(
      YRKMarketDataInterfaceQuote::makeRequestSecurityStaticData(marketCode, 0, true), {},
      [weak](const fnd::Value& reply) {
        if (auto page = weak.lock()) page->staticDataReplied(reply);
      },
      [weak](const fnd::Value&) {
        if (auto page = weak.lock()) page->staticDataFailed();
      });
}

template <class Page>
void WTMarketLevelsForm<Page>::staticDataAnswered(int32_t decimal, int32_t securityType) {
  stkType_ = securityType;
  decimalPoint_ = decimal;
  setPriceDigits(wmlf::digitsOfUnit(decimalPoint_));
  // Without this the levels, the limits and the maximum quantity would wait for the next
  // refresh (5 s).
  if (levelsAwaitDigits_) {
    levelsAwaitDigits_ = false;
    requestMarketFormHQ();
  }
}

template <class Page>
void WTMarketLevelsForm<Page>::requestMarketFormHQ() {
  if (!this->nameField_ || this->nameField_->text().empty()) return;
  const std::string code = levelsMarketCode();
  CMLOG(CMLogLevelDebug, "查询代码：%@", code);
  sendLevelsRequest(code);
}

template <class Page>
void WTMarketLevelsForm<Page>::sendLevelsRequest(const std::string& marketCode) {
  std::weak_ptr<WTMarketLevelsForm> weak = this->template sharedAs<WTMarketLevelsForm>();
  socketHelper_->sendRequestCompletionSuccessFailure(
      YRKMarketDataInterfaceQuote::makeRequestSecurityDynamicData(marketCode, 0, true), {},
      [weak](const fnd::Value& reply) {
        auto page = weak.lock();
        auto data = reply.objectAs<MRDPackageData2940>();
        if (page && data) page->levelsReplied(*data);
      },
      {});
}

template <class Page>
bool WTMarketLevelsForm<Page>::levelsAnswered(const QVEntrustPriceView::Levels& sell,
                                              const QVEntrustPriceView::Levels& buy) {
  if (sell.empty() || this->textLength(this->codeField_->text()) != 6) return false;
  if (decimalPoint_ == -1) {
    levelsAwaitDigits_ = true;
    requestStaticData();
    return false;
  }
  entrustPriceView_->setPriceDataByHQ2940(sell, buy, this->priceField_->digit(), fnd::format("%f", lastClosePrice_));
  levelsShown();
  return true;
}

template <class Page>
void WTMarketLevelsForm<Page>::YRKKeyPadViewPosition(YRKKeyPadView&, double scale) {
  this->setTextQuietly(*amountField_, std::to_string(TradeMargin::positionQuantity(this->availableAmount_, scale)));
  setRMBContent();
}

}  // namespace yrk
