/*
 * Lays out the stock order form and joins its controls to the inherited quoted-form logic. A text
 * change reaches stopEditing, which asks for the market data once the code is complete; the base
 * then calls back through requestQuote and showQuote to send the request and fill the panel. init
 * must run before a quote is asked, because it creates the request model, and loadUIData before
 * the form is checked, because it creates the fields. The prices and codes handed between pages
 * live in the shared DLDataManagement and are emptied here.
 */
#include "WTEntrustBaseController.h"

#include "DLDataManagement.h"
#include "Foundation/Text.h"
#include "NavigationItemArtwork.h"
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

std::shared_ptr<ui::Label> title(const gfx::Rect& frame, const std::string& text) {
  return WTUIUtil::createLabelWithFrameText(frame, text);
}

}  // namespace wt_entrust_base

namespace web = wt_entrust_base;
namespace HUD = UIViewController_HUD;

void WTEntrustBaseController::init() {
  // A second call would replace the model and register the text observer again, so it returns
  // early.
  if (isInitialised()) return;
  WTViewBaseController::init();
  entrustModel_ = std::make_shared<TradeEntrustModel>();
  observeTextChanges();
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
  // The account list is read once, while the view is built.
  accountField_->setListData(WTDataHelper::getShareHolderAccountList());

  root->addSubview(web::title({15, 45, 70, 30}, "证券代码"));
  codeField_ = WTUIUtil::createTextFieldKeyboardType({90, 45, 110, 30}, ui::KeyboardType::NumberPad);
  codeField_->setIdentifier("EntrustCode");
  codeField_->setDelegate(self);
  root->addSubview(codeField_);
  nameField_ = WTUIUtil::createLabelWithFrameText({210, 45, W - 210, 30}, "");
  nameField_->setIdentifier("EntrustName");
  root->addSubview(nameField_);

  root->addSubview(web::title({15, 80, 70, 30}, "委托价格"));
  priceField_ = UpdownTextField::create({90, 80, W - 105, 30});
  // Two decimals and a step of 0.01 hold only until a quote brings the security's own precision.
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
  // The arrows move by 100: from 200 they go to 300 or 100.
  amountField_->setIncrement(100);
  amountField_->setDigit(0);
  amountField_->setIdentifier("EntrustAmount");
  root->addSubview(amountField_);

  // The page holds its buttons and they hold their action; a strong pointer in it would keep the
  // page alive for good.
  std::weak_ptr<WTEntrustBaseController> weak = self;
  auto action = [weak](ui::Control& control, const ui::Event*) {
    // The cast is sound because the action is attached only to the two buttons below, which carry
    // different tags.
    if (auto page = weak.lock()) page->iconAction(static_cast<const ui::Button&>(control));
  };
  submitBtn_ = WTUIUtil::createButtonText({15, 198, 135, 30}, "");
  submitBtn_->setTag(0);
  submitBtn_->setIdentifier("EntrustSubmit");
  submitBtn_->addTarget(action, ui::ControlEvents::TouchUpInside);
  root->addSubview(submitBtn_);
  // Placed from the right edge: at width 320 it spans 170 to 305, mirroring the submit button's 15
  // to 150.
  clearBtn_ = WTUIUtil::createBoardButton({W - 150, 198, 135, 30}, "清空");
  clearBtn_->setTag(1);
  clearBtn_->setIdentifier("EntrustClear");
  clearBtn_->addTarget(action, ui::ControlEvents::TouchUpInside);
  root->addSubview(clearBtn_);

  // The height is what remains under the form: a 667-point screen gives 667 - 44 - 235 = 388.
  entrustPriceView_ = EntrustPriceView::create({0, kPanelTop, W, H - 44 - kPanelTop});
  entrustPriceView_->setDelegate(self);
  root->addSubview(entrustPriceView_);
  // The picker's list opens over the fields under it.
  root->addSubview(accountField_);

  auto refresh = setRefreshBarButton(*this, "EntrustRefresh", [weak] {
    if (auto page = weak.lock()) page->requestMarket();
  });
  refresh->setImage(NavigationItemArtwork::image("nav_refresh_highlight"), ui::ControlState::Highlighted);

  UIViewController_KeyboardButton::addCloseButtonToKeyboard(*this);
}

void WTEntrustBaseController::applyJumpArguments(const fnd::Value& arguments) {
  // A jump without "stockCode" leaves the stored code as it was. The code is only kept here, since
  // the fields may not exist yet.
  if (arguments.hasKey(fnd::Value("stockCode"))) setStockCode(arguments.stringFor("stockCode"));
}

void WTEntrustBaseController::viewWillAppear(bool animated) {
  WTViewBaseController::viewWillAppear(animated);
  // Runs at each appearance, when the view is loaded and the fields can take the handed code.
  showHandedCode(stockCode_);
}

void WTEntrustBaseController::viewWillDisappear(bool animated) {
  WTQuotedOrderForm::viewWillDisappear(animated);
  // These values outlive the page, so they are emptied here; otherwise the next reader would find
  // this page's code and price.
  auto& data = DLDataManagement::sharedDLDataManagement();
  data.setWtfastCode("");
  data.setWtfastType("");
  data.setWtfastPrice("");
  data.setTradePrice("");
}

void WTEntrustBaseController::stopEditing(const fnd::Notification& notification) {
  // Ignores changes the form makes itself while it sets text, notices that arrive before the view
  // exists, and those of other fields such as price and quantity.
  if (settingText() || !codeField_ || notification.object.get() != codeField_.get()) return;
  // followCode applies the code rule to the new text; only a result of Complete leads to a
  // request, so partial codes send nothing.
  if (followCode() == CodeEdit::Complete) requestMarket();
}

void WTEntrustBaseController::clearView(bool clearCode) {
  // The code field stands for the whole form: without it the amount field and panel used below do
  // not exist either.
  if (!codeField_) return;
  clearQuotedFields(clearCode, *amountField_);
  entrustPriceView_->clearView();
  // Only the handed prices go. The handed code and type stay until the page disappears.
  auto& data = DLDataManagement::sharedDLDataManagement();
  data.setWtfastPrice("");
  data.setTradePrice("");
}

std::string WTEntrustBaseController::formProblem() const {
  // The quantity field belongs to this class, so it is passed to the shared check; it must already
  // exist.
  return quotedFormProblem(*amountField_);
}

bool WTEntrustBaseController::isFormOfFamily(const ui::ViewController& page) const {
  // The cast also accepts subclasses, so buy and sell pages count as one family.
  return dynamic_cast<const WTEntrustBaseController*>(&page) != nullptr;
}

void WTEntrustBaseController::requestQuote(const std::string& code,
                                           TradeRequestHelper::TypedHandler<TRDPackageData11102> onQuote) {
  // The handler is moved on to the model, so it cannot be used here afterwards.
  entrustModel_->requestQuote(*this, code, std::move(onQuote));
}

void WTEntrustBaseController::showQuote(const TRDPackageData11102& data, int32_t digits) {
  entrustPriceView_->setPriceDataWithDigit(data, digits);
}

}  // namespace yrk
