#include "WTMarginEntrustBaseController.h"

#include <cstdlib>

#include "CMLogMessage.h"
#include "DLDataManagement.h"
#include "Foundation/Text.h"
#include "MRDPackageData2939.h"
#include "TradeArtwork.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/Screen.h"
#include "UIViewController+HUD.h"
#include "UIViewController+KeyboardButton.h"
#include "WTDataHelper.h"
#include "WTUIUtil.h"
#include "YRKMarketDataInterface+Quote.h"
#include "YRKProjectContext.h"
#include "YRKTradeDataManagement.h"

namespace yrk {

namespace wt_margin_entrust_base {

constexpr gfx::Color kGreen = gfx::Color::fromRGB(62, 163, 81);
constexpr gfx::Color kRed = gfx::Color::fromRGB(233, 48, 48);

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, const std::string& text, double size, gfx::Color color,
                                 gfx::TextAlignment alignment = gfx::TextAlignment::Left) {
  return ui::makeLabel(frame, gfx::Font::systemFont(size), color, text, alignment);
}

void border(ui::View& view, gfx::Color color) {
  view.layer()->setBorderWidth(1);
  view.layer()->setBorderColor(color);
}

int32_t digitsOfUnit(int32_t unit) { return unit < 0 ? 0 : unit > 8 ? 8 : unit; }

}  // namespace wt_margin_entrust_base

namespace wmeb = wt_margin_entrust_base;
namespace HUD = UIViewController_HUD;

std::string WTMarginEntrustBaseController::prefixWithExchangeCode(const std::string& accountType) {
  return TradeMargin::marketPrefix(accountType);
}

void WTMarginEntrustBaseController::init() {
  if (isInitialised()) return;
  WTCommonQuickJumpViewController::init();
  marginModel_ = std::make_shared<TradeMarginModel>();
  socketHelper_ = YRKDataRequest::create<YRKSocketDataRequest>();
  observeTextChanges();
}

void WTMarginEntrustBaseController::applyJumpArguments(const fnd::Value& arguments) {
  if (arguments.hasKey(fnd::Value("busSellType"))) busSellType_ = static_cast<int32_t>(arguments["busSellType"].intValue());
  if (arguments.hasKey(fnd::Value("stockCode"))) stockCode_ = arguments.stringFor("stockCode");
  if (arguments.hasKey(fnd::Value("sellShareholderAccount")))
    sellShareholderAccount_ = arguments.stringFor("sellShareholderAccount");
}

