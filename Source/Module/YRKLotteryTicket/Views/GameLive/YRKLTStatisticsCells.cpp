/*
 * Builds and draws two table rows that compare a home and an away side over one shared total: one
 * with win, draw and loss bars, one with goal sums and averages. The constructors lay out labels
 * and bars once from the frame, and the UpData methods then write text and resize bars, so a row
 * can be filled again. The grid is not made of views: drawRect strokes it from its own copy of the
 * column positions, so a column moved in a constructor must be moved there too.
 */
#include "YRKLTStatisticsCells.h"

#include <algorithm>

#include "Foundation/Text.h"
#include "Graphics/Context.h"
#include "Graphics/TextLayout.h"

namespace yrk {

namespace YRKLTStatisticsCells_detail {

constexpr gfx::Color kText = gfx::Color::fromRGB(50, 50, 50), kLine = gfx::Color::fromRGB(241, 227, 201);
constexpr gfx::Color kWin = gfx::Color::fromRGB(220, 40, 5), kDraw = gfx::Color::fromRGB(120, 179, 27),
                     kLoss = gfx::Color::fromRGB(59, 82, 162);

// The parent keeps the label as a subview, so a caller that never changes the text, as with the
// words between the two sides, can drop the result.
std::shared_ptr<ui::Label> label(ui::View& parent, const gfx::Rect& f, const std::string& text, double size, gfx::Color colour,
                                 gfx::TextAlignment align = gfx::TextAlignment::Center) {
  auto l = std::make_shared<ui::Label>(f);
  l->setText(text);
  l->setFont(gfx::Font::systemFont(size));
  l->setTextColor(colour);
  l->setTextAlignment(align);
  l->setBackgroundColor(gfx::Color::clear());
  parent.addSubview(l);
  return l;
}

void line(gfx::Context& ctx, double x0, double y0, double x1, double y1) {
  ctx.setStrokeColor(kLine);
  ctx.setLineWidth(1);
  ctx.beginPath();
  ctx.moveTo(x0, y0);
  ctx.lineTo(x1, y1);
  ctx.strokePath();
}

}  // namespace YRKLTStatisticsCells_detail

namespace LSC = YRKLTStatisticsCells_detail;

// ---------------------------------------------------------------- bars

YRKLTDoubleGainsView::YRKLTDoubleGainsView(const gfx::Rect& frame, gfx::Color colour, bool mirrored)
    : ui::View(frame), mirrored_(mirrored) {
  setBackgroundColor(gfx::Color::clear());
  const double h = frame.height();
  gainImageView_ = std::make_shared<ui::View>(gfx::Rect{0, h / 2 - 5, 1, 10});
  gainImageView_->setBackgroundColor(colour);
  addSubview(gainImageView_);
  // Only a starting frame: show() places the label anew from the width of its text. The alignment
  // set here stays.
  gainLabel_ = LSC::label(*this, {mirrored ? 47.5 : 0, 0, frame.width() - 47.5, h}, "", 10, LSC::kText,
                          mirrored ? gfx::TextAlignment::Left : gfx::TextAlignment::Right);
}

// Text and bar share the column: the text takes its width first and the share scales the rest.
// With W 105, a text 30 wide and a share of 0.4 the fill is 75 * 0.4 = 30. A home bar then covers
// 75 to 105 with its text from 42; an away bar covers 0 to 30 with its text from 32.
void YRKLTDoubleGainsView::show(uint32_t count, int32_t total) {
  // A total of zero or less would make the division meaningless, so the share is 0 then.
  const double share = total > 0 ? static_cast<double>(count) / total : 0;
  // 4 of 10 reads "40%[4]". The text has to be set before it is measured below, since the room for
  // the fill depends on it.
  gainLabel_->setText(fnd::format("%.f%%[%d]", share * 100, static_cast<int>(count)));
  const double W = bounds().width(), h = bounds().height();
  const double textWidth = gfx::measureText(gainLabel_->text(), gainLabel_->font()).width;
  double fill = (W - textWidth) * share;
  // One total serves both sides, so a side can have more results than it: such a bar fills its
  // column up to its text and no further.
  fill = std::min(fill, W - textWidth - 3);
  // Catches a count of 0 and also a text as wide as the column, which would give a negative width;
  // a 1-point sliver stays visible.
  if (!(fill > 0)) fill = 1;
  // Home bars grow toward the middle (from the right), away bars away from it.
  gainImageView_->setFrame({mirrored_ ? 0 : W - fill, h / 2 - 5, fill, 10});
  // The text beside the fill, on the side away from it.
  gainLabel_->setFrame(mirrored_ ? gfx::Rect{std::min(fill + 2, W - textWidth), 0, textWidth + 1, h}
                                 : gfx::Rect{std::max(0.0, W - fill - textWidth - 3), 0, textWidth + 1, h});
}

// ---------------------------------------------------------------- win, draw, loss

YRKLTDoubleStatisticsCell::YRKLTDoubleStatisticsCell(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color(1, 1, 1));
  // The columns are 40, 105, 20, 105 and 40 wide, 310 together. Bars and words have fixed
  // positions and only the right title follows W, so the columns meet exactly at a width of 310.
  const double W = frame.width(), H = frame.height(), row = H / 3;
  leftStatisticsLabel_ = LSC::label(*this, {0, 0, 40, H}, "", 12, LSC::kText);
  rightStatisticsLabel_ = LSC::label(*this, {W - 40, 0, 40, H}, "", 12, LSC::kText);
  const gfx::Color colours[] = {LSC::kWin, LSC::kDraw, LSC::kLoss};
  const char* words[] = {"胜", "平", "负"};
  for (int i = 0; i < 3; ++i) {
    // Slots 0 to 2 hold the home bars and 3 to 5 the away bars, both in the order win, draw, loss;
    // the fill relies on that offset of 3.
    bars_[static_cast<size_t>(i)] = std::make_shared<YRKLTDoubleGainsView>(gfx::Rect{40, row * i, 105, row}, colours[i], false);
    bars_[static_cast<size_t>(i + 3)] = std::make_shared<YRKLTDoubleGainsView>(gfx::Rect{165, row * i, 105, row}, colours[i], true);
    addSubview(bars_[static_cast<size_t>(i)]);
    addSubview(bars_[static_cast<size_t>(i + 3)]);
    LSC::label(*this, {145, row * i, 20, row}, words[i], 10, colours[i]);
  }
}

