/*
 * Draws the vote row of the stock-bar block and hosts the view of its advertisement slot. The vote
 * cell takes its counts from the item it was given and the user's own vote from the shared
 * TransactionContext, so setCode and setItem must come before setData. A tap goes through report,
 * which locks the buttons and passes a number to the delegate; the owner unlocks them when its
 * request has ended. The advertisement cell tells its delegate the height whenever its view is
 * exchanged.
 */
#include "CMTransactionBarCells.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "CMMatrixCellView.h"
#include "Foundation/Text.h"
#include "Graphics/TextLayout.h"
#include "NSString+Util.h"
#include "ReplyFloorCell.h"
#include "TransactionContext.h"
#include "UIKit/Screen.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace CMTransactionBarCells_detail {

std::shared_ptr<ui::Label> label(double size, gfx::Color color, gfx::TextAlignment alignment = gfx::TextAlignment::Left) {
  auto l = std::make_shared<ui::Label>();
  l->setFont(gfx::Font::systemFont(size));
  l->setTextColor(color);
  l->setTextAlignment(alignment);
  l->setBackgroundColor(gfx::Color::clear());
  return l;
}

std::shared_ptr<ui::Button> button(const std::string& title, gfx::Color color, double size) {
  auto b = ui::Button::buttonWithType(ui::ButtonType::Custom);
  b->setTitle(title);
  b->setTitleColor(color);
  b->titleLabel()->setFont(gfx::Font::systemFont(size));
  b->setBackgroundColor(gfx::Color::clear());
  return b;
}

void outline(ui::View& view, gfx::Color color, double radius) {
  view.layer()->setBorderWidth(1);
  view.layer()->setBorderColor(color);
  view.layer()->setCornerRadius(radius);
}

double screenWidth() { return ui::Screen::main().bounds().width(); }

}  // namespace CMTransactionBarCells_detail

namespace TBC = CMTransactionBarCells_detail;

// ---- BullishStockCell ----

BullishStockCell::BullishStockCell(std::string reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, std::move(reuseIdentifier)) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setBackgroundColor(gfx::Color::clear());
  bullishButton_ = TBC::button("看好", gfx::Color::white(), 15);
  bearishButton_ = TBC::button("看空", gfx::Color::white(), 15);
  cancelButton_ = TBC::button("取消", matrixThemeColor(339), 13);
  countLabel_ = TBC::label(12, matrixThemeColor(339), gfx::TextAlignment::Center);
  voteLabel_ = TBC::label(14, matrixThemeColor(337));
  changeLabel_ = TBC::label(13, matrixThemeColor(339), gfx::TextAlignment::Right);
  bullBar_ = std::make_shared<ui::View>();
  bearBar_ = std::make_shared<ui::View>();
  for (const auto& v : std::initializer_list<ui::ViewPtr>{bullBar_, bearBar_, bullishButton_, bearishButton_,
                                                           cancelButton_, countLabel_, voteLabel_, changeLabel_})
    contentView()->addSubview(v);
  // Builds a handler for one fixed value, so both vote buttons share the path through report.
  auto tap = [this](int32_t bullishValue) {
    return [this, bullishValue](ui::Control&, const ui::Event*) { report(bullishValue); };
  };
  bullishButton_->addTarget(tap(1), ui::ControlEvents::TouchUpInside);
  bearishButton_->addTarget(tap(2), ui::ControlEvents::TouchUpInside);
  // The value is chosen at the time of the tap from the vote on display: 1 is taken back with -1,
  // the other vote, stored as -1, with -2.
  cancelButton_->addTarget(
      [this](ui::Control&, const ui::Event*) { report(shownVote_ == 1 ? -1 : -2); }, ui::ControlEvents::TouchUpInside);
}

// The lock is set before the delegate is called, so a second tap during the request returns at the
// first line. If no delegate is left, nothing here unlocks the cell again.
void BullishStockCell::report(int32_t value) {
  if (!enabled_) return;
  setVoteEnabled(false);
  if (auto d = delegate_.lock()) d->bullishStockCell(*this, value);
}

void BullishStockCell::setVoteEnabled(bool on) {
  enabled_ = on;
  for (const auto& b : {bullishButton_, bearishButton_, cancelButton_}) b->setEnabled(on);
}

