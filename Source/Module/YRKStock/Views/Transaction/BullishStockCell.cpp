/*
 * Shows how many users are bullish or bearish on a stock and lets the user vote for a side.
 * setData is the refresh: updateDescriptionContent writes the raw counts, the earlier vote's text
 * and the button state, and placeCounts then shortens the counts and lays both sides out. The
 * record TransactionContext holds for recordCode() takes precedence over item_, which serves only
 * while there is none. A tap changes no counts here; it plays a short animation and hands the
 * delegate a signed number.
 */
#include "BullishStockCell.h"

#include <cmath>
#include <cstdlib>

#include "CommonFormatFunc.h"
#include "DateHelpers/NSDate+Convenience.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "Graphics/Context.h"
#include "ProgressViews.h"
#include "ThemeAddition.h"
#include "TransactionContext.h"
#include "UIImage+Util.h"
#include "UIKit/Animation.h"
#include "UIKit/Screen.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"

namespace yrk {

namespace BullishStockCell_cpp {

// Black stands in when there is no theme or the theme lacks the id. The result is a plain colour
// read at the time of the call, so labels coloured with it take on a new theme only when they are
// coloured again.
gfx::Color theme(uint64_t id) {
  auto t = YRKProjectContext::sharedInstance().currentTheme();
  return t ? t->colorWithID(id).value_or(gfx::Color::black()) : gfx::Color::black();
}

double screenWidth() { return ui::Screen::main().bounds().width(); }

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, double size, gfx::TextAlignment alignment) {
  return ui::makeLabel(frame, gfx::Font::systemFont(size), gfx::Color::black(), {}, alignment);
}

// The side pictures: an upward arrow in a disc (bullish, red) and a downward one (bearish,
// green); the "none" forms in grey for the side the user did not vote for.
gfx::Image votePicture(bool up, gfx::Color color) {
  // The arrow is two strokes in one path: the shaft, then the two sides of the head, which meet at
  // the shaft's tip.
  return UIImage_Util::roundStrokedArtwork({30, 30}, [up, color](gfx::Context& ctx) {
    ctx.setFillColor(color);
    ctx.fillEllipseInRect({1, 1, 28, 28});
    ctx.setStrokeColor(gfx::Color::white());
    ctx.setLineWidth(2.6);
    ctx.beginPath();
    if (up) {
      ctx.moveTo(15, 22);
      ctx.lineTo(15, 8.5);
      ctx.moveTo(9.5, 14);
      ctx.lineTo(15, 8.5);
      ctx.lineTo(20.5, 14);
    } else {
      ctx.moveTo(15, 8);
      ctx.lineTo(15, 21.5);
      ctx.moveTo(9.5, 16);
      ctx.lineTo(15, 21.5);
      ctx.lineTo(20.5, 16);
    }
    ctx.strokePath();
  });
}

// The grey pictures share their shapes with the coloured ones, so a change of state alters the
// colour alone. An unknown name gives an empty image.
gfx::Image drawVote(const std::string& name) {
  const gfx::Color red = gfx::Color::fromRGBHex(0xE2393A), green = gfx::Color::fromRGBHex(0x2BA245),
                   grey = gfx::Color::fromRGB(178, 182, 189);
  if (name == "transaction_bullish.png") return votePicture(true, red);
  if (name == "transaction_bearish.png") return votePicture(false, green);
  if (name == "transaction_nonebullish.png") return votePicture(true, grey);
  if (name == "transaction_nonebearish.png") return votePicture(false, grey);
  return {};
}

gfx::Image image(const std::string& name) { return UIImage_Util::shippedOrDrawnArtwork("Transaction", name, drawVote); }

// Colours the first occurrence of `word` (nothing for an empty word or one not in the text).
void colourWord(gfx::AttributedString& text, const std::string& word, gfx::Color color) {
  if (word.empty()) return;
  const std::u16string& all = text.utf16();
  // Position and length are counted in UTF-16 units, not in UTF-8 bytes. In "3天前您看好这只股票" the word
  // "看好" is found at 4 with length 2, though it takes six bytes in UTF-8.
  const std::u16string w = fnd::text::toUtf16(word);
  const size_t at = all.find(w);
  if (at == std::u16string::npos) return;
  gfx::TextAttributes a;
  a.foregroundColor = color;
  text.addAttributes(a, {at, w.size()});
}

// Moves the view without resizing it, so its width must be final first; placeCounts calls
// sizeToFit before it.
void rightEdgeAt(ui::View& view, double right) {
  gfx::Rect f = view.frame();
  f.origin.x = right - f.size.width;
  view.setFrame(f);
}

}  // namespace BullishStockCell_cpp