void YRKLTDoubleStatisticsCell::UpDataDoubleStatisticsTitle(const std::string& title, const YRKLTStatisticsIndex* home,
                                                            const YRKLTStatisticsIndex* away, int32_t total) {
  leftStatisticsLabel_->setText(title);
  rightStatisticsLabel_->setText(title);
  // Without a total the row keeps its titles but hides all six bars; a later fill with a total
  // shows them again.
  const bool shown = total >= 1;
  for (const auto& b : bars_) b->setHidden(!shown);
  if (!shown) return;
  // A missing side counts as three zeros, so its bars read "0%[0]" instead of keeping older
  // numbers.
  const auto counts = [](const YRKLTStatisticsIndex* s) {
    return s ? std::array<uint32_t, 3>{s->winCount, s->drawCount, s->loseCount} : std::array<uint32_t, 3>{0, 0, 0};
  };
  const auto h = counts(home), a = counts(away);
  for (size_t i = 0; i < 3; ++i) {
    bars_[i]->show(h[i], total);
    bars_[i + 3]->show(a[i], total);
  }
  setNeedsDisplay();
}

void YRKLTDoubleStatisticsCell::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  const double W = bounds().width(), H = bounds().height(), row = H / 3;
  LSC::line(ctx, 40, row, W - 40, row);
  LSC::line(ctx, 40, 2 * row, W - 40, 2 * row);
  // Half a point up, so that the 1-point stroke centred on it stays inside the row.
  LSC::line(ctx, 0, H - 0.5, W, H - 0.5);
  for (const double x : {40.0, 145.0, 165.0, W - 40}) LSC::line(ctx, x, 0, x, H);
}