// Splits the width by the share of bullish votes. On a 375-point screen 345 points are available;
// 30 against 10 votes give a share of 0.75, so the bars are 258.75 and 86.25 wide. Without votes
// the share is 0.5, which also avoids a division by zero.
void BullishStockCell::layoutBar(double top, double bullish, double bearish) {
  const double w = TBC::screenWidth();
  const double barWidth = w - 30;
  const double total = bullish + bearish;
  const double share = total > 0 ? bullish / total : 0.5;
  bullBar_->setFrame({15, top, barWidth * share, 6});
  bearBar_->setFrame({15 + barWidth * share, top, barWidth * (1 - share), 6});
  bullBar_->setBackgroundColor(matrixThemeColor(402));
  bearBar_->setBackgroundColor(matrixThemeColor(408));
  countLabel_->setFrame({15, top + 8, barWidth, 16});
  countLabel_->setText(fnd::format("看好 %d 人  ·  看空 %d 人", int(bullish), int(bearish)));
}

// Runs again on each display of a reused cell, so it sets the visibility of both layouts every
// time. The local record alone decides which layout appears; the server's item supplies only the
// counts.
void BullishStockCell::setData() {
  const double w = TBC::screenWidth();
  auto& context = TransactionContext::sharedInstance();
  auto record = context.stockBullishDataWithCode(code_);
  shownVote_ = record ? record->bullish() : 0;
  const double bullish = item_ ? item_->bullishNum() : 0;
  const double bearish = item_ ? item_->bearishNum() : 0;
  const bool voted = shownVote_ != 0;
  bullishButton_->setHidden(voted);
  bearishButton_->setHidden(voted);
  cancelButton_->setHidden(!voted);
  voteLabel_->setHidden(!voted);
  changeLabel_->setHidden(!voted);
  if (!voted) {
    bullishButton_->setFrame({15, 8, 70, 26});
    bearishButton_->setFrame({w - 85, 8, 70, 26});
    bullishButton_->setBackgroundColor(matrixThemeColor(402));
    bearishButton_->setBackgroundColor(matrixThemeColor(408));
    bullishButton_->layer()->setCornerRadius(4);
    bearishButton_->layer()->setCornerRadius(4);
    layoutBar(40, bullish, bearish);
    return;
  }
  voteLabel_->setFrame({15, 8, w - 100, 24});
  voteLabel_->setTextColor(matrixThemeColor(337));
  // The record can be read without a check here: a missing one sets shownVote_ to 0, and that case
  // has returned above.
  voteLabel_->setText(std::string(shownVote_ == 1 ? "您已看好" : "您已看空") + "  投票时价格 " +
                      (record->price().empty() ? std::string("--") : record->price()));
  cancelButton_->setFrame({w - 75, 8, 60, 24});
  TBC::outline(*cancelButton_, matrixThemeColor(334), 4);
  changeLabel_->setFrame({15, 36, w - 30, 20});
  refreshZDData();
  layoutBar(66, bullish, bearish);
}

// Also called on its own when the price moves, so it looks the record up again and does nothing
// for a user without a vote.
void BullishStockCell::refreshZDData() {
  auto record = TransactionContext::sharedInstance().stockBullishDataWithCode(code_);
  if (!record || record->bullish() == 0) return;
  const double then = std::atof(record->price().c_str());
  const double now = std::atof(TransactionContext::sharedInstance().currentPrice().c_str());
  // atof yields 0 for empty or unreadable text. A price that is missing on either side therefore
  // ends here, before it could become a divisor or show a loss of 100 percent.
  if (then <= 0 || now <= 0) {
    changeLabel_->setText("至今涨跌 --");
    changeLabel_->setTextColor(matrixThemeColor(412));
    return;
  }
  // A vote at 10.00 and a price of 10.50 now give (10.50 - 10.00) / 10.00 * 100, shown as +5.00%.
  const double change = (now - then) / then * 100;
  changeLabel_->setText(fnd::format("至今涨跌 %+.2f%%", change));
  changeLabel_->setTextColor(matrixThemeColor(change > 0 ? 402 : change < 0 ? 408 : 412));
}

// ---- AdvertiseFloorCell ----

AdvertiseFloorCell::AdvertiseFloorCell(std::string reuseIdentifier, std::weak_ptr<AdvertiseFloorCellDelegate> delegate)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, std::move(reuseIdentifier)), delegate_(std::move(delegate)) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setBackgroundColor(gfx::Color::clear());
}

// The former view leaves the cell before the new one enters, so at most one is shown. A null view
// empties the slot and is reported with height 0, whatever height was passed.
void AdvertiseFloorCell::setAdvert(std::shared_ptr<ui::View> view, double height) {
  if (advert_) advert_->removeFromSuperview();
  advert_ = std::move(view);
  if (advert_) contentView()->addSubview(advert_);
  if (auto d = delegate_.lock()) d->adverFloorCell(*this, advert_ ? height : 0, advert_ != nullptr);
}

}  // namespace yrk