void WTMarginEntrustBaseController::loadUIData() {
  WTCommonQuickJumpViewController::loadUIData();
  const double W = ui::Screen::main().bounds().width();
  const double w = W - 140;
  const bool buy = entrustKind().buy;
  const gfx::Color side = TradeMargin::sideColor(buy);
  auto self = sharedAs<WTMarginEntrustBaseController>();
  std::weak_ptr<WTMarginEntrustBaseController> weak = self;
  auto root = view();
  root->setBackgroundColor(gfx::Color::white());

  accountField_ = ComboxView::create({10, 40, w, 30});
  accountField_->setIdentifier("MarginAccount");
  accountField_->setListData(WTDataHelper::getShareHolderAccountList());
  accountField_->setBorderColor(side);

  codeField_ = WTUIUtil::createTextFieldKeyboardType({10, 80, w, 30}, ui::KeyboardType::NumberPad);
  codeField_->setPlaceholder("股票代码");
  codeField_->setIdentifier("MarginCode");
  codeField_->setDelegate(self);
  wmeb::border(*codeField_, side);
  root->addSubview(codeField_);
  nameField_ = wmeb::label({10 + w / 2, 80, w / 2 - 5, 30}, "", 14, WTUIUtil::kFieldTextColor,
                                gfx::TextAlignment::Right);
  nameField_->setIdentifier("MarginName");
  root->addSubview(nameField_);

  priceField_ = buy ? std::static_pointer_cast<UpdownTextField>(PriceUpdownTextField::create<PriceUpdownTextField>({10, 120, w, 30}))
                    : std::static_pointer_cast<UpdownTextField>(
                          PriceSellUpdownTextField::create<PriceSellUpdownTextField>({10, 120, w, 30}));
  priceField_->setKeyboardType(ui::KeyboardType::DecimalPad);
  priceField_->setIncrement(0.01f);
  priceField_->setDigit(2);
  priceField_->setUpdownDelegate(self);
  priceField_->setDelegate(self);
  priceField_->setIdentifier("MarginPrice");
  wmeb::border(*priceField_, side);
  root->addSubview(priceField_);

  // The limits: each pair under a transparent button that takes its value as the price.
  auto limit = [&](double x, const char* title, gfx::Color color, int64_t tag, std::shared_ptr<ui::Label>& caption,
                   std::shared_ptr<ui::Label>& value, std::shared_ptr<ui::Button>& button) {
    caption = wmeb::label({x, 159, 36, 25}, title, 13, WTUIUtil::kFieldTextColor);
    root->addSubview(caption);
    value = wmeb::label({x + 36, 159, w / 2 - 46, 25}, kNoLimit, 13, color);
    root->addSubview(value);
    button = ui::Button::buttonWithType(ui::ButtonType::Custom);
    button->setFrame({x, 159, w / 2 - 10, 25});
    button->setTag(tag);
    button->setBackgroundImage(gfx::Image::solidColor(gfx::Color::fromRGB(233, 48, 48).withAlpha(0.1), {1, 1}),
                               ui::ControlState::Highlighted);
    button->addTarget([weak](ui::Control& c, const ui::Event*) {
      if (auto page = weak.lock()) page->priceClick(static_cast<const ui::Button&>(c));
    }, ui::ControlEvents::TouchUpInside);
    root->addSubview(button);
  };
  limit(10, "跌停:", wmeb::kGreen, 0, downLimitTitle_, downLimitLabel_, downLimitButton_);
  limit(w / 2 + 10, "涨停:", wmeb::kRed, 1, upLimitTitle_, upLimitLabel_, upLimitButton_);
  downLimitButton_->setIdentifier("MarginLimitDown");
  upLimitButton_->setIdentifier("MarginLimitUp");

  amountField_ = WTUIUtil::createTextFieldKeyboardType({10, 190, w, 30}, ui::KeyboardType::NumberPad);
  amountField_->setIdentifier("MarginAmount");
  amountField_->setDelegate(self);
  wmeb::border(*amountField_, side);
  keyPad_ = std::make_shared<YRKKeyPadView>(gfx::Rect{0, 0, W, YRKKeyPadView::kHeight});
  keyPad_->setType(3);
  keyPad_->setIdentifier("MarginKeyPad");
  keyPad_->setDelegate(std::static_pointer_cast<YRKKeyPadViewDelegate>(self));
  keyPad_->setFirstResponder(amountField_);
  amountField_->setInputView(keyPad_);
  root->addSubview(amountField_);
  availableAmountField_ = wmeb::label({10 + w / 2, 190, w / 2 - 5, 30}, "", 12, gfx::Color::fromRGB(163, 163, 163),
                                      gfx::TextAlignment::Right);
  availableAmountField_->setAdjustsFontSizeToFitWidth(true);
  availableAmountField_->setIdentifier("MarginAvailable");
  root->addSubview(availableAmountField_);

  RMBLabel_ = wmeb::label({10, 218, w, 20}, "", 13, gfx::Color::fromRGB(84, 79, 86), gfx::TextAlignment::Right);
  RMBLabel_->setIdentifier("MarginOrderAmount");
  root->addSubview(RMBLabel_);

  submitBtn_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  submitBtn_->setFrame({10, 235, w, 30});
  submitBtn_->setTag(0);
  submitBtn_->setIdentifier("MarginSubmit");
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

  entrustPriceView_ = QVEntrustPriceView::initWithFrame({w + 20, 40, W - w - 30, 215});
  entrustPriceView_->setDelegate(std::static_pointer_cast<QVEntrustPriceViewDelegate>(self));
  entrustPriceView_->setIdentifier("MarginLevels");
  wmeb::border(*entrustPriceView_, side);
  root->addSubview(entrustPriceView_);
  // The account list opens over the fields under it.
  root->addSubview(accountField_);

  setRefreshBarButton(*this, "MarginRefresh", [weak] {
    if (auto page = weak.lock()) page->requestHoldList();
  });

  UIViewController_KeyboardButton::addCloseButtonToKeyboard(*this);
}

