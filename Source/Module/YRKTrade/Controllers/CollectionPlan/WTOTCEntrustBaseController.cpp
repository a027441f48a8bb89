/*
 * Builds the order form for OTC products and collection plans and keeps its boxes consistent while
 * the user types; talking to the counter is left to derived pages. Opener arguments set the order
 * type and code, loadUIData lays out the views from them, and viewWillAppear or a completed code
 * calls the virtual requestProductInfo. Text changes arrive through stopEditing, which leads
 * either to that look-up or to the redemption estimate. Apart from stored arguments, state lives
 * in the views themselves, so code that may run before loadUIData checks a view pointer first.
 */
#include "WTOTCEntrustBaseController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Graphics/TextLayout.h"
#include "TradeArtwork.h"
#include "UIKit/Screen.h"
#include "UIKit/TextView.h"
#include "UIViewController+KeyboardButton.h"
#include "WTUIUtil.h"

namespace yrk {

namespace wt_otc_entrust_base {

constexpr gfx::Color kEstimateColor = gfx::Color::fromRGB(84, 79, 86);
constexpr double kBoxFontSize = 15;  // WTUIUtil's text boxes

std::shared_ptr<ui::TextField> readOnlyField(const gfx::Rect& frame) {
  auto field = WTUIUtil::createTextFieldKeyboardType(frame, ui::KeyboardType::Default);
  // Shown as a box like the typed ones, but never edited.
  field->setUserInteractionEnabled(false);
  return field;
}

}  // namespace wt_otc_entrust_base

namespace wob = wt_otc_entrust_base;

// The guard keeps a second call from replacing the model and observing text changes twice. The
// model is made here because makeModel is virtual: called from this class's constructor it would
// not reach a derived override.
void WTOTCEntrustBaseController::init() {
  if (isInitialised()) return;
  WTViewBaseController::init();
  planModel_ = makeModel();
  observeTextChanges();
}

// An absent key leaves the current value alone. The type has to arrive before loadUIData, which
// decides the layout from it; a code of any length is stored, but viewWillAppear uses it only at
// six characters.
void WTOTCEntrustBaseController::applyJumpArguments(const fnd::Value& arguments) {
  if (arguments.hasKey(fnd::Value("entrustType"))) setEntrustType(arguments.intFor("entrustType"));
  if (arguments.hasKey(fnd::Value("stockCode"))) setStockCode(arguments.stringFor("stockCode"));
}

void WTOTCEntrustBaseController::loadUIData() {
  WTViewBaseController::loadUIData();
  if (!planModel_) planModel_ = makeModel();
  const double W = ui::Screen::main().bounds().width();
  const double H = ui::Screen::main().bounds().height();
  // Read once for the whole layout, so a later setEntrustType does not add or remove the tick box.
  // The comparison is with the family's own redemption type: 1304 builds the short form for OTC,
  // but the form with the tick box for plans, where redemption is 1503.
  const bool redeem = isRedemption();
  auto self = sharedAs<WTOTCEntrustBaseController>();

  mianView_ = std::make_shared<ui::ScrollView>(gfx::Rect{0, 0, W, H - 130 - 44});
  mianView_->setIdentifier(prefix_ == "Plan" ? "MianView" : prefix_ + "Form");
  view()->addSubview(mianView_);
  auto caption = [&](double y, const std::string& title) {
    auto label = WTUIUtil::createLabelWithFrameText({15, y, 70, 30}, title);
    mianView_->addSubview(label);
    return label;
  };
  auto box = [&](double y, const std::string& name, std::shared_ptr<ui::TextField> field) {
    field->setIdentifier(prefix_ + name);
    mianView_->addSubview(field);
    return field;
  };
  const auto frameAt = [W](double y) { return gfx::Rect{90, y, W - 105, 30}; };
  caption(10, "产品代码");
  codeField_ = box(10, "Code", WTUIUtil::createTextFieldKeyboardType(frameAt(10), ui::KeyboardType::Default));
  codeField_->setDelegate(self);
  caption(45, "产品名称");
  productNameField_ = box(45, "Name", wob::readOnlyField(frameAt(45)));
  caption(80, "产品净值");
  productValueField_ = box(80, "NetValue", wob::readOnlyField(frameAt(80)));
  availableFundsLabel_ = caption(115, "可用资金");
  availableFundsField_ = box(115, "Available", wob::readOnlyField(frameAt(115)));
  caption(150, "可用额度");
  laveAmountField_ = box(150, "Limit", wob::readOnlyField(frameAt(150)));
  laveAmountField_->layer()->setBorderColor(gfx::Color::clear());
  entrustAmountLabel_ = caption(185, "认购金额");
  entrustAmountField_ = box(185, "Amount", WTUIUtil::createTextFieldKeyboardType(frameAt(185), ui::KeyboardType::NumberPad));
  entrustAmountField_->setDelegate(self);

  // Zero width on purpose: x is the right edge that updateEstimate measures back from, and
  // rmbRect_ itself stays unchanged afterwards.
  rmbRect_ = {W - kRMBRight, kRMBTop, 0, 20};
  rmbLabel_ = std::make_shared<ui::Label>(rmbRect_);
  rmbLabel_->setIdentifier(prefix_ + "Money");
  rmbLabel_->setTextAlignment(gfx::TextAlignment::Left);
  rmbLabel_->setTextColor(wob::kEstimateColor);
  rmbLabel_->setBackgroundColor(gfx::Color::clear());
  rmbLabel_->setFont(gfx::Font::systemFont(13));
  rmbLabel_->setAdjustsFontSizeToFitWidth(true);
  mianView_->addSubview(rmbLabel_);

  double buttonY = 235;
  if (!redeem) {
    selectBtn_ = std::make_shared<ui::Button>(gfx::Rect{15, 260, 20, 20});
    selectBtn_->setIdentifier(prefix_ + "Agree");
    selectBtn_->setImage(TradeArtwork::image("trade_unselected.png"), ui::ControlState::Normal);
    selectBtn_->setImage(TradeArtwork::image("trade_selected.png"), ui::ControlState::Selected);
    // The page owns the button and the button owns this handler, so a strong capture would form a
    // cycle and the page would never be freed.
    std::weak_ptr<WTOTCEntrustBaseController> weak = self;
    selectBtn_->addTarget(
        [weak](ui::Control& c, const ui::Event*) {
          if (auto page = weak.lock()) page->selectAction(static_cast<ui::Button&>(c));
        },
        ui::ControlEvents::TouchUpInside);
    mianView_->addSubview(selectBtn_);
    // The text's box is (45, 250, W − 55, 40), grown where the font's two lines need more than 40
    // points, and kept clear of the buttons under it.
    const gfx::Font agreeFont = gfx::Font::systemFont(14);
    const double agreeHeight = std::max(40.0, std::ceil(gfx::measureText(kAgreementText, agreeFont, {W - 55, 0}, gfx::LineBreakMode::WordWrap, 2).height));
    // 270 is the centre of the tick box (260 + 20 / 2) and 288 stays two points above the buttons
    // at 290. At the minimum height of 40 the top is min(250, 248) = 248, so the text ends at 288;
    // a taller text grows upwards and keeps that lower edge.
    auto agree = WTUIUtil::createLabelWithFrameText({45, std::min(270 - agreeHeight / 2, 288 - agreeHeight), W - 55, agreeHeight},
                                                     kAgreementText);
    agree->setTextAlignment(gfx::TextAlignment::Left);
    agree->setFont(agreeFont);
    agree->setAdjustsFontSizeToFitWidth(false);
    agree->setNumberOfLines(2);
    mianView_->addSubview(agree);
    buttonY = 290;
  }

  std::weak_ptr<WTOTCEntrustBaseController> weak = self;
  // Submit and reset share this handler; iconAction receives the button, whose tag (0 or 1) tells
  // them apart.
  auto action = [weak](ui::Control& control, const ui::Event*) {
    if (auto page = weak.lock()) page->iconAction(static_cast<const ui::Button&>(control));
  };
  submitBtn_ = WTUIUtil::createButtonText({15, buttonY, 135, 30}, "");
  submitBtn_->setTag(0);
  submitBtn_->setIdentifier(prefix_ + "Submit");
  submitBtn_->addTarget(action, ui::ControlEvents::TouchUpInside);
  mianView_->addSubview(submitBtn_);
  resetBtn_ = WTUIUtil::createBoardButton({W - 150, buttonY, 135, 30}, "重置");
  resetBtn_->setTag(1);
  resetBtn_->setIdentifier(prefix_ + "Reset");
  resetBtn_->addTarget(action, ui::ControlEvents::TouchUpInside);
  mianView_->addSubview(resetBtn_);
  // Follows buttonY, so the list gains the room the missing tick box frees: on a 667-point-high
  // screen it starts at 327 and is 296 high, or at 272 and 351 high for redemption.
  listFrame_ = {0, buttonY + 37, W, H - 44 - (buttonY + 37)};
  mianView_->setContentSize({W, mianView_->frame().height() + 60});
  // Has to come after the boxes are added, since it walks the subviews present at the time of the
  // call.
  addCloseButtonToKeyboard(*mianView_);
}

void WTOTCEntrustBaseController::addCloseButtonToKeyboard(ui::View& container) {
  std::weak_ptr<WTOTCEntrustBaseController> weak = sharedAs<WTOTCEntrustBaseController>();
  // A function rather than one shared view, because a view can sit in only one place: each box
  // gets a bar of its own.
  auto bar = [weak] {
    auto view = std::make_shared<ui::View>(gfx::Rect{0, 0, 320, 30});
    view->setBackgroundColor(gfx::Color::clear());
    auto button = std::make_shared<ui::Button>(gfx::Rect{0, 0, 30, 30});
    button->setImage(TradeArtwork::image("trade_close.png"), ui::ControlState::Normal);
    button->setIdentifier("KeyboardCloseButton");
    button->addTarget(
        [weak](ui::Control&, const ui::Event*) {
          if (auto page = weak.lock()) page->closeAction();
        },
        ui::ControlEvents::TouchUpInside);
    view->addSubview(button);
    return view;
  };
  for (const auto& sub : container.subviews()) {
    if (auto* field = dynamic_cast<ui::TextField*>(sub.get())) field->setInputAccessoryView(bar());
    else if (auto* text = dynamic_cast<ui::TextView*>(sub.get())) text->setInputAccessoryView(bar());
  }
}

void WTOTCEntrustBaseController::closeAction() {
  if (isViewLoaded()) UIViewController_KeyboardButton::endEditing(*view());
}

// The search restarts at 15 points on every call, so a short name shown after a long one returns
// to full size. It goes down in half points and stops at 8 even if the name is still too wide.
void WTOTCEntrustBaseController::showProductName(const std::string& name) {
  if (!productNameField_) return;
  const double room = productNameField_->textRect().width();
  double size = wob::kBoxFontSize;
  while (size > 8 && gfx::measureText(name, gfx::Font::systemFont(size)).width > room) size -= 0.5;
  productNameField_->setFont(gfx::Font::systemFont(size));
  setTextQuietly(*productNameField_, name);
}

void WTOTCEntrustBaseController::selectAction(ui::Button& button) { button.setSelected(!button.isSelected()); }

void WTOTCEntrustBaseController::viewWillAppear(bool animated) {
  WTViewBaseController::viewWillAppear(animated);
  // The code is written quietly, so the look-up is started explicitly here instead of through
  // stopEditing.
  if (textLength(stockCode_) == 6 && codeField_) {
    setTextQuietly(*codeField_, stockCode_);
    requestProductInfo();
  }
}

// Changes made while settingText() holds are ignored, so filling the form from code does not start
// look-ups. An amount change recomputes the estimate with the net value its box holds at that
// moment.
void WTOTCEntrustBaseController::stopEditing(const fnd::Notification& notification) {
  if (settingText() || !codeField_) return;
  if (notification.object.get() == codeField_.get()) {
    if (followCode() == CodeEdit::Complete) requestProductInfo();
    return;
  }
  if (notification.object.get() == entrustAmountField_.get() && isRedemption()) updateEstimate();
}

void WTOTCEntrustBaseController::updateEstimate() {
  if (!rmbLabel_) return;
  // strtof gives 0 for an empty box, so a missing net value or amount ends as an empty estimate
  // without a separate check.
  const float estimate = std::strtof(productValueField_->text().c_str(), nullptr) *
                         std::strtof(entrustAmountField_->text().c_str(), nullptr);
  char formatted[64];
  std::snprintf(formatted, sizeof formatted, "%0.2f", double(estimate));
  // Tests the rounded text, not the product: 0.0001 × 1 formats as "0.00" and shows nothing, while
  // 1.0234 × 1000 shows "1023.40元".
  const std::string text = std::strtod(formatted, nullptr) != 0 ? std::string(formatted) + "元" : std::string();
  rmbLabel_->setText(text);
  const double width = text.empty() ? 0 : gfx::measureText(text, gfx::Font::systemFont(13)).width;
  // Moves the left edge so that the right one stays put: at 375 points wide, a text 50 wide starts
  // at 310 and ends at 360.
  rmbLabel_->setFrame({rmbRect_.x() - width, rmbRect_.y(), width, 20});
}

void WTOTCEntrustBaseController::clearView(bool clearCode) {
  if (!codeField_) return;
  if (clearCode) setTextQuietly(*codeField_, "");
  for (const auto& field : {productNameField_, productValueField_, availableFundsField_, entrustAmountField_,
                            laveAmountField_})
    setTextQuietly(*field, "");
  rmbLabel_->setText("");
  // Walks a copy, because removeFromSuperview changes the list being iterated. The tag limit
  // spares submit (0) and reset (1).
  for (const auto& sub : std::vector<ui::ViewPtr>(mianView_->subviews()))
    if (std::dynamic_pointer_cast<ui::Button>(sub) && sub->tag() > 999) sub->removeFromSuperview();
  // Acceptance is given anew after each clearing, so a tick made for one product does not carry
  // over to the next. The redemption form has no box to untick.
  if (selectBtn_) selectBtn_->setSelected(false);
}

// Returns the first failing check, or an empty string when the form can be sent. A box not yet
// built counts as empty, and a missing tick box as unticked unless the type is redemption. With
// the box ticked and an amount typed, "88010" passes the empty checks and fails on its length.
std::string WTOTCEntrustBaseController::formProblem() const {
  const std::string code = codeField_ ? codeField_->text() : std::string();
  const std::string amount = entrustAmountField_ ? entrustAmountField_->text() : std::string();
  if (!isRedemption() && !(selectBtn_ && selectBtn_->isSelected())) return "请仔细阅读并接受相关条款";
  if (code.empty()) return "请输入产品代码";
  if (amount.empty()) return "请输入金额";
  if (textLength(code) != 6) return "产品代码必须为完整6位";
  return {};
}

// The cast also matches derived classes, so OTC and collection-plan forms count as one family.
bool WTOTCEntrustBaseController::isFormOfFamily(const ui::ViewController& page) const {
  return dynamic_cast<const WTOTCEntrustBaseController*>(&page) != nullptr;
}

}  // namespace yrk
