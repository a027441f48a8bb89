/*
 * Builds the panels for placing a quick order: a menu with round buy, sell and undo keys, and the
 * order form that takes the menu's place in the same parent and frame. The form reads its code,
 * prices and limits from the current trend, and shares one keypad between its price and amount
 * fields while acting as that keypad's delegate. Typing, price steps, limit keys and position keys
 * all end in the same refresh of the order value and the action keys. Limits and the largest
 * amount arrive later through callbacks from the orders manager. Create the form through its
 * factory method, since its setup needs an owning shared pointer.
 */
#include "YRKTradeLightningViews.h"

#include <cmath>
#include <cstdlib>

#include "Foundation/NotificationCenter.h"
#include "Graphics/Context.h"
#include "Graphics/TextLayout.h"
#include "NumberFormat.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Keyboard.h"
#include "UIKit/Label.h"
#include "UIKit/Layer.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"
#include "UIResponder+InputView.h"
#include "YRKDrawingModels.h"
#include "YRKImageCache.h"
#include "YRKPopoverView.h"
#include "YRKTradeLightningOrders.h"
#include "YRKTradeOrdersManager.h"

namespace yrk {

namespace YRKTradeLightningViews_detail {

constexpr gfx::Color kPanel = gfx::Color::fromRGB(238, 238, 238);
constexpr gfx::Color kLine = gfx::Color::fromRGB(200, 200, 200);
constexpr gfx::Color kText = gfx::Color::fromRGB(34, 34, 34);
constexpr gfx::Color kBuy = gfx::Color::fromRGB(221, 0, 0);
constexpr gfx::Color kSell = gfx::Color::fromRGB(70, 145, 238);
constexpr gfx::Color kPressed = gfx::Color::fromRGB(214, 214, 214);
constexpr gfx::Color kDisabled = gfx::Color::fromRGB(204, 204, 204);
constexpr gfx::Color kLimitUp = gfx::Color::fromRGB(239, 57, 57);
constexpr gfx::Color kLimitDown = gfx::Color::fromRGB(76, 169, 42);
constexpr uint64_t kGuideType = 4;

gfx::Image marketImage(const std::string& name) {
  return YRKImageCache::sharedInstance().marketImageNamed("Image/Market", name + ".png", name);
}

// Adds the line as a subview, so the panels call this before adding their own content, which then
// stacks above it. The line takes the view's width at the time of the call.
void panelBackground(ui::View& view) {
  view.setBackgroundColor(kPanel);
  auto line = std::make_shared<ui::View>(gfx::Rect{0, 0, view.frame().width(), 1});
  line->setBackgroundColor(kLine);
  view.addSubview(line);
}

std::shared_ptr<ui::Button> button(const gfx::Rect& frame, const std::string& id, const std::string& title,
                                   gfx::Color titleColor, double fontSize) {
  auto b = std::make_shared<YRKEnlargeButton>(frame);
  b->setIdentifier(id);
  b->setTitle(title);
  b->setTitleColor(titleColor);
  b->titleLabel()->setFont(gfx::Font::systemFont(fontSize));
  return b;
}

// The button keeps the action for as long as it lives. An action that held a strong pointer to the
// view owning the button would therefore keep both alive, which is why the form passes weak
// pointers.
void onTap(ui::Button& b, std::function<void()> action) {
  b.addTarget([action = std::move(action)](ui::Control&, const ui::Event*) { action(); }, ui::ControlEvents::TouchUpInside);
}

void bordered(ui::View& v, gfx::Color color) {
  v.layer()->setBorderWidth(1);
  v.layer()->setBorderColor(color);
}

// A grey key with the pressed grey.
void greyKey(ui::Button& b) {
  // One-pixel images stand in for a background colour because a background image can be set per
  // control state, which gives the pressed look without any code on touch.
  b.setBackgroundImage(gfx::Image::solidColor(kPanel, {1, 1}));
  b.setBackgroundImage(gfx::Image::solidColor(kPressed, {1, 1}), ui::ControlState::Highlighted);
  bordered(b, kLine);
}

// The price written with its decimals.
std::string priceText(float price, int32_t precision) {
  return NumberFormat::format_stringWithFloatValuePrecision(price, precision);
}

// Paints the first headLength and last tailLength characters in one colour and the middle in
// another. Lengths count characters, not bytes: "可买500股" with head 2 and tail 1 leaves just "500"
// in the rest colour. The font comes from the base attributes, as the second set carries a colour
// alone.
gfx::AttributedString coloured(const std::string& text, size_t headLength, gfx::Color head, gfx::Color rest,
                               double fontSize, size_t tailLength = 0) {
  gfx::TextAttributes base;
  base.font = gfx::Font::systemFont(fontSize);
  base.foregroundColor = rest;
  gfx::AttributedString s(text, base);
  gfx::TextAttributes h;
  h.foregroundColor = head;
  s.addAttributes(h, {0, headLength});
  // The length test keeps the unsigned subtraction from wrapping when the text is shorter than the
  // tail.
  if (tailLength > 0 && s.length() >= tailLength) s.addAttributes(h, {s.length() - tailLength, tailLength});
  return s;
}

// The full-window guide: dimmed except a rounded hole over the order book; the first touch
// removes it.
class GuideOverlay : public ui::View {
 public:
  GuideOverlay(const gfx::Rect& frame, const gfx::Rect& hole) : ui::View(frame), hole_(hole) {
    // A clear background lets the window show through the hole; the dimming comes from drawRect
    // alone.
    setBackgroundColor(gfx::Color::clear());
  }
  void drawRect(gfx::Context& ctx, const gfx::Rect&) override {
    ctx.setFillColor(gfx::Color::fromRGB(0, 0, 0, 0.5));
    ctx.beginPath();
    ctx.addRect(bounds());
    ctx.addRoundedRect(hole_, 10);
    // With the even-odd rule a point in the hole lies inside both shapes, a count of two, and
    // stays unpainted, while a point outside it lies in one and is dimmed.
    ctx.eoFillPath();
  }
  void touchesBegan(const ui::TouchSet&, const ui::Event*) override { removeFromSuperview(); }