double WTMarginEntrustBaseController::formBottom() const {
  return entrustPriceView_ ? entrustPriceView_->frame().maxY() : 255;
}

void WTMarginEntrustBaseController::viewWillAppear(bool animated) {
  WTCommonQuickJumpViewController::viewWillAppear(animated);
  decimalPoint_ = -1;
  showHandedCode(stockCode_);
}

void WTMarginEntrustBaseController::viewWillDisappear(bool animated) {
  WTQuotedOrderForm::viewWillDisappear(animated);
  DLDataManagement::sharedDLDataManagement().setTradePrice("");
  decimalPoint_ = -1;
  HUD::hideHudDefault(*this);
}

void WTMarginEntrustBaseController::stopEditing(const fnd::Notification& notification) {
  if (settingText() || !codeField_) return;
  const auto* object = notification.object.get();
  if (object == codeField_.get()) {
    const CodeEdit edit = followCode();
    if (edit == CodeEdit::Complete) requestMarket();
    if (edit != CodeEdit::Cut) sellShareholderAccount_.clear();
    return;
  }
  if (object != amountField_.get() && object != priceField_.get()) return;
  if (amountField_->isEditing() && textLength(amountField_->text()) > 9)
    setTextQuietly(*amountField_, fnd::text::utf16Substring(amountField_->text(), 0, 9));
  setRMBContent();
}

void WTMarginEntrustBaseController::setRMBContent() {
  if (RMBLabel_) RMBLabel_->setText(TradeMargin::orderAmountText(amountField_->text(), priceField_->text()));
}

void WTMarginEntrustBaseController::clearView(bool clearCode) {
  if (!codeField_) return;
  decimalPoint_ = -1;
  clearQuotedFields(clearCode, *amountField_);
  RMBLabel_->setText("");
  upLimitLabel_->setText(kNoLimit);
  downLimitLabel_->setText(kNoLimit);
  entrustPriceView_->clearView();
  DLDataManagement::sharedDLDataManagement().setTradePrice("");
}

std::string WTMarginEntrustBaseController::formProblem() const {
  return quotedFormProblem(*amountField_);
}

bool WTMarginEntrustBaseController::isFormOfFamily(const ui::ViewController& page) const {
  return dynamic_cast<const WTMarginEntrustBaseController*>(&page) != nullptr;
}

void WTMarginEntrustBaseController::priceClick(const ui::Button& button) {
  const std::string value = (button.tag() == 1 ? upLimitLabel_ : downLimitLabel_)->text();
  if (value != kNoLimit && std::strtod(value.c_str(), nullptr) != 0) priceField_->setText(value);
  setRMBContent();
  requestAvailableAmount();
}

void WTMarginEntrustBaseController::requestQuote(const std::string& code,
                                                 TradeRequestHelper::TypedHandler<TRDPackageData11102> onQuote) {
  marginModel_->entrust().requestQuote(*this, code, std::move(onQuote));
}

void WTMarginEntrustBaseController::quoteAnswered(const std::shared_ptr<TRDPackageData11102>& data) {
  initPriceData(data);
  requestStaticData();
  requestMarketFormHQ();
}

void WTMarginEntrustBaseController::setPriceDigits(int32_t digits) {
  WTQuotedOrderForm::setPriceDigits(digits);
  priceField_->changeButtonImgBuyOrSell(digits, entrustKind().buy);
}

