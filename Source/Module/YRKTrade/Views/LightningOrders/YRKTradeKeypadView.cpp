/*
 * Lays out an order-entry keypad and turns taps into edits of one text field or into calls on a
 * delegate. The constructor places the keys and lines once, from the size of the frame; after
 * that, taps run the click methods. Text and delete taps work on the field held weakly as first
 * responder, asking the delegate before the edit and telling it afterwards. Position and action
 * taps leave the field alone and hand the delegate a fraction or a side. Text keys have no effect
 * until the owner has set a first responder.
 */
#include "YRKTradeKeypadView.h"

#include "Foundation/Text.h"
#include "Graphics/Context.h"
#include "UIKit/Button.h"
#include "UIKit/TextField.h"
#include "YRKImageCache.h"

namespace yrk {

namespace YRKTradeKeypadView_detail {

constexpr gfx::Color kKeyBackground = gfx::Color::fromRGB(220, 220, 220);
constexpr gfx::Color kKeyTitle = gfx::Color::fromRGB(34, 34, 34);
constexpr gfx::Color kTopLine = gfx::Color::fromRGB(200, 200, 200);
constexpr gfx::Color kBuy = gfx::Color::fromRGB(221, 0, 0);
constexpr gfx::Color kSell = gfx::Color::fromRGB(70, 145, 238);
constexpr gfx::Color kDisabled = gfx::Color::fromRGB(204, 204, 204);
// Title i gets the tag kPositionTag + i in the constructor, and fractionOfTag turns that offset
// back into a fraction, so the order here and the cases there must change together.
constexpr const char* kPositionTitles[] = {"全仓", "半仓", "1/3仓", "2/3仓"};

gfx::Image marketImage(const std::string& name) {
  return YRKImageCache::sharedInstance().marketImageNamed("Image/Market", name + ".png", name);
}

}  // namespace YRKTradeKeypadView_detail

namespace kpd = YRKTradeKeypadView_detail;

YRKKeypadSeparatorView::YRKKeypadSeparatorView(const gfx::Rect& frame, bool vertical)
    : ui::View(frame), vertical_(vertical) {
  setBackgroundColor(kpd::kKeyBackground);
  // The lines lie between keys and must not take touches themselves.
  setUserInteractionEnabled(false);
}

std::shared_ptr<YRKKeypadSeparatorView> YRKKeypadSeparatorView::separatorViewWithFrame(const gfx::Rect& frame,
                                                                                      bool vertical) {
  return std::make_shared<YRKKeypadSeparatorView>(frame, vertical);
}

void YRKKeypadSeparatorView::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  const gfx::Rect b = bounds();
  ctx.setLineWidth(1);
  // The loop index picks both the colour and the offset across the line: the darker stroke at 0,
  // the near-white one at 1.
  const gfx::Color colors[] = {gfx::Color::fromRGB(184, 184, 184), gfx::Color::fromRGB(255, 253, 253)};
  for (int i = 0; i < 2; ++i) {
    ctx.setStrokeColor(colors[i]);
    ctx.beginPath();
    if (vertical_) {
      ctx.moveTo(i, 0);
      ctx.lineTo(i, b.height());
    } else {
      ctx.moveTo(0, i);
      ctx.lineTo(b.width(), i);
    }
    ctx.strokePath();
  }
}