// ---------------------------------------------------------------- goals

GainsLoseBallView::GainsLoseBallView(const gfx::Rect& frame, bool mirrored) : ui::View(frame) {
  setBackgroundColor(gfx::Color::clear());
  const double W = frame.width(), H = frame.height(), row = H / 4;
  // The title is on the outer edge and the values face the middle: at 110 wide the home values
  // cover 40 to 110, the mirrored ones 0 to 70.
  const double titleWidth = 40, valueX = mirrored ? 0 : titleWidth, titleX = mirrored ? W - titleWidth : 0;
  gainTitleLab = LSC::label(*this, {titleX, 0, titleWidth, H}, "", 12, LSC::kText);
  // The order here is the order of the rows from the top and must match the words in
  // YRKLTGainOrLoseBallCell.
  std::shared_ptr<ui::Label>* values[] = {&gainTotallab, &loseTotalLab, &gainAveLab, &loseAveLab};
  for (int i = 0; i < 4; ++i) *values[i] = LSC::label(*this, {valueX, row * i, W - titleWidth, row}, "", 12, LSC::kText);
}

YRKLTGainOrLoseBallCell::YRKLTGainOrLoseBallCell(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color(1, 1, 1));
  const double W = frame.width(), H = frame.height(), row = H / 4;
  leftGainView_ = std::make_shared<GainsLoseBallView>(gfx::Rect{0, 0, 110, H}, false);
  rightGainView_ = std::make_shared<GainsLoseBallView>(gfx::Rect{W - 110, 0, 110, H}, true);
  addSubview(leftGainView_);
  addSubview(rightGainView_);
  const char* words[] = {"进球总数", "失球总数", "平均进球", "平均失球"};
  for (int i = 0; i < 4; ++i) {
    auto l = LSC::label(*this, {110, row * i, W - 220, row}, words[i], 12, LSC::kText);
    l->setBackgroundColor(gfx::Color::fromRGB(255, 248, 233));
  }
}

void YRKLTGainOrLoseBallCell::UpDataGainOrLoseBallTitle(const std::string& title, const YRKLTStatisticsIndex* home,
                                                        const YRKLTStatisticsIndex* away, int32_t total) {
  leftGainView_->gainTitleLab->setText(title);
  rightGainView_->gainTitleLab->setText(title);
  // The averages divide by total, so with 0 only the titles change and the values stay as they
  // were.
  if (total == 0) return;
  // Used for both sides; a missing one shows zeros. 7 goals over a total of 4 give "1.75", the
  // cast keeping the division from dropping the fraction.
  const auto fill = [total](GainsLoseBallView& v, const YRKLTStatisticsIndex* s) {
    const uint32_t goals = s ? s->goals : 0, lost = s ? s->loseGoals : 0;
    v.gainTotallab->setText(fnd::format("%d", static_cast<int>(goals)));
    v.loseTotalLab->setText(fnd::format("%d", static_cast<int>(lost)));
    v.gainAveLab->setText(fnd::format("%.2f", static_cast<double>(goals) / total));
    v.loseAveLab->setText(fnd::format("%.2f", static_cast<double>(lost) / total));
  };
  fill(*leftGainView_, home);
  fill(*rightGainView_, away);
}

void YRKLTGainOrLoseBallCell::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  const double W = bounds().width(), H = bounds().height(), row = H / 4;
  for (const double x : {40.0, 110.0, W - 110, W - 40}) LSC::line(ctx, x, 0, x, H);
  // The lines stop 40 points short of both edges, because the titles there span all four rows.
  for (int i = 1; i < 4; ++i) LSC::line(ctx, 40, row * i, W - 40, row * i);
  LSC::line(ctx, 0, H - 0.5, W, H - 0.5);
}

}  // namespace yrk