namespace BSC = BullishStockCell_cpp;

BullishStockCell::BullishStockCell(std::string reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, std::move(reuseIdentifier)) {
  const double w = BSC::screenWidth();
  const double bw = w - 10;
  auto selected = std::make_shared<ui::View>(bounds());
  selected->setBackgroundColor(gfx::Color::clear());
  selected->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  setSelectedBackgroundView(selected);
  setBackgroundColor(gfx::Color::clear());

  box_ = std::make_shared<ui::View>(gfx::Rect{5, 7, bw, 60});
  box_->layer()->setBorderWidth(1);
  ThemeAddition::setThemeBorderColor(box_->layer(), 374);
  contentView()->addSubview(box_);

  bullishButton_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  bullishButton_->setFrame({0, 0, bw / 2, 60});
  // The tags 1 and 2 are what buttonClick tells the sides apart by.
  bullishButton_->setTag(1);
  bearishButton_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  bearishButton_->setFrame({bw - 150, 0, bw / 2, 60});
  bearishButton_->setTag(2);
  for (const auto& b : {bullishButton_, bearishButton_}) {
    b->setBackgroundColor(gfx::Color::clear());
    // The button keeps its own handler, so a strong pointer captured there would make the button
    // keep itself alive.
    std::weak_ptr<ui::Button> weakButton = b;
    b->addTarget(
        [this, weakButton](ui::Control&, const ui::Event*) {
          if (auto button = weakButton.lock()) buttonClick(button->tag());
        },
        ui::ControlEvents::TouchUpInside);
    box_->addSubview(b);
  }

  bullishImageView_ = std::make_shared<ui::ImageView>(gfx::Rect{15, 15, 30, 30});
  bullishImageView_->setImage(BSC::image("transaction_bullish.png"));
  bullishLabel_ = BSC::label({50, 15, 100, 40}, 24, gfx::TextAlignment::Left);
  bullishWLabel_ = BSC::label({0, 20, 40, 40}, 17, gfx::TextAlignment::Left);
  bullishWLabel_->setText("万");
  bullishWLabel_->setHidden(true);
  bullishTagLabel_ = BSC::label({0, 20, 40, 40}, 15, gfx::TextAlignment::Left);
  bullishTagLabel_->setText("看好");

  bearishImageView_ = std::make_shared<ui::ImageView>(gfx::Rect{bw - 45, 15, 30, 30});
  bearishImageView_->setImage(BSC::image("transaction_bearish.png"));
  bearishWLabel_ = BSC::label({0, 20, 40, 40}, 17, gfx::TextAlignment::Left);
  bearishWLabel_->setText("万");
  bearishWLabel_->setHidden(true);
  bearishLabel_ = BSC::label({bw - 50, 15, 100, 40}, 24, gfx::TextAlignment::Right);
  bearishTagLabel_ = BSC::label({0, 20, 40, 40}, 15, gfx::TextAlignment::Right);
  bearishTagLabel_->setText("看空");
  for (const auto& v : std::initializer_list<ui::ViewPtr>{bullishImageView_, bullishLabel_, bullishWLabel_,
                                                           bullishTagLabel_, bearishImageView_, bearishWLabel_,
                                                           bearishLabel_, bearishTagLabel_}) {
    // Pictures and labels lie above the two buttons; with interaction off, taps reach the button
    // beneath.
    v->setUserInteractionEnabled(false);
    box_->addSubview(v);
  }

  progressView_ = std::make_shared<CMTransactProgressView>(gfx::Rect{15, 50, bw - 30, 2});
  // Lies across both buttons too, so it must also let taps through.
  progressView_->setUserInteractionEnabled(false);
  box_->addSubview(progressView_);

  descriptLabel_ = BSC::label({0, 80, w, 25}, 13, gfx::TextAlignment::Center);
  // An earlier vote's line runs wider than a 320-point screen at 13 points: it shrinks to show whole.
  descriptLabel_->setAdjustsFontSizeToFitWidth(true);
  descriptLabel_->setMinimumScaleFactor(0.75);
  // Hidden until updateDescriptionContent finds a vote to describe.
  descriptLabel_->setHidden(true);
  contentView()->addSubview(descriptLabel_);

  // An empty item comes before the first setData, so the cell has counts to show even before
  // setItem is called.
  item_ = std::make_shared<YRKBullishItem>();
  setData();
}

