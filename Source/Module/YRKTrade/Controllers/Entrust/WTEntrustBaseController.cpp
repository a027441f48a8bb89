#include "WTEntrustBaseController.h"

#include "DLDataManagement.h"
#include "Foundation/Text.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/Screen.h"
#include "UIViewController+HUD.h"
#include "UIViewController+KeyboardButton.h"
#include "WTDataHelper.h"
#include "WTUIUtil.h"
#include "YRKProjectContext.h"
#include "YRKTradeDataManagement.h"

namespace yrk {

namespace wt_entrust_base {

constexpr char kTextDidChange[] = "UITextFieldTextDidChangeNotification";

std::shared_ptr<ui::Label> title(const gfx::Rect& frame, const std::string& text) {
  return WTUIUtil::createLabelWithFrameText(frame, text);
}

}  // namespace wt_entrust_base

namespace web = wt_entrust_base;
namespace HUD = UIViewController_HUD;

WTEntrustBaseController::WTEntrustBaseController() = default;

WTEntrustBaseController::~WTEntrustBaseController() {
  fnd::NotificationCenter::defaultCenter().removeObserver(this);
  if (updateTime_) updateTime_->invalidate();
}

size_t WTEntrustBaseController::textLength(const std::string& text) { return fnd::text::utf16Length(text); }

void WTEntrustBaseController::init() {
  if (isInitialised()) return;
  WTViewBaseController::init();
  entrustModel_ = std::make_shared<TradeEntrustModel>();
  std::weak_ptr<WTEntrustBaseController> weak = sharedAs<WTEntrustBaseController>();
  fnd::NotificationCenter::defaultCenter().addObserver(
      shared_from_this(), web::kTextDidChange, nullptr, [weak](const fnd::Notification& n) {
        if (auto page = weak.lock()) page->stopEditing(n);
      });
}

void WTEntrustBaseController::loadUIData() {
  WTViewBaseController::loadUIData();
  const double W = ui::Screen::main().bounds().width();
  const double H = ui::Screen::main().bounds().height();
  auto self = sharedAs<WTEntrustBaseController>();
  auto root = view();

  root->addSubview(web::title({15, 10, 70, 30}, "股东账号"));
  accountField_ = ComboxView::create({90, 10, W - 105, 30});
  accountField_->setIdentifier("EntrustAccount");
  accountField_->setListData(WTDataHelper::getShareHolderAccountList());

  root->addSubview(web::title({15, 45, 70, 30}, "证券代码"));
  stockCodeField_ = WTUIUtil::createTextFieldKeyboardType({90, 45, 110, 30}, ui::KeyboardType::NumberPad);
  stockCodeField_->setIdentifier("EntrustCode");
  stockCodeField_->setDelegate(self);
  root->addSubview(stockCodeField_);
  stockNameField_ = WTUIUtil::createLabelWithFrameText({210, 45, W - 210, 30}, "");
  stockNameField_->setIdentifier("EntrustName");
  root->addSubview(stockNameField_);

  root->addSubview(web::title({15, 80, 70, 30}, "委托价格"));
  priceField_ = UpdownTextField::create({90, 80, W - 105, 30});
  priceField_->setKeyboardType(ui::KeyboardType::DecimalPad);
  priceField_->setIncrement(0.01f);
  priceField_->setDigit(2);
  priceField_->setUpdownDelegate(self);
  priceField_->setDelegate(self);
  priceField_->setIdentifier("EntrustPrice");
  root->addSubview(priceField_);

  availableAmountLabel_ = web::title({15, 115, 70, 30}, "");
  root->addSubview(availableAmountLabel_);
  availableAmountField_ = WTUIUtil::createLabelWithFrameText({90, 115, 75, 30}, "");
  availableAmountField_->setIdentifier("EntrustAvailable");
  root->addSubview(availableAmountField_);

  entrustAmountLabel_ = web::title({15, 150, 70, 30}, "");
  root->addSubview(entrustAmountLabel_);
  amountField_ = UpdownTextField::create({90, 150, W - 105, 30});
  amountField_->setKeyboardType(ui::KeyboardType::NumberPad);
  amountField_->setIncrement(100);
  amountField_->setDigit(0);
  amountField_->setIdentifier("EntrustAmount");
  root->addSubview(amountField_);

  std::weak_ptr<WTEntrustBaseController> weak = self;
  auto action = [weak](ui::Control& control, const ui::Event*) {
    if (auto page = weak.lock()) page->iconAction(static_cast<const ui::Button&>(control));
  };
  submitBtn_ = WTUIUtil::createButtonText({15, 198, 135, 30}, "");
  submitBtn_->setTag(0);
  submitBtn_->setIdentifier("EntrustSubmit");
  submitBtn_->addTarget(action, ui::ControlEvents::TouchUpInside);
  root->addSubview(submitBtn_);
  clearBtn_ = WTUIUtil::createBoardButton({W - 150, 198, 135, 30}, "清空");
  clearBtn_->setTag(1);
  clearBtn_->setIdentifier("EntrustClear");
  clearBtn_->addTarget(action, ui::ControlEvents::TouchUpInside);
  root->addSubview(clearBtn_);

  entrustPriceView_ = EntrustPriceView::create({0, kPanelTop, W, H - 44 - kPanelTop});
  entrustPriceView_->setDelegate(self);
  root->addSubview(entrustPriceView_);
  // The picker's list opens over the fields under it.
  root->addSubview(accountField_);

  setRefreshBarButton(*this, "EntrustRefresh", [weak] {
    if (auto page = weak.lock()) page->requestMarket();
  });

  UIViewController_KeyboardButton::addCloseButtonToKeyboard(*this);
}

void WTEntrustBaseController::applyJumpArguments(const fnd::Value& arguments) {
  if (arguments.hasKey(fnd::Value("stockCode"))) setStockCode(arguments.stringFor("stockCode"));
}

void WTEntrustBaseController::viewWillAppear(bool animated) {
  WTViewBaseController::viewWillAppear(animated);
  if (textLength(stockCode_) == 6 && stockCodeField_) {
    stockCodeField_->setText(stockCode_);
    requestMarket();
  }
}

void WTEntrustBaseController::viewWillDisappear(bool animated) {
  WTViewBaseController::viewWillDisappear(animated);
  auto& data = DLDataManagement::sharedDLDataManagement();
  data.setWtfastCode("");
  data.setWtfastType("");
  data.setWtfastPrice("");
  data.setTradePrice("");
  stopRefreshTimer();
}

void WTEntrustBaseController::stopRefreshTimer() {
  if (updateTime_) updateTime_->invalidate();
  updateTime_.reset();
}

void WTEntrustBaseController::reloadDataAfterAutoLogin() {
  if (!isviewupdate()) return;
  HUD::hideHudDefault(*this);
  requestMarket();
}

void WTEntrustBaseController::stopEditing(const fnd::Notification& notification) {
  if (cutting_ || !stockCodeField_ || notification.object.get() != stockCodeField_.get()) return;
  const std::string code = stockCodeField_->text();
  const size_t length = textLength(code);
  if (length < 6 || !stockCodeField_->isEditing()) {
    clearView(false);
    return;
  }
  UIViewController_KeyboardButton::endEditing(*view());
  if (length == 6) {
    requestMarket();
  } else {
    cutting_ = true;
    stockCodeField_->setText(fnd::text::utf16Substring(code, 0, 6));
    cutting_ = false;
  }
}

void WTEntrustBaseController::clearView(bool clearCode) {
  if (!stockCodeField_) return;
  if (clearCode) {
    cutting_ = true;
    stockCodeField_->setText("");
    cutting_ = false;
  }
  stockNameField_->setText("");
  priceField_->setText("");
  availableAmountField_->setText("");
  amountField_->setText("");
  entrustPriceView_->clearView();
  auto& data = DLDataManagement::sharedDLDataManagement();
  data.setWtfastPrice("");
  data.setTradePrice("");
}

bool WTEntrustBaseController::checkIsValid() {
  UIViewController_KeyboardButton::endEditing(*view());
  const char* problem = nullptr;
  if (accountField_->textField()->text().empty()) problem = kNoAccountText;
  else if (stockCodeField_->text().empty()) problem = kNoCodeText;
  else if (priceField_->text().empty()) problem = kNoPriceText;
  else if (amountField_->text().empty()) problem = kNoAmountText;
  else if (textLength(stockCodeField_->text()) != 6) problem = kShortCodeText;
  if (!problem) return true;
  showAlertMessage(problem);
  return false;
}

void WTEntrustBaseController::iconAction(const ui::Button& button) {
  if (button.tag() == 1) {
    clearView(true);
  } else if (button.tag() == 0 && checkIsValid()) {
    submitEntrust();
  }
}

void WTEntrustBaseController::requestMarket() {
  if (!stockCodeField_) return;
  if (holdWhileTradeLoggedOut()) return;
  const std::string code = stockCodeField_->text();
  if (textLength(code) != 6) {
    stopRefreshTimer();
    return;
  }
  std::weak_ptr<WTEntrustBaseController> weak = sharedAs<WTEntrustBaseController>();
  entrustModel_->requestQuote(*this, code, [weak](const std::shared_ptr<TRDPackageData11102>& quote) {
    if (auto page = weak.lock()) page->initPriceData(quote);
  });
}

void WTEntrustBaseController::initPriceData(const std::shared_ptr<TRDPackageData11102>& data) {
  priceData_ = data;
  stockNameField_->setText(data->stockName.value_or(""));
  if (priceField_->text().empty() && data->buysellItems.count() >= 6) setEntrustPrice(*data);
  int32_t unit = data->priceUnit;
  if (unit < 0) unit = 0;
  if (unit > 8) unit = 8;
  priceField_->setDigit(unit);
  float step = 1;
  for (int32_t i = 0; i < unit; ++i) step /= 10;
  priceField_->setIncrement(step);
  entrustPriceView_->setPriceDataWithDigit(*data, unit);

  auto front = YRKProjectContext::sharedInstance().currentVisibleViewControler();
  if (std::dynamic_pointer_cast<WTEntrustBaseController>(front) && !updateTime_ &&
      textLength(stockCodeField_->text()) == 6) {
    std::weak_ptr<WTEntrustBaseController> weak = sharedAs<WTEntrustBaseController>();
    updateTime_ = fnd::Timer::scheduledTimer(kRefreshSeconds, true, [weak](fnd::Timer&) {
      if (auto page = weak.lock()) page->requestMarket();
    });
  }
  if (availableAmountField_->text().empty()) {
    accountType_ = data->accountType.value_or("");
    const int32_t row = WTDataHelper::getMatchedRowByAccountType(accountType_);
    if (row >= 0) accountField_->setSelectedRow(row);
    requestAvailableAmount();
  }
}

void WTEntrustBaseController::selectPrice(const std::string& price) {
  if (price.empty()) return;
  priceField_->setText(price);
  requestAvailableAmount();
}

void WTEntrustBaseController::updownTextFieldChangeTextValue(UpdownTextField&, const std::string&) {
  requestAvailableAmount();
}

void WTEntrustBaseController::textFieldDidEndEditing(ui::TextField& field) {
  if (&field == priceField_.get()) requestAvailableAmount();
}

std::shared_ptr<ui::AlertView> WTEntrustBaseController::showDialog(const std::string& title,
                                                                   const std::string& message, int64_t tag,
                                                                   const std::string& cancel,
                                                                   std::vector<std::string> others) {
  return WTViewBaseController::showDialog(this, title, message, tag, cancel, std::move(others));
}

}  // namespace yrk