void WTMarginEntrustBaseController::initPriceData(const std::shared_ptr<TRDPackageData11102>& data) {
  priceData_ = data;
  priceField_->setEnabled(true);
  accountType_ = data->accountType.value_or("");
  nameField_->setText(data->stockName.value_or(""));
  const int32_t quickType = DLDataManagement::sharedDLDataManagement().MarginQuickType();
  if (quickType != 4 && quickType != 5) {
    upLimitLabel_->setText(data->highPrice.value_or(kNoLimit));
    downLimitLabel_->setText(data->lowPrice.value_or(kNoLimit));
  }
  if (priceField_->text().empty() && data->buysellItems.count() > 5 && !noNeedRefreshPrice_) {
    noNeedRefreshPrice_ = true;
    setEntrustPrice(*data);
  }
  setPriceDigits(wmeb::digitsOfUnit(data->priceUnit));
  lastClosePrice_ = std::strtof(data->lastClosePrice.value_or("").c_str(), nullptr);
  setRMBContent();
  if (textLength(codeField_->text()) == 6) startRefreshInFront();
}

void WTMarginEntrustBaseController::requestStaticData() {
  const std::string code = codeField_->text();
  if (textLength(code) != 6) return;
  std::weak_ptr<WTMarginEntrustBaseController> weak = sharedAs<WTMarginEntrustBaseController>();
  socketHelper_->sendRequestCompletionSuccessFailure(
      YRKMarketDataInterfaceQuote::makeRequestSecurityStaticData(prefixWithExchangeCode(accountType_) + code, 0, true),
      {},
      [weak](const fnd::Value& reply) {
        auto page = weak.lock();
        auto data = reply.objectAs<MRDPackageData2939>();
        if (!page || !data) return;
        page->decimalPoint_ = data->decimal();
        page->setPriceDigits(wmeb::digitsOfUnit(page->decimalPoint_));
        // Without this the levels and the maximum quantity would wait for the next refresh (5 s).
        if (page->levelsAwaitDigits_) {
          page->levelsAwaitDigits_ = false;
          page->requestMarketFormHQ();
        }
      },
      [weak](const fnd::Value&) {
        if (auto page = weak.lock()) page->decimalPoint_ = -1;
      });
}

void WTMarginEntrustBaseController::requestMarketFormHQ() {
  if (!nameField_ || nameField_->text().empty()) return;
  const std::string code = prefixWithExchangeCode(accountType_) + codeField_->text();
  CMLOG(CMLogLevelDebug, "查询代码：%@", code);
  std::weak_ptr<WTMarginEntrustBaseController> weak = sharedAs<WTMarginEntrustBaseController>();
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
        page->setpriceSynchronousWithHQ();
      },
      {});
}

void WTMarginEntrustBaseController::setpriceSynchronousWithHQ() {
  if (priceData_ && priceField_->text().empty() && priceData_->buysellItems.count() > 5 && !noNeedRefreshPrice_) {
    noNeedRefreshPrice_ = true;
    setEntrustPrice(*priceData_);
  }
  if (!availableAmountField_->text().empty()) return;
  if (priceData_) accountType_ = priceData_->accountType.value_or("");
  int32_t row = WTDataHelper::getMatchedRowByAccountType(accountType_);
  if (busSellType_ == 1 && !sellShareholderAccount_.empty()) {
    const auto& list = accountField_->listData();
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i].find(sellShareholderAccount_) != std::string::npos) {
        row = static_cast<int32_t>(i);
        break;
      }
  }
  if (row >= 0) accountField_->setSelectedRow(row);
  requestAvailableAmount();
}

void WTMarginEntrustBaseController::YRKKeyPadViewPosition(YRKKeyPadView&, double scale) {
  setTextQuietly(*amountField_, std::to_string(TradeMargin::positionQuantity(availableAmount_, scale)));
  setRMBContent();
}

}  // namespace yrk