// The item's own code comes first; code_ is used only while the item has none. Lookups for the
// text, the bar and the votes all go through here, so they agree on the stock.
std::string BullishStockCell::recordCode() const {
  return item_ && !item_->code().empty() ? item_->code() : code_;
}

// Null becomes an empty item, so item_ is not left null. Nothing is redrawn here; setData must
// follow for the new counts to show.
void BullishStockCell::setItem(std::shared_ptr<YRKBullishItem> item) {
  item_ = item ? std::move(item) : std::make_shared<YRKBullishItem>();
}

// From 10000 on the count is given in units of ten thousand with two decimals: 9999 stays "9999",
// while 12345 becomes "1.23" and sets the flag, on which the caller shows the separate "万" label.
// The flag is written on both outcomes, so a caller may reuse one variable.
std::string BullishStockCell::countText(int32_t count, bool* tenThousands) {
  const bool big = count >= 10000;
  if (tenThousands) *tenThousands = big;
  return big ? fnd::format("%.2f", count / 10000.0) : fnd::format("%d", count);
}

// Gives an empty string unless the record holds a vote of 1 or -1. There are three wordings: a
// vote made today, an older one since which the price has moved, and an older one with the price
// unchanged. Only the second names a direction and a percentage.
gfx::AttributedString BullishStockCell::descriptionFor(const YRKBullishItem& r, const std::string& currentPrice,
                                                        const std::string& today, int64_t days) {
  if (r.bullish() != 1 && r.bullish() != -1) return {};
  // Prices arrive as text; atof gives 0 for an empty or unreadable one.
  const double p = std::atof(r.price().c_str());
  const double c = std::atof(currentPrice.c_str());
  // Against a price of 0 (none known yet) the move is shown as none rather than infinite.
  const std::string change = fnd::format("%.2f%%", c != 0 ? std::fabs(p - c) * 100 / c : 0.0);
  // Prices are compared in whole hundredths, cut off below. A decimal price is not exact in
  // binary (0.57 * 100 gives 56.99...), so a bare cut would call 0.57 and 0.56 the same.
  const auto hundredths = [](double price) { return static_cast<int64_t>(std::floor(price * 100 + 1e-6)); };
  const int64_t pc = hundredths(p), cc = hundredths(c);
  // The direction is that of the price since the vote: voted at 10.00 and now at 10.50, 1000 <
  // 1050 gives "上涨". It stays empty when both prices are the same to the hundredth, and that
  // selects the unchanged wording below.
  const std::string direction = pc < cc ? "上涨" : pc > cc ? "下跌" : "";
  const bool bullish = r.bullish() == 1;
  const std::string side = bullish ? "看好" : "看空";
  std::string text;
  uint64_t sideColour = bullish ? 375 : 376;
  // Dates are compared as text, so the record's date must have the same format as `today`.
  if (r.date() == today) {
    text = fnd::format(bullish ? "您已看好这支股票，当前价格%.2f" : "您已看空这支股票，当前价格%.2f", p);
  } else if (!direction.empty()) {
    text = fnd::format(bullish ? "%d天前您看好这只股票，当时价格%.2f,至今已%@%@"
                               : "%d天前您看空这只股票，当时价格%.2f,至今已%@%@",
                       int(days), p, direction, change);
  } else {
    text = fnd::format(bullish ? "%d天前您看好这只股票，当时价格%.2f,价格未变" : "%d天前您看空这只股票，当时价格%.2f,价格未变",
                       int(days), p);
    if (bullish) sideColour = 376;
  }
  gfx::TextAttributes base;
  base.foregroundColor = BSC::theme(377);
  base.font = gfx::Font::systemFont(13);
  gfx::ParagraphStyle centred;
  centred.alignment = gfx::TextAlignment::Center;
  base.paragraphStyle = centred;
  gfx::AttributedString out(text, base);
  // Colours go on after the base attributes, which cover the whole text and would otherwise
  // overwrite them. The fixed sentences hold the side word once, so the first occurrence is the
  // right one.
  BSC::colourWord(out, side, BSC::theme(sideColour));
  // Today's wording has no direction word, even when the price has moved since the vote, so there
  // is nothing to colour.
  if (r.date() != today && !direction.empty())
    BSC::colourWord(out, direction, BSC::theme(direction == "上涨" ? 375 : 376));
  return out;
}

