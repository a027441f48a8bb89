/*
 * Turns six texts, an amount and an odds figure for each of three match results, into the
 * bookmaker's gain and each result's share. Amounts and odds reach the text fields from the first
 * entities handed in, from a menu choice or from typing, and the calculation reads them back from
 * the fields, so what is on screen is what counts. One menu is open at a time, and a stored type
 * tells whether a chosen row means an amount source or a company. Column titles, row names and
 * grid lines are drawn, while whatever changes lives in subviews built once. The delegate hears
 * when typing begins and when input is done.
 */
#include "YRKLTBreakevenAnalysisView.h"

#include <cmath>
#include <cstdlib>

#include "Foundation/Text.h"
#include "Graphics/Context.h"
#include "Graphics/TextLayout.h"

namespace yrk {

namespace YRKLTBreakevenAnalysisView_detail {

const gfx::Color kText = gfx::Color::fromRGB(50, 50, 50);
const gfx::Color kHeader = gfx::Color::fromRGB(255, 249, 242);
const gfx::Color kLine = gfx::Color::fromRGB(255, 239, 216);

// The leading whole number of a text (0 when it starts with none), 32-bit as the tool counts.
int32_t intValue(const std::string& t) {
  // strtoll stops at the first character that is no digit and saturates on overflow, so the clamp
  // alone decides the limit: "99999999999" gives 2147483647, and "" gives 0.
  const long long v = std::strtoll(t.c_str(), nullptr, 10);
  return static_cast<int32_t>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
}

// The leading decimal number of a text, 0 when there is none. A text too large for a float parses
// as infinity, which is also turned into 0 so that it can't spread into the results.
float floatValue(const std::string& t) {
  const float v = std::strtof(t.c_str(), nullptr);
  return std::isfinite(v) ? v : 0;
}

std::shared_ptr<ui::Label> label(const gfx::Rect& f, const std::string& text, double size) {
  auto l = std::make_shared<ui::Label>(f);
  l->setText(text);
  l->setFont(gfx::Font::systemFont(size));
  l->setTextColor(gfx::Color(0, 0, 0));
  l->setTextAlignment(gfx::TextAlignment::Center);
  l->setBackgroundColor(gfx::Color::clear());
  return l;
}

}  // namespace YRKLTBreakevenAnalysisView_detail

namespace BEV = YRKLTBreakevenAnalysisView_detail;

// With amounts 100, 50, 50 and odds 2.50, 3.00, 4.00 the total is 200. The gains are 200 - 250 =
// "-50.00", 200 - 150 = "50.00" and 200 - 200 = "0.00"; the shares are "50.00", "25.00" and
// "25.00". The index order, home win, draw, away win, is the same in amounts, odds and both
// outputs.
YRKLTBreakeven::Result YRKLTBreakeven::calculate(const std::array<std::string, 3>& amounts,
                                                 const std::array<std::string, 3>& odds) {
  Result r;
  // Summed in 64 bits because three 32-bit amounts can exceed the 32-bit range; the clamp then
  // brings the sum back into it.
  const int64_t total = static_cast<int64_t>(BEV::intValue(amounts[0])) + BEV::intValue(amounts[1]) + BEV::intValue(amounts[2]);
  const int32_t T = static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
  for (size_t i = 0; i < 3; ++i) {
    if (T == 0) {
      // Nothing staked: no gain and no share can be told.
      r.gains[i] = "--";
      r.shares[i] = "--";
      continue;
    }
    const float gain = static_cast<float>(T) - static_cast<float>(BEV::intValue(amounts[i])) * BEV::floatValue(odds[i]);
    const float share = BEV::floatValue(amounts[i]) / static_cast<float>(T) * 100.0f;
    r.gains[i] = fnd::format("%.2f", static_cast<double>(gain));
    r.shares[i] = fnd::format("%.2f", static_cast<double>(share));
  }
  return r;
}

// The point is judged against the whole current text: "12" takes ".", "12.5" refuses another one,
// and a pasted "3.5" is refused because a point must come alone. A minus sign is no digit, so it
// can't be typed either.
bool YRKLTBreakeven::accepts(const std::string& current, const std::string& replacement) {
  if (replacement.find('.') != std::string::npos) return current.find('.') == std::string::npos && replacement == ".";
  if (replacement.empty()) return true;
  return std::all_of(replacement.begin(), replacement.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// build() asks the view for shared and weak handles to itself, which need a shared owner to exist,
// so it runs after construction and not in the constructor.
std::shared_ptr<YRKLTBreakevenAnalysisView> YRKLTBreakevenAnalysisView::create(const gfx::Rect& frame) {
  auto v = CMView::create<YRKLTBreakevenAnalysisView>(frame);
  v->build();
  return v;
}

YRKLTBreakevenAnalysisView::YRKLTBreakevenAnalysisView(const gfx::Rect& frame) : CMView(frame) {}

// Subview frames are worked out once, from the bounds at this moment, while drawRect() reads the
// bounds at each drawing. Fields and grid lines match for the size the view was created with.
void YRKLTBreakevenAnalysisView::build() {
  if (built_) return;
  built_ = true;
  setBackgroundColor(gfx::Color(1, 1, 1));
  const double W = bounds().width(), H = bounds().height(), c = W / 3;
  // The view owns the buttons and the buttons own their handlers; a strong capture would close
  // that ring and keep the view alive.
  std::weak_ptr<YRKLTBreakevenAnalysisView> weak = sharedAs<YRKLTBreakevenAnalysisView>();
  const auto menuButton = [&](double x, int64_t tag, std::shared_ptr<ui::Label>& caption, const std::string& text) {
    auto b = ui::Button::buttonWithType(ui::ButtonType::Custom);
    b->setFrame({x, 0, c - 1, 30});
    b->setBackgroundColor(BEV::kHeader);
    b->setTag(tag);
    auto inner = std::make_shared<ui::View>(gfx::Rect{5, 3, c - 30 + 20, 24});
    inner->setBackgroundColor(gfx::Color(1, 1, 1));
    inner->layer()->setCornerRadius(4);
    // The white plate and the caption cover most of the button, so both must let touches through
    // to it.
    inner->setUserInteractionEnabled(false);
    b->addSubview(inner);
    caption = BEV::label({5, 3, c - 10, 24}, text, 13);
    caption->setTextColor(BEV::kText);
    caption->setUserInteractionEnabled(false);
    b->addSubview(caption);
    b->addTarget([weak, tag](ui::Control&, const ui::Event*) { if (auto s = weak.lock()) s->buttonAction(tag); },
                 ui::ControlEvents::TouchUpInside);
    addSubview(b);
    return b;
  };
  volumnButton_ = menuButton(c, kVolumnTag, valueLabel_, "交易量");
  hostButton_ = menuButton(2 * c, kHostTag, hostLabel_, "自定义");
  for (size_t r = 0; r < 3; ++r) {
    const double y = 30 + 30 * static_cast<double>(r);
    for (auto* row : {&vol_, &host_}) {
      auto f = std::make_shared<ui::TextField>(gfx::Rect{row == &vol_ ? c + 2 : 2 * c + 2, y + 2, c - 4, 26});
      f->setFont(gfx::Font::systemFont(15));
      f->setTextColor(gfx::Color(0, 0, 0));
      f->setTextAlignment(gfx::TextAlignment::Center);
      f->setKeyboardType(ui::KeyboardType::NumbersAndPunctuation);
      // Fields start locked, since their texts come from data. chooseRow() unlocks a column for
      // custom entry, and a fill without companies unlocks the odds.
      f->setEnabled(false);
      f->setDelegate(sharedAs<YRKLTBreakevenAnalysisView>());
      addSubview(f);
      (*row)[r] = f;
    }
    // The result rows hang from the bottom edge: for H = 300 they start at 212, 242 and 272, two
    // points inside the cells that drawRect() outlines.
    breakeven_[r] = BEV::label({c + 2, H - 88 + 30 * static_cast<double>(r), c - 4, 26}, "", 15);
    index_[r] = BEV::label({2 * c + 4, H - 88 + 30 * static_cast<double>(r), c - 4, 26}, "", 15);
    addSubview(breakeven_[r]);
    addSubview(index_[r]);
  }
  auto band = std::make_shared<ui::View>(gfx::Rect{0, 120, W, 60});
  band->setBackgroundColor(gfx::Color::fromRGB(255, 233, 200));
  addSubview(band);
  calculate_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  calculate_->setFrame({0.375 * W, 12, 0.25 * W, 39});
  calculate_->setTitle("计算盈亏");
  calculate_->setTitleColor(gfx::Color(1, 1, 1));
  calculate_->titleLabel()->setFont(gfx::Font::systemFont(15));
  calculate_->setBackgroundColor(gfx::Color::fromRGB(226, 62, 28));
  calculate_->layer()->setCornerRadius(4);
  calculate_->setTag(kCalculateTag);
  calculate_->addTarget([weak](ui::Control&, const ui::Event*) { if (auto s = weak.lock()) s->buttonAction(kCalculateTag); },
                        ui::ControlEvents::TouchUpInside);
  band->addSubview(calculate_);
}

void YRKLTBreakevenAnalysisView::drawRect(gfx::Context& ctx, const gfx::Rect&) {
  const double W = bounds().width(), H = bounds().height(), c = W / 3;
  ctx.setFillColor(BEV::kHeader);
  // Only the first header cell of the input grid is tinted here; the two menu buttons bring the
  // same colour for the others.
  ctx.fillRect({0, 0, c, 30});
  ctx.fillRect({0, H - 120, W, 30});
  const auto text = [&](const std::string& t, double x, double y) {
    gfx::drawText(ctx, t, {x, y + 6, c, 20}, gfx::Font::systemFont(15), BEV::kText, gfx::TextAlignment::Center,
                  gfx::LineBreakMode::Clip, 1);
  };
  const char* rows[] = {"主胜", "平局", "客胜"};
  text("选项", 0, 0);
  for (int r = 0; r < 3; ++r) text(rows[r], 0, 30 + 30 * r);
  text("选项", 0, H - 120);
  text("庄家盈亏", c, H - 120);
  text("盈亏指数", 2 * c, H - 120);
  for (int r = 0; r < 3; ++r) text(rows[r], 0, H - 90 + 30 * r);
  ctx.setStrokeColor(BEV::kLine);
  ctx.setLineWidth(1);
  ctx.beginPath();
  // The half point puts a stroke one point wide exactly on the row from y to y + 1 instead of
  // spreading it over two rows.
  for (double y : {30.0, 60.0, 90.0, 120.0, H - 120, H - 90, H - 60, H - 30}) {
    ctx.moveTo(0, y + 0.5);
    ctx.lineTo(W, y + 0.5);
  }
  // Each column line is drawn in two pieces, leaving the band with the calculate button undivided.
  for (double x : {c, 2 * c}) {
    ctx.moveTo(x + 0.5, 0);
    ctx.lineTo(x + 0.5, 120);
    ctx.moveTo(x + 0.5, H - 120);
    ctx.lineTo(x + 0.5, H);
  }
  ctx.strokePath();
}

// An empty list, or one whose first entry is null, leaves the texts of its fields as they are. The
// closing doCalculate() also informs the delegate, so each fill reports once.
void YRKLTBreakevenAnalysisView::updateEntityWithVolumnEntity(
    const std::vector<std::shared_ptr<YRKLTTradeAnalysisVolume>>& volumes,
    const std::vector<std::shared_ptr<YRKLTTradeAnalysisInfoItem>>& hosts) {
  volumes_ = volumes;
  pick2Array_.clear();
  if (!volumes_.empty() && volumes_[0]) {
    const auto& v = *volumes_[0];
    vol_[0]->setText(fnd::format("%d", static_cast<int>(static_cast<int32_t>(v.win))));
    vol_[1]->setText(fnd::format("%d", static_cast<int>(static_cast<int32_t>(v.draw))));
    vol_[2]->setText(fnd::format("%d", static_cast<int>(static_cast<int32_t>(v.lose))));
  }
  hosts_ = hosts;
  if (!hosts_.empty() && hosts_[0]) {
    host_[0]->setText(fnd::format("%.2f", static_cast<double>(hosts_[0]->winPL)));
    host_[1]->setText(fnd::format("%.2f", static_cast<double>(hosts_[0]->drawPL)));
    host_[2]->setText(fnd::format("%.2f", static_cast<double>(hosts_[0]->losePL)));
  }
  for (size_t i = 0; i < hosts_.size(); ++i) {
    // A null company still adds an empty name, which keeps menu row k equal to index k in hosts_.
    // chooseRow() relies on this and on the custom entry being last.
    pick2Array_.push_back(hosts_[i] ? hosts_[i]->corpName : std::string());
    if (static_cast<int32_t>(i) == popView2Index_) hostLabel_->setText(pick2Array_.back());
  }
  pick2Array_.push_back("自定义");
  // Only the custom entry is in the list, so there are no company odds and the user has to type
  // them.
  if (pick2Array_.size() == 1)
    for (auto& f : host_) f->setEnabled(true);
  doCalculate();
}

void YRKLTBreakevenAnalysisView::doCalculate() {
  const auto r = YRKLTBreakeven::calculate({vol_[0]->text(), vol_[1]->text(), vol_[2]->text()},
                                           {host_[0]->text(), host_[1]->text(), host_[2]->text()});
  for (size_t i = 0; i < 3; ++i) {
    breakeven_[i]->setText(r.gains[i]);
    index_[i]->setText(r.shares[i]);
  }
  returned();
}

void YRKLTBreakevenAnalysisView::returned() {
  if (auto d = delegate_.lock()) d->textReturnBreakevenView(*this);
}

// Looks through direct subviews only and gives null while no menu is open.
std::shared_ptr<CancelPopMenuView> YRKLTBreakevenAnalysisView::openMenu() const {
  for (const auto& v : subviews())
    if (auto m = std::dynamic_pointer_cast<CancelPopMenuView>(v)) return m;
  return nullptr;
}

void YRKLTBreakevenAnalysisView::buttonAction(int64_t tag) {
  returned();
  if (tag == kCalculateTag) return doCalculate();
  // Closing first keeps a second menu from stacking on an open one, whichever button is tapped.
  closePopView();
  if (tag == kHostTag) {
    // Before the first fill there are no company names, so the menu offers custom entry alone.
    if (pick2Array_.empty()) pick2Array_.push_back("自定义");
    // The menu's answer carries just a row number; chooseRow() uses this value to tell which list
    // the row belongs to.
    pickViewType_ = 1;
    auto menu = CancelPopMenuView::create({170, 30, 140, 243}, pick2Array_);
    if (menu->popMenu()) menu->popMenu()->setDefaultSelectIndex(static_cast<uint64_t>(popView2Index_));
    menu->setDelegate(sharedAs<YRKLTBreakevenAnalysisView>());
    menu->setTag(kHostMenuTag);
    addSubview(menu);
  } else if (tag == kVolumnTag) {
    pickViewType_ = 0;
    auto menu = CancelPopMenuView::create({80, 30, 140, 243}, volueArray_);
    if (menu->popMenu()) menu->popMenu()->setDefaultSelectIndex(static_cast<uint64_t>(popViewIndex_));
    menu->setDelegate(sharedAs<YRKLTBreakevenAnalysisView>());
    menu->setTag(kVolumnMenuTag);
    addSubview(menu);
  }
}

void YRKLTBreakevenAnalysisView::titleMenuClick(TitlePopMenuView&, int32_t index, const std::string&) { chooseRow(index); }

// Applies a row of the menu opened last: caption, remembered index, field lock and texts. A row
// outside the list closes the menu and changes nothing else. The results stay as they were until
// the next calculation.
void YRKLTBreakevenAnalysisView::chooseRow(int32_t k) {
  closePopView();
  if (pickViewType_ == 1) {
    if (k < 0 || static_cast<size_t>(k) >= pick2Array_.size()) return;
    hostLabel_->setText(pick2Array_[static_cast<size_t>(k)]);
    popView2Index_ = k;
    // The last row is the custom one: with three companies the list has four names and k = 3
    // unlocks the fields. Their texts are kept, so the user edits from the previous odds.
    const bool custom = static_cast<size_t>(k) + 1 == pick2Array_.size();
    for (auto& f : host_) f->setEnabled(custom);
    if (!custom && static_cast<size_t>(k) < hosts_.size() && hosts_[static_cast<size_t>(k)]) {
      const auto& h = *hosts_[static_cast<size_t>(k)];
      host_[0]->setText(fnd::format("%.2f", static_cast<double>(h.winPL)));
      host_[1]->setText(fnd::format("%.2f", static_cast<double>(h.drawPL)));
      host_[2]->setText(fnd::format("%.2f", static_cast<double>(h.losePL)));
    }
    return;
  }
  if (k < 0 || static_cast<size_t>(k) >= volueArray_.size()) return;
  valueLabel_->setText(volueArray_[static_cast<size_t>(k)]);
  popViewIndex_ = k;
  const bool custom = static_cast<size_t>(k) + 1 == volueArray_.size();
  for (auto& f : vol_) f->setEnabled(custom);
  if (!custom) {
    // A missing volume entry writes 0 into the three fields, so the next calculation shows "--".
    const auto* v = static_cast<size_t>(k) < volumes_.size() ? volumes_[static_cast<size_t>(k)].get() : nullptr;
    vol_[0]->setText(fnd::format("%d", v ? static_cast<int>(static_cast<int32_t>(v->win)) : 0));
    vol_[1]->setText(fnd::format("%d", v ? static_cast<int>(static_cast<int32_t>(v->draw)) : 0));
    vol_[2]->setText(fnd::format("%d", v ? static_cast<int>(static_cast<int32_t>(v->lose)) : 0));
  }
}

void YRKLTBreakevenAnalysisView::closePopView() {
  for (int64_t tag : {kHostMenuTag, kVolumnMenuTag})
    if (auto v = viewWithTag(tag)) v->removeFromSuperview();
}

// The range is not looked at: even a "." typed over the selected "." is refused, because the
// field's text still holds one.
bool YRKLTBreakevenAnalysisView::textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& field, gfx::TextRange,
                                                                                        const std::string& replacement) {
  return YRKLTBreakeven::accepts(field.text(), replacement);
}

void YRKLTBreakevenAnalysisView::textFieldDidBeginEditing(ui::TextField&) {
  if (auto d = delegate_.lock()) d->textBeginBreakevenView(*this);
}

// The return key reports the end of input to the delegate but starts no calculation.
bool YRKLTBreakevenAnalysisView::textFieldShouldReturn(ui::TextField&) {
  returned();
  return false;
}

}  // namespace yrk