 private:
  gfx::Rect hole_;
};

}  // namespace YRKTradeLightningViews_detail

namespace tlv = YRKTradeLightningViews_detail;

// ---------------------------------------------------------------- menu

YRKTradeMenuView::YRKTradeMenuView(const gfx::Rect& frame) : ui::View(frame) {
  tlv::panelBackground(*this);
  const double W = frame.width(), H = frame.height();
  const double y0 = H - 54;
  const double h = std::floor(float((y0 - 24) / 3));
  const double c = W / 3;
  // One row per round key. The member pointer lets a single loop build all three and still give
  // each its own action.
  struct Round {
    const char* title;
    const char* caption;
    const char* id;
    gfx::Color color;
    void (YRKTradeMenuView::*action)();
  };
  const Round rounds[] = {{"买", "闪电买入", "lightning.buy", tlv::kBuy, &YRKTradeMenuView::buy},
                          {"卖", "闪电卖出", "lightning.sell", tlv::kSell, &YRKTradeMenuView::sell},
                          {"撤", "撤单/查询", "lightning.undo", tlv::kText, &YRKTradeMenuView::undo}};
  for (int k = 0; k < 3; ++k) {
    auto b = tlv::button({k * c + (c - 2 * h) / 2, 12, 2 * h, 2 * h}, rounds[k].id, rounds[k].title,
                         gfx::Color::white(), 20);
    b->setBackgroundColor(rounds[k].color);
    // The key is 2h wide and high, so a corner radius of h makes it a circle.
    b->layer()->setCornerRadius(h);
    // The action is copied into the lambda, because the table is local to the constructor and gone
    // before the first tap.
    tlv::onTap(*b, [this, action = rounds[k].action] { (this->*action)(); });
    addSubview(b);
    auto caption = std::make_shared<ui::Label>(gfx::Rect{k * c, y0 - h - 8, c, h});
    caption->setText(rounds[k].caption);
    caption->setFont(gfx::Font::systemFont(15));
    caption->setTextColor(tlv::kText);
    caption->setTextAlignment(gfx::TextAlignment::Center);
    addSubview(caption);
  }
  // Two equal keys with 10 points at each side and between them: at W = 375 each is 172.5 wide and
  // the second runs from 192.5 to 365.
  const double bw = (W - 30) / 2;
  auto go = tlv::button({10, y0, bw, 44}, "lightning.goTrade", "去交易下单", tlv::kSell, 15);
  go->setBackgroundColor(tlv::kPanel);
  tlv::bordered(*go, tlv::kSell);
  tlv::onTap(*go, [this] { goTrade(); });
  addSubview(go);
  auto cancel = tlv::button({bw + 20, y0, bw, 44}, "lightning.close", "取消", tlv::kText, 15);
  cancel->setBackgroundColor(tlv::kPanel);
  tlv::bordered(*cancel, tlv::kText);
  tlv::onTap(*cancel, [this] { close(); });
  addSubview(cancel);
}

void installLightningOrderPanels() {
  // Registers a maker that returns the menu as a plain view. It has to be in place before
  // YRKTradeLightningOrders is asked to make a menu.
  YRKTradeLightningOrders::setMenuMaker(
      [](const gfx::Rect& frame) -> std::shared_ptr<ui::View> { return std::make_shared<YRKTradeMenuView>(frame); });
}

void YRKTradeMenuView::goTrade() { YRKTradeOrdersManager::goTradePage(); }

void YRKTradeMenuView::close() { removeFromSuperview(); }

void YRKTradeMenuView::buy() { openForm(true); }

void YRKTradeMenuView::sell() { openForm(false); }

void YRKTradeMenuView::undo() { YRKTradeOrdersManager::goRevokeTrade(); }

// Swaps the menu for the form. Without a login it goes to the trade page instead and leaves the
// menu where it is; without a parent there is nowhere to put a form, so nothing happens.
void YRKTradeMenuView::openForm(bool isBuy) {
  if (!YRKTradeOrdersManager::isLogin()) {
    YRKTradeOrdersManager::goTradePage();
    return;
  }
  auto parent = superview();
  if (!parent) return;
  // Holds the menu until the method returns, since removeFromSuperview may drop the last other
  // reference while this method is still running.
  auto keep = sharedAs<YRKTradeMenuView>();
  auto form = YRKTradeDetailView::create(frame(), isBuy);
  form->setTag(YRKTradeLightningOrders::kFormTag);
  parent->addSubview(form);
  showOverlayer();
  removeFromSuperview();
}

// Shows the guide when a trend and a window exist, the trend still wants it shown, its segment
// type is 1 and the order book is visible. An early return leaves the guide unmarked, so a later
// opening can still show it.
void YRKTradeMenuView::showOverlayer() {
  auto trend = YRKTradeLightningOrders::currentTrend();
  auto w = YRKTradeLightningOrders::window();
  if (!trend || !w || !trend->lightningGuideShouldShow() || trend->lightningSegmentType() != 1 ||
      !trend->lightningShowsOrderBook())
    return;
  const gfx::Rect hole = trend->lightningPanRectInWindow(1);
  // The overlay covers the window's bounds, so the hole can be used in window coordinates without
  // conversion.
  auto overlay = std::make_shared<tlv::GuideOverlay>(w->bounds(), hole);
  overlay->setTag(YRKTradeLightningOrders::kGuideTag);
  // Hangs the picture from the hole's lower edge, its right side 10 points left of the hole's
  // middle: with midX at 300 it spans 27 to 290.
  auto picture = std::make_shared<ui::ImageView>(gfx::Rect{hole.midX() - 273, hole.maxY(), 263, 50.5});
  picture->setImage(tlv::marketImage("over_fasttrade"));
  overlay->addSubview(picture);
  w->addSubview(overlay);
  // Marked as shown only after the overlay is in the window.
  trend->lightningGuideShown();
}

// ---------------------------------------------------------------- form

std::shared_ptr<YRKTradeDetailView> YRKTradeDetailView::create(const gfx::Rect& frame, bool isBuy) {
  // Construction takes two steps because build() calls sharedAs, which needs a shared pointer that
  // already owns the form; inside the constructor there is none.
  auto form = std::make_shared<YRKTradeDetailView>(frame, isBuy);
  form->build();
  return form;
}

YRKTradeDetailView::YRKTradeDetailView(const gfx::Rect& frame, bool isBuy)
    : ui::View(frame),
      isBuy_(isBuy),
      originFrame_(frame),
      accent_(isBuy ? tlv::kBuy : tlv::kSell),
      format_(fnd::NumberFormatter::Style::Decimal),
      amountFormat_(fnd::NumberFormatter::Style::Decimal) {
  // format_ writes share counts without decimals, amountFormat_ writes money with exactly two.
  format_.setMaximumFractionDigits(0);
  amountFormat_.setMinimumFractionDigits(2);
  amountFormat_.setMaximumFractionDigits(2);
  amountFormat_.setUsesGroupingSeparator(true);
}

// The centre keeps block observers until they are removed. Both tokens are still empty if build()
// never ran, hence the checks.
YRKTradeDetailView::~YRKTradeDetailView() {
  auto& center = fnd::NotificationCenter::defaultCenter();
  if (showObserver_) center.removeObserver(showObserver_);
  if (hideObserver_) center.removeObserver(hideObserver_);
}

// Asks the current trend on each call rather than storing the code, and gives an empty string when
// there is no trend.
std::string YRKTradeDetailView::code() const {
  auto trend = YRKTradeLightningOrders::currentTrend();
  return trend ? trend->lightningCode() : std::string();
}

// The order matters: the precision is needed before any price is written, the keypad before
// setActionButtonEnable, which also updates it, and the labels, fields and orders manager before
// the refreshes and queries at the end.
void YRKTradeDetailView::build() {
  auto trend = YRKTradeLightningOrders::currentTrend();
  auto model = trend ? trend->lightningDetailModel() : nullptr;
  // Without a model the precision keeps the value it had before build().
  if (model) precision_ = model->precesion();
  orderManager_ = std::make_shared<YRKTradeOrdersManager>(code());
  const double W = frame().width(), H = frame().height();
  tlv::panelBackground(*this);
  // Key actions and observers capture this weak pointer, so none of them keeps the form alive or
  // runs on one that has gone.
  std::weak_ptr<YRKTradeDetailView> weak = sharedAs<YRKTradeDetailView>();

  // One keypad serves both fields as their input view. It learns which field to edit from
  // textFieldDidBeginEditing.
  keypad_ = std::make_shared<YRKTradeKeypadView>(gfx::Rect{0, 0, ui::Screen::main().bounds().width(),
                                                           YRKTradeKeypadView::kHeight},
                                                 isBuy_);
  keypad_->setDelegate(this);

  // Top: the account and the close button.
  // At least one line of its font high (the panel's 145 points leave 14).
  accountLabel_ = std::make_shared<ui::Label>(gfx::Rect{18, 10, 203, std::max(H - 131, 18.0)});
  accountLabel_->setText("当前帐号：" + YRKTradeOrdersManager::tradeLoginName());
  accountLabel_->setFont(gfx::Font::systemFont(14));
  accountLabel_->setTextColor(tlv::kText);
  addSubview(accountLabel_);
  auto closeBtn = std::make_shared<YRKEnlargeButton>(gfx::Rect{W - 34, -8, 29, 21});
  closeBtn->setIdentifier("lightning.formClose");
  closeBtn->setImage(tlv::marketImage("minute_trade_close"));
  closeBtn->enlargeInsets = {10, 15, 10, 5};
  // The locked pointer also holds the form while close() takes it out of its parent.
  tlv::onTap(*closeBtn, [weak] { if (auto self = weak.lock()) self->close(); });
  addSubview(closeBtn);

  // The order value badge.
  const gfx::Image badgeImage = tlv::marketImage(isBuy_ ? "minute_price_buy" : "minute_price_sell");
  auto badge = std::make_shared<ui::ImageView>(gfx::Rect{221, H - 131, 85, 20});
  const double bw = badgeImage.size().width;
  // Stretched in its middle column: the left cap half the width, the right cap the rest less one.
  const double leftCap = std::floor(bw / 2);
  // An image 20 wide gets caps of 10 and 9, leaving one column to stretch. The lower bound of 0
  // covers an image of zero width, where the right cap would come out as -1.
  badge->setImage(badgeImage.stretchable({0, leftCap, 0, std::max(0.0, bw - leftCap - 1)}));
  badge_ = badge;
  addSubview(badge_);
  amountLabel_ = std::make_shared<ui::Label>(gfx::Rect{5, 0, 65, 20});
  amountLabel_->setIdentifier("lightning.value");
  amountLabel_->setFont(gfx::Font::systemFont(12));
  amountLabel_->setTextColor(gfx::Color::white());
  badge_->addSubview(amountLabel_);

  // Price row.
  const double py = H - 111;
  auto minus = tlv::button({18, py, 30, 30}, "lightning.minus", "", gfx::Color::white(), 15);
  minus->setTitle(std::nullopt);
  minus->setBackgroundColor(accent_);
  minus->setImage(tlv::marketImage("minute_minus"));
  tlv::onTap(*minus, [weak] { if (auto self = weak.lock()) self->priceDecrease(); });
  auto plus = tlv::button({168, py, 30, 30}, "lightning.plus", "", gfx::Color::white(), 15);
  plus->setTitle(std::nullopt);
  plus->setBackgroundColor(accent_);
  plus->setImage(tlv::marketImage("minute_plus"));
  tlv::onTap(*plus, [weak] { if (auto self = weak.lock()) self->priceIncrease(); });
  priceField_ = std::make_shared<ui::TextField>(gfx::Rect{47, py, 122, 30});
  priceField_->setIdentifier("lightning.price");
  priceField_->setFont(gfx::Font::systemFont(15));
  priceField_->setTextAlignment(gfx::TextAlignment::Center);
  tlv::bordered(*priceField_, tlv::kLine);
  priceField_->setBackgroundColor(gfx::Color::white());
  priceField_->setText(model ? tlv::priceText(model->price(), precision_) : "");
  priceField_->setInputView(keypad_);
  priceField_->setDelegate(std::shared_ptr<ui::TextFieldDelegate>(sharedAs<YRKTradeDetailView>()));
  // The right-hand items of this row and the two below subtract their x plus 18 from W, so all end
  // 18 points from the edge: at W = 375 this field spans 221 to 357.
  numberField_ = std::make_shared<ui::TextField>(gfx::Rect{221, py, W - 239, 30});
  numberField_->setIdentifier("lightning.amount");
  numberField_->setFont(gfx::Font::systemFont(15));
  tlv::bordered(*numberField_, tlv::kLine);
  numberField_->setBackgroundColor(gfx::Color::white());
  // An empty 5-point view keeps the text off the border.
  numberField_->setLeftView(std::make_shared<ui::View>(gfx::Rect{0, 0, 5, 30}));
  numberField_->setLeftViewMode(ui::TextFieldViewMode::Always);
  numberField_->setPlaceholder(isBuy_ ? "买入数量" : "卖出数量");
  numberField_->setInputView(keypad_);
  numberField_->setDelegate(std::shared_ptr<ui::TextFieldDelegate>(sharedAs<YRKTradeDetailView>()));
  // The price field (47 to 169) overlaps each step key by one point. Adding it first puts the keys
  // on top, so its side borders disappear under them.
  addSubview(priceField_);
  addSubview(minus);
  addSubview(plus);
  addSubview(numberField_);

  // Limits row.
  const double ly = H - 71;
  // Builds one limit key and stores its label in the member passed by reference, which
  // setHightLimit fills later. A separate label carries the two-coloured text in place of the
  // button's title.
  auto makeLimit = [&](const gfx::Rect& r, const char* id, std::shared_ptr<ui::Label>& label,
                       void (YRKTradeDetailView::*action)()) {
    auto b = tlv::button(r, id, "", tlv::kText, 12);
    b->setTitle(std::nullopt);
    tlv::greyKey(*b);
    label = std::make_shared<ui::Label>(gfx::Rect{0, 0, r.width(), r.height()});
    label->setFont(gfx::Font::systemFont(12));
    label->setTextAlignment(gfx::TextAlignment::Center);
    // Lets a tap on the label reach the button below it.
    label->setUserInteractionEnabled(false);
    b->addSubview(label);
    tlv::onTap(*b, [weak, action] { if (auto self = weak.lock()) ((*self).*action)(); });
    addSubview(b);
  };
  makeLimit({18, ly, 86, 18}, "lightning.limitUp", limitUp_, &YRKTradeDetailView::setLimitUpPrice);
  makeLimit({112, ly, 86, 18}, "lightning.limitDown", limitDown_, &YRKTradeDetailView::setLimitDownPrice);
  numberLabel_ = std::make_shared<ui::Label>(gfx::Rect{198, ly, W - 216, 18});
  numberLabel_->setIdentifier("lightning.max");
  numberLabel_->setTextAlignment(gfx::TextAlignment::Right);
  numberLabel_->setTextColor(tlv::kText);
  // 5/7 of 14 points is 10, the same smaller size that setMaxAmount chooses for long text.
  numberLabel_->setMinimumScaleFactor(5.0 / 7.0);
  addSubview(numberLabel_);

  // Bottom row.
  const double by = H - 43;
  const char* positions[] = {"全仓", "半仓", "1/3仓"};
  for (int i = 0; i < 3; ++i) {
    // positionAction maps tags 100 to 102 to fractions in the order of these titles, so the two
    // must stay in step. They are separate from the keypad's own position tags.
    const int64_t tag = 100 + i;
    auto b = tlv::button({18 + 72.0 * i, by, 59, 32}, "lightning.position." + std::to_string(tag), positions[i],
                         tlv::kText, 15);
    b->setTag(tag);
    tlv::greyKey(*b);
    tlv::onTap(*b, [weak, tag] { if (auto self = weak.lock()) self->positionAction(tag); });
    addSubview(b);
  }
  actionBtn_ = tlv::button({234, by, W - 252, 32}, "lightning.action", isBuy_ ? "买入" : "卖出", gfx::Color::white(), 15);
  actionBtn_->setTitleColor(gfx::Color::white(), ui::ControlState::Disabled);
  tlv::onTap(*actionBtn_, [weak] { if (auto self = weak.lock()) self->buySellAction(); });
  addSubview(actionBtn_);
  // The amount field starts empty, so there is nothing to send yet.
  setActionButtonEnable(false);

  auto& center = fnd::NotificationCenter::defaultCenter();
  showObserver_ = center.addObserverForName("UIKeyboardWillShowNotification", nullptr, [weak](const fnd::Notification& n) {
    if (auto self = weak.lock()) self->keyboardWillShow(n.userInfo);
  });
  hideObserver_ = center.addObserverForName("UIKeyboardWillHideNotification", nullptr, [weak](const fnd::Notification& n) {
    if (auto self = weak.lock()) self->keyboardWillHide(n.userInfo);
  });

  // Fills the labels from the model, or with zeros without one, until the queries answer. This
  // comes before the queries so that a reply arriving at once is not overwritten by these starting
  // values.
  calculateAmountWithPrice(model ? model->price() : 0, 0);
  setMaxAmount(0);
  setHightLimit(model ? model->upStopPrice() : 0, model ? model->downStopPrice() : 0);
  queryLimitPrice();
  queryMaxAmount(false);
}

// The number of smallest price steps in one unit of price: 100 for two decimals, 1000 for three.
int64_t YRKTradeDetailView::stepOf(int32_t precision) { return int64_t(std::pow(10.0, precision)); }

bool YRKTradeDetailView::acceptsPrice(float price, float upStopPrice, float downStopPrice, int32_t precision) {
  const float s = float(stepOf(precision));
  const float p = std::round(price * s), u = std::round(upStopPrice * s), d = std::round(downStopPrice * s);
  return !(p > u || p < d);
}

// Rounds down to whole lots of 100 shares: a third of 1000 is 333.3, which gives 300. Half of 100
// gives 0, since 50 is less than one lot.
int64_t YRKTradeDetailView::positionAmount(int64_t numberLimit, float fraction) {
  const float product = float(numberLimit) * fraction;
  return int64_t(std::floor(double(product) / 100.0)) * 100;
}

// Cuts the price to whole steps before multiplying, so digits beyond the precision do not count.
// 10.25 with 200 shares and two decimals gives 1025 * 200 / 100 = 2050.
float YRKTradeDetailView::orderValue(float price, int64_t quantity, int32_t precision) {
  const float s = float(stepOf(precision));
  return std::trunc(price * s) * float(quantity) / s;
}

void YRKTradeDetailView::queryLimitPrice() {
  std::weak_ptr<YRKTradeDetailView> weak = sharedAs<YRKTradeDetailView>();
  orderManager_->queryLimitPrice(code(), [weak](const std::string& high, const std::string& low) {
    // The reply comes as text; strtof turns text that does not start with a number into 0. A reply
    // that finds the form gone is dropped.
    if (auto self = weak.lock()) self->setHightLimit(std::strtof(high.c_str(), nullptr), std::strtof(low.c_str(), nullptr));
  });
}

// The largest buy depends on the price in the field, the largest sell does not. Callers pass
// priceOnly when just the price has changed, which skips the query for a sell. Without a code
// there is nothing to ask.
void YRKTradeDetailView::queryMaxAmount(bool priceOnly) {
  const std::string c = code();
  if (c.empty()) return;
  std::weak_ptr<YRKTradeDetailView> weak = sharedAs<YRKTradeDetailView>();
  auto done = [weak](int64_t amount) {
    if (auto self = weak.lock()) self->setMaxAmount(amount);
  };
  if (isBuy_) {
    orderManager_->queryBuyAmount(c, priceField_->text(), done);
  } else if (!priceOnly) {
    orderManager_->querySellAmount(c, done);
  }
}

// Stores the limits that acceptsPrice checks against and that the limit keys fill in, then
// rewrites both labels. The head length of 3 covers the two characters and the space before the
// price.
void YRKTradeDetailView::setHightLimit(float high, float low) {
  upStopPrice_ = high;
  downStopPrice_ = low;
  limitUp_->setAttributedText(
      tlv::coloured("涨停 " + tlv::priceText(high, precision_), 3, tlv::kText, tlv::kLimitUp, 12));
  limitDown_->setAttributedText(
      tlv::coloured("跌停 " + tlv::priceText(low, precision_), 3, tlv::kText, tlv::kLimitDown, 12));
}

// Sets the ceiling that setTradeAmount enforces and position keys take their share of, so while it
// is 0 those keys give 0.
void YRKTradeDetailView::setMaxAmount(int64_t amount) {
  numberLimit_ = amount;
  const std::string text = std::string(isBuy_ ? "可买" : "可卖") + format_.string(amount) + "股";
  double size = 14;
  // Measured at 14 points first; text wider than the label drops to 10.
  if (gfx::measureText(text, gfx::Font::systemFont(14)).width > numberLabel_->frame().width()) size = 10;
  numberLabel_->setAttributedText(tlv::coloured(text, 2, tlv::kText, accent_, size, 1));
}

void YRKTradeDetailView::setLimitUpPrice() { setTradePrice(upStopPrice_, false); }

void YRKTradeDetailView::setLimitDownPrice() { setTradePrice(downStopPrice_, false); }

void YRKTradeDetailView::priceIncrease() {
  // Starts from the text in the field, not from price_, because typing changes the text alone.
  // With two decimals 10.05 becomes 10.06; a step past a limit is refused by setTradePrice and the
  // field stays as it was.
  setTradePrice(std::strtof(priceField_->text().c_str(), nullptr) + float(std::pow(0.1, precision_)), false);
}

void YRKTradeDetailView::priceDecrease() {
  setTradePrice(std::strtof(priceField_->text().c_str(), nullptr) - float(std::pow(0.1, precision_)), false);
}

bool YRKTradeDetailView::bothFieldsFilled() const {
  return !priceField_->text().empty() && !numberField_->text().empty();
}

// The common path for limit and step keys. A price outside the limits changes nothing. The field
// is written first because the calls after it read its text: the filled check, and the buy query,
// whose largest amount depends on the new price.
void YRKTradeDetailView::setTradePrice(float price, bool animation) {
  if (!acceptsPrice(price, upStopPrice_, downStopPrice_, precision_)) return;
  price_ = price;
  priceField_->setText(tlv::priceText(price, precision_));
  setActionButtonEnable(bothFieldsFilled());
  // An empty amount reads as 0, so the badge shows a value of zero.
  calculateAmountWithPrice(price, std::strtoll(numberField_->text().c_str(), nullptr, 10));
  queryMaxAmount(true);
  if (animation) UITextField_TextScaleAnimation::animi_textScaleReverse(priceField_, 8, 2.0, 0.4, true, nullptr);
}

// Ignores an amount above the current maximum. An amount of 0, as from a position too small for
// one lot, is still written but disables the action keys.
void YRKTradeDetailView::setTradeAmount(int64_t amount) {
  if (amount > numberLimit_) return;
  numberField_->setText(std::to_string(amount));
  setActionButtonEnable(!priceField_->text().empty() && amount > 0);
  // The value of the order as it would go: the price in the field, which may have been typed or
  // come with the form rather than been picked.
  calculateAmountWithPrice(std::strtof(priceField_->text().c_str(), nullptr), amount);
}

void YRKTradeDetailView::setTradePosition(float fraction) { setTradeAmount(positionAmount(numberLimit_, fraction)); }

void YRKTradeDetailView::calculateAmountWithPrice(float price, int64_t number) {
  const float value = orderValue(price, number, precision_);
  amountLabel_->setText("¥ " + amountFormat_.string(double(value)));
  // The 1e4 width is more than the text needs, so the result is its natural width. The badge then
  // takes that plus 20 points, at least 25: text 60 wide gives a badge of 80.
  const double width = amountLabel_->sizeThatFits({1e4, amountLabel_->frame().height()}).width;
  amountLabel_->setFrame({5, 0, width, amountLabel_->frame().height()});
  gfx::Rect f = badge_->frame();
  badge_->setFrame({f.x(), f.y(), std::max(width + 20, 25.0), f.height()});
}

// The form and the keypad each have an action key. Changing them together here keeps them in
// agreement.
void YRKTradeDetailView::setActionButtonEnable(bool enable) {
  actionBtn_->setEnabled(enable);
  actionBtn_->setBackgroundColor(enable ? accent_ : tlv::kDisabled);
  keypad_->setActionButtonEnable(enable);
}

void YRKTradeDetailView::positionAction(int64_t tag) {
  // A tag outside 100 to 102 gives the fraction 0 and so an amount of 0.
  const float fraction = tag == 100 ? 1.0f : tag == 101 ? 0.5f : tag == 102 ? 1.0f / 3.0f : 0.0f;
  setTradePosition(fraction);
}

void YRKTradeDetailView::buySellAction() { tradeAction(isBuy_); }

// Reached from the form's own key and, through the delegate call, from the keypad's action key.
// Price and amount go out as the text standing in the fields.
void YRKTradeDetailView::tradeAction(bool buy) {
  // Captures nothing, so it does not depend on the form still being there when the order call
  // finishes.
  auto done = [] { YRKTradeLightningOrders::removeLightningOrders(); };
  if (buy) {
    orderManager_->entrustBuy(code(), priceField_->text(), numberField_->text(), done);
  } else {
    orderManager_->entrustSell(code(), priceField_->text(), numberField_->text(), done);
  }
}

void YRKTradeDetailView::close() {
  // Ends editing before the form leaves its parent, so that the keypad is dismissed with it.
  if (auto f = keypad_->firstResponder()) f->resignFirstResponder();
  removeFromSuperview();
}

bool YRKTradeDetailView::textFieldShouldChangeInRangeReplacementString(ui::TextField& field, gfx::TextRange,
                                                                      const std::string& replacement) {
  // Refuses the "." key in the amount field, where a whole number of shares is expected. A
  // deletion arrives as an empty replacement and passes.
  return !(&field == numberField_.get() && replacement == ".");
}

// Runs after each keypad edit and works both numbers out again from the text. The maximum is not
// queried here but when editing of the price ends, which saves a query per key.
void YRKTradeDetailView::textFieldValueChanged(ui::TextField&) {
  setActionButtonEnable(bothFieldsFilled());
  calculateAmountWithPrice(std::strtof(priceField_->text().c_str(), nullptr),
                           std::strtoll(numberField_->text().c_str(), nullptr, 10));
}

void YRKTradeDetailView::textFieldDidBeginEditing(ui::TextField& field) {
  // Any field other than the price field is taken to be the amount field.
  keypad_->setFirstResponder(&field == priceField_.get() ? priceField_ : numberField_);
}

void YRKTradeDetailView::textFieldDidEndEditing(ui::TextField& field) {
  // From here the keypad's text and delete keys do nothing until a field begins editing again.
  keypad_->setFirstResponder(nullptr);
  if (&field == priceField_.get()) queryMaxAmount(true);
}

void YRKTradeDetailView::keyboardWillShow(const fnd::Value& userInfo) {
  const gfx::Rect end = ui::rectFromValue(userInfo["UIKeyboardFrameEndUserInfoKey"]);
  const double duration = userInfo["UIKeyboardAnimationDurationUserInfoKey"].doubleValue();
  // Measured from the original frame, not the current one, so repeated notifications do not push
  // the form further up. It rises by the keyboard's height less kKeypadRise.
  const gfx::Rect target{originFrame_.x(), originFrame_.y() - (end.height() - kKeypadRise), originFrame_.width(),
                         originFrame_.height()};
  std::weak_ptr<YRKTradeDetailView> weak = sharedAs<YRKTradeDetailView>();
  ui::View::animate(duration, [weak, target] { if (auto self = weak.lock()) self->setFrame(target); });
}

void YRKTradeDetailView::keyboardWillHide(const fnd::Value& userInfo) {
  const double duration = userInfo["UIKeyboardAnimationDurationUserInfoKey"].doubleValue();
  std::weak_ptr<YRKTradeDetailView> weak = sharedAs<YRKTradeDetailView>();
  // Returns to the frame the form was created with, wherever it stands now.
  const gfx::Rect target = originFrame_;
  ui::View::animate(duration, [weak, target] { if (auto self = weak.lock()) self->setFrame(target); });
}

}  // namespace yrk