// State 0 is no vote, 1 bullish, 2 bearish. After a vote only the chosen side's button stays
// enabled, and the other side gets the muted colour 377 and the grey picture. With state 1 the
// bearish button is off while the bullish labels use 375.
void BullishStockCell::resetBullishView(int32_t state) {
  buttonState_ = state;
  bullishButton_->setEnabled(state != 2);
  bearishButton_->setEnabled(state != 1);
  const uint64_t bullColour = state == 0 ? 14 : state == 1 ? 375 : 377;
  const uint64_t bearColour = state == 0 ? 14 : state == 1 ? 377 : 376;
  for (const auto& l : {bullishLabel_, bullishWLabel_, bullishTagLabel_}) l->setTextColor(BSC::theme(bullColour));
  for (const auto& l : {bearishLabel_, bearishWLabel_, bearishTagLabel_}) l->setTextColor(BSC::theme(bearColour));
  bullishImageView_->setImage(BSC::image(state == 2 ? "transaction_nonebullish.png" : "transaction_bullish.png"));
  bearishImageView_->setImage(BSC::image(state == 1 ? "transaction_nonebearish.png" : "transaction_bearish.png"));
}

// Writes the counts as plain whole numbers because placeCounts reads them back from the labels.
// Each path also sets the button state, so a cell reused for another stock does not keep the
// earlier vote's look.
void BullishStockCell::updateDescriptionContent() {
  auto& context = TransactionContext::sharedInstance();
  auto r = context.stockBullishDataWithCode(recordCode());
  if (!r) {
    descriptLabel_->setHidden(true);
    resetBullishView(0);
    // Without a record the counts come from the item, and the cell looks as it does before a vote.
    bullishLabel_->setText(std::to_string(item_ ? item_->bullishNum() : 0));
    bearishLabel_->setText(std::to_string(item_ ? item_->bearishNum() : 0));
    return;
  }
  bullishLabel_->setText(std::to_string(r->bullishNum()));
  bearishLabel_->setText(std::to_string(r->bearishNum()));
  // A record without a vote still supplies the counts; only the sentence is left out.
  if (r->bullish() != 1 && r->bullish() != -1) {
    descriptLabel_->setHidden(true);
    resetBullishView(0);
    return;
  }
  const std::string today = NSDate_Convenience::todayString();
  const int64_t days = CommonFormatFunc::numberOfDaysDistanceFromCurrentDate(r->date());
  descriptLabel_->setAttributedText(descriptionFor(*r, context.currentPrice(), today, days));
  descriptLabel_->setTextAlignment(gfx::TextAlignment::Center);
  descriptLabel_->setHidden(false);
  resetBullishView(r->bullish() == 1 ? 1 : 2);
}