YRKTradeKeypadView::YRKTradeKeypadView(const gfx::Rect& frame, bool isBuy) : ui::View(frame), isBuy_(isBuy) {
  const double W = frame.width(), H = frame.height();
  // The height left under the 1-point top line. At kHeight (186) it is 185, so a left key is (185
  // - 8) / 5 = 35.4 high and a digit key (185 - 6) / 4 = 44.75; both columns end exactly at 186.
  const double f = H - 1;
  setBackgroundColor(kpd::kKeyBackground);
  auto top = std::make_shared<ui::View>(gfx::Rect{0, 0, W, 1});
  top->setBackgroundColor(kpd::kTopLine);
  addSubview(top);

  // Left column: the position keys, then ".".
  const double g = (f - 8) * 0.2;
  for (int i = 0; i < 4; ++i) {
    const double y = 1 + i * (g + 2);
    auto key = addKey({0, y, 70, g}, kpd::kPositionTitles[i]);
    key->setTag(kPositionTag + i);
    key->addTarget([this, tag = kPositionTag + i](ui::Control&, const ui::Event*) { clickPositionBtn(tag); },
                   ui::ControlEvents::TouchUpInside);
    addSeparator({0, y + g, 70, 2}, false);
  }
  addKey({0, 1 + 4 * (g + 2), 70, g}, ".")->addTarget(
      [this](ui::Control&, const ui::Event*) { clickTextBtn("."); }, ui::ControlEvents::TouchUpInside);

  // Digits.
  const double u = (W - 148) / 3;
  const double v = (f - 6) * 0.25;
  const double xs[] = {72, 74 + u, 76 + 2 * u};
  addSeparator({70, 1, 2, f}, true);
  addSeparator({72 + u, 1, 2, f}, true);
  addSeparator({74 + 2 * u, 1, 2, f}, true);
  addSeparator({76 + 3 * u, 1, 2, f}, true);
  const char* titles[3][4] = {{"1", "4", "7", "000"}, {"2", "5", "8", "0"}, {"3", "6", "9", nullptr}};
  for (int c = 0; c < 3; ++c) {
    for (int r = 0; r < 4; ++r) {
      const gfx::Rect rect{xs[c], 1 + r * (v + 2), u, v};
      // The null entry, third column and last row, marks the place of the hide key.
      if (titles[c][r]) {
        const std::string title = titles[c][r];
        // The title is captured by value because the loop's string is gone by the time the key is
        // tapped.
        addKey(rect, title)->addTarget([this, title](ui::Control&, const ui::Event*) { clickTextBtn(title); },
                                       ui::ControlEvents::TouchUpInside);
      } else {
        // addKey uses the name as both identifier and title, so a picture key clears its title
        // afterwards and keeps the identifier.
        auto hide = addKey(rect, "hide");
        hide->setTitle(std::nullopt);
        hide->setImage(kpd::marketImage("minute_trade_keyboard"));
        hide->addTarget([this](ui::Control&, const ui::Event*) { clickDismissBtn(); }, ui::ControlEvents::TouchUpInside);
      }
      addSeparator({rect.x(), rect.maxY(), u, 2}, false);
    }
  }

  // Right column: delete and the action key.
  const double k = (f - 2) / 2;
  const double x = 78 + 3 * u;
  auto del = addKey({x, 1, 70, k}, "delete");
  del->setTitle(std::nullopt);
  del->setImage(kpd::marketImage("minute_trade_delete"));
  del->addTarget([this](ui::Control&, const ui::Event*) { clickDeleteBtn(); }, ui::ControlEvents::TouchUpInside);
  addSeparator({x, 1 + k, 70, 2}, false);
  actionBtn_ = addKey({x, k + 3, 70, k}, "action");
  actionBtn_->setTitle(isBuy ? "买入" : "卖出");
  actionBtn_->setTitleColor(gfx::Color::white());
  // Set for the disabled state too, so the title stays white on the grey background.
  actionBtn_->setTitleColor(gfx::Color::white(), ui::ControlState::Disabled);
  actionBtn_->titleLabel()->setFont(gfx::Font::systemFont(20));
  actionBtn_->setBackgroundColor(isBuy ? kpd::kBuy : kpd::kSell);
  actionBtn_->addTarget([this](ui::Control&, const ui::Event*) { isBuy_ ? clickBuyBtn() : clickSellBtn(); },
                        ui::ControlEvents::TouchUpInside);
}

std::shared_ptr<ui::Button> YRKTradeKeypadView::addKey(const gfx::Rect& frame, const std::string& name) {
  auto key = std::make_shared<ui::Button>(frame);
  key->setIdentifier("keypad." + name);
  key->setTitle(name);
  key->setTitleColor(kpd::kKeyTitle);
  key->titleLabel()->setFont(gfx::Font::systemFont(19));
  key->setBackgroundColor(kpd::kKeyBackground);
  addSubview(key);
  return key;
}