// Takes its input from the label texts, so updateDescriptionContent must run just before it. A
// second run on its own would read "1.23" back as 1 and lose the count.
void BullishStockCell::placeCounts() {
  // Bullish side, from the left.
  bool big = false;
  bullishLabel_->setText(countText(std::atoi(bullishLabel_->text().c_str()), &big));
  // Starts again from a fixed frame, so that the result does not depend on the size left by an
  // earlier, longer or shorter count.
  bullishLabel_->setFrame({50, 15, 100, 40});
  bullishLabel_->sizeToFit();
  const gfx::Rect count = bullishLabel_->frame();
  bullishWLabel_->setHidden(!big);
  bullishTagLabel_->sizeToFit();
  // The parts are chained left to right: count, "万" if needed, then the tag 5 points further on.
  // Each one needs the fitted width of the part before it.
  if (big) {
    bullishWLabel_->setFrame({count.maxX(), 20, 40, 40});
    bullishWLabel_->sizeToFit();
    bullishTagLabel_->setFrame({bullishWLabel_->frame().maxX() + 5, 20, 40, 40});
  } else {
    bullishTagLabel_->setFrame({count.maxX() + 5, 20, 40, 40});
  }
  bullishTagLabel_->sizeToFit();

  // Bearish side, mirrored against its picture.
  const double imageX = bearishImageView_->frame().x();
  bearishLabel_->setText(countText(std::atoi(bearishLabel_->text().c_str()), &big));
  bearishLabel_->setFrame({imageX - 5, 15, 100, 40});
  bearishLabel_->sizeToFit();
  bearishWLabel_->setHidden(!big);
  if (big) {
    bearishWLabel_->setFrame({0, 20, 40, 40});
    bearishWLabel_->sizeToFit();
    BSC::rightEdgeAt(*bearishWLabel_, imageX);
    BSC::rightEdgeAt(*bearishLabel_, bearishWLabel_->frame().x());
  } else {
    BSC::rightEdgeAt(*bearishLabel_, imageX - 5);
  }
  bearishTagLabel_->setFrame({0, 20, 40, 40});
  bearishTagLabel_->sizeToFit();
  // Comes last, since the tag ends 5 points left of the count, whose x is known only after the
  // steps above.
  BSC::rightEdgeAt(*bearishTagLabel_, bearishLabel_->frame().x() - 5);
}

void BullishStockCell::setData() {
  updateDescriptionContent();
  placeCounts();
}

// The counter goes up with each request, even if the delayed part finds the cell gone. The cell
// needs a shared owner by now, because the delayed block holds it weakly.
void BullishStockCell::showPogressAnimation() {
  ++animations_;
  std::weak_ptr<BullishStockCell> weak = sharedAs<BullishStockCell>();
  fnd::DispatchQueue::mainQueue().after(kBarDelay, [weak] {
    auto self = weak.lock();
    if (!self) return;
    // Looked up after the delay, not before, so the bar runs with the counts and the stock the
    // cell has at that moment.
    auto r = TransactionContext::sharedInstance().stockBullishDataWithCode(self->recordCode());
    auto& record = r ? r : self->item_;
    if (!record) return;
    // Negative counts are set to 0 in the record object itself before the bar gets them, so it is
    // not handed a negative share.
    if (record->bullishNum() < 0) record->setBullishNum(0);
    if (record->bearishNum() < 0) record->setBearishNum(0);
    self->progressView_->showAnimationWithRValue(record->bullishNum(), record->bearishNum());
  });
}

void BullishStockCell::pop(const std::shared_ptr<ui::ImageView>& view) {
  auto a = std::make_shared<ui::KeyframeAnimation>("transform.scale");
  // Values and key times pair up one to one: 1.8 times the size at 30 percent, back to normal at
  // half, 1.4 at 70 percent. The last value is 1.0, so the picture ends at its normal size.
  a->setValues({1.0, 1.8, 1.0, 1.4, 1.0});
  a->setKeyTimes({0, 0.3, 0.5, 0.7, 1});
  a->setDuration(kPopDuration);
  view->layer()->addAnimation(a, "pop");
}

// The sign tells the delegate whether a vote was already on record, the number which side was
// tapped: bullish gives 1 without an earlier vote and -1 with one, bearish 2 and -2. The counts
// stay as they are here.
void BullishStockCell::buttonClick(int64_t tag) {
  // Voting is switched off before the delegate hears of the tap, so the same vote is not sent
  // twice by quick taps.
  setVoteEnabled(false);
  auto r = TransactionContext::sharedInstance().stockBullishDataWithCode(recordCode());
  const bool voted = r && r->bullish() != 0;
  int32_t value = 0;
  if (tag == 1) {
    pop(bullishImageView_);
    value = voted ? -1 : 1;
  } else if (tag == 2) {
    pop(bearishImageView_);
    value = voted ? -2 : 2;
  } else {
    return;
  }
  // The delegate is held weakly; if it is gone, the tap ends with the animation.
  if (auto d = delegate_.lock()) d->bullishStockCell(*this, value);
}

// Sends a value of the caller's choice by the same route as a tap, but without the picture's
// animation or a look at the stored vote.
void BullishStockCell::report(int32_t value) {
  setVoteEnabled(false);
  if (auto d = delegate_.lock()) d->bullishStockCell(*this, value);
}

}  // namespace yrk