void YRKTradeKeypadView::addSeparator(const gfx::Rect& frame, bool vertical) {
  addSubview(YRKKeypadSeparatorView::separatorViewWithFrame(frame, vertical));
}

std::shared_ptr<ui::Button> YRKTradeKeypadView::key(const std::string& name) const {
  // The cast is there for calling viewWithIdentifier from a const method; the dynamic cast also
  // gives null when the view found is not a button.
  return std::dynamic_pointer_cast<ui::Button>(const_cast<YRKTradeKeypadView*>(this)->viewWithIdentifier("keypad." + name));
}

float YRKTradeKeypadView::fractionOfTag(int64_t tag) {
  switch (tag) {
    case kPositionTag: return 1.0f;
    case kPositionTag + 1: return 0.5f;
    case kPositionTag + 2: return 1.0f / 3.0f;
    case kPositionTag + 3: return 2.0f / 3.0f;
    default: return 0.0f;
  }
}

void YRKTradeKeypadView::setActionButtonEnable(bool enable) {
  actionBtn_->setEnabled(enable);
  // The background is one colour, not one per control state, so it has to be chosen again on each
  // change.
  actionBtn_->setBackgroundColor(!enable ? kpd::kDisabled : isBuy_ ? kpd::kBuy : kpd::kSell);
}

gfx::TextRange YRKTradeKeypadView::selectedRange(const ui::TextField& field) { return field.selectedRange(); }

// With "1234" in the field, "23" selected and the key "000", the range is {1, 2}, the text becomes
// "10004" and the caret lands at 4. Without a delegate the edit goes ahead unasked.
void YRKTradeKeypadView::clickTextBtn(const std::string& title) {
  auto field = firstResponder();
  if (!field) return;
  const gfx::TextRange range = selectedRange(*field);
  if (delegate_ && !delegate_->textFieldShouldChangeInRangeReplacementString(*field, range, title)) return;
  std::string text = field->text();
  // Ranges count UTF-16 units while the string holds UTF-8 bytes, so both ends are converted
  // before the replacement.
  const size_t from = fnd::text::utf8Offset(text, range.location);
  const size_t to = fnd::text::utf8Offset(text, range.end());
  text.replace(from, to - from, title);
  field->setText(text);
  field->setSelectedRange({range.location + fnd::text::utf16Length(title), 0});
  if (delegate_) delegate_->textFieldValueChanged(*field);
}

void YRKTradeKeypadView::clickDeleteBtn() {
  auto field = firstResponder();
  // The empty check also protects length - 1 below, which is unsigned and would wrap round at
  // zero.
  if (!field || field->text().empty()) return;
  std::string text = field->text();
  const size_t length = fnd::text::utf16Length(text);
  const gfx::TextRange last{length - 1, 1};
  if (delegate_ && !delegate_->textFieldShouldChangeInRangeReplacementString(*field, last, "")) return;
  // Erases from the last unit to the end: "12.5" has length 4, so the cut is at 3 and leaves
  // "12.".
  text.erase(fnd::text::utf8Offset(text, length - 1));
  field->setText(text);
  if (delegate_) delegate_->textFieldValueChanged(*field);
}

void YRKTradeKeypadView::clickPositionBtn(int64_t tag) {
  if (delegate_ && delegate_->answersTradePosition()) delegate_->tradePosition(fractionOfTag(tag));
}

void YRKTradeKeypadView::clickDismissBtn() {
  if (auto field = firstResponder()) field->resignFirstResponder();
}

void YRKTradeKeypadView::clickBuyBtn() {
  if (delegate_ && delegate_->answersTradeAction()) delegate_->tradeAction(true);
}

void YRKTradeKeypadView::clickSellBtn() {
  if (delegate_ && delegate_->answersTradeAction()) delegate_->tradeAction(false);
}

}  // namespace yrk
