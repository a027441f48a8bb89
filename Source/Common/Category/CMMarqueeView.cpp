#include "CMMarqueeView.h"

#include <charconv>
#include <cmath>

#include "Foundation/Text.h"
#include "Graphics/Font.h"
#include "NSString+Util.h"
#include "NumberFormat.h"
#include "SystemInfoFunc.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "YRKUIThemeManger.h"

namespace yrk {

namespace CMMarqueeView_detail {

gfx::Color themeColor(uint64_t id) {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  return theme ? theme->colorWithID(id).value_or(gfx::Color::white()) : gfx::Color::white();
}

gfx::Font singleLineFont() {
  const std::string device = SystemInfoFunc::deviceName();
  if (device == "iPhone7,2") return gfx::Font::systemFont(15);
  if (device == "iPhone7,1") return gfx::Font::systemFont(16);
  return gfx::Font::systemFont(13);
}

// The number a text starts with ("0.64%" -> 0.64); 0 when it starts with none ("--").
double leadingNumber(const std::string& text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace CMMarqueeView_detail

namespace MVD = CMMarqueeView_detail;

CMMarqueeView::CMMarqueeView(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::clear());
  label_ = std::make_shared<ui::Label>(bounds());
  label_->setFont(gfx::Font::systemFont(13));
  label_->setTextColor(gfx::Color::orange());
  label_->setNumberOfLines(1);
  label_->setHidden(true);
  addSubview(label_);
}

CMMarqueeView::~CMMarqueeView() {
  if (timer_) timer_->invalidate();
}

void CMMarqueeView::setFrame(const gfx::Rect& frame) {
  ui::View::setFrame(frame);
  if (label_) label_->setFrame(bounds());
}

void CMMarqueeView::startMarqueeAndTimer() {
  if (interval_ <= 0) return;
  endMarquee();
  std::weak_ptr<CMMarqueeView> weak = sharedAs<CMMarqueeView>();
  timer_ = fnd::Timer::scheduledTimer(interval_, true, [weak](fnd::Timer&) {
    if (auto self = weak.lock()) self->marqueeActionTimer();
  });
  timer_->fire();
}

void CMMarqueeView::startMarquee() {
  if (interval_ <= 0) return;
  endMarquee();
}

void CMMarqueeView::endMarquee() {
  if (timer_) timer_->invalidate();
  timer_.reset();
}

void CMMarqueeView::resetMarquItem() {
  if (currentItem_ >= 0 && size_t(currentItem_) < marqueeDatas_.size()) item_ = marqueeDatas_[size_t(currentItem_)];
}

const fnd::Value& CMMarqueeView::item() {
  if (item_.isAbsent()) marqueeAction();
  return item_;
}

void CMMarqueeView::displayStep(bool advance) {
  if (currentItem_ >= 0 && size_t(currentItem_) < marqueeDatas_.size()) item_ = marqueeDatas_[size_t(currentItem_)];
  label_->setHidden(true);
  if (item_.isDictionary()) {
    const std::string title = item_[kTitleKey].stringValue();
    label_->setText(title);
    label_->setNumberOfLines(2);
    // Back over the bounds: a long entry before left the label on its scroll rectangle.
    label_->setFrame(bounds());
    label_->setHidden(false);
    ++animationRun_;  // a scroll of the entry before stops here
    if (viewType_ == 0) {
      const double width = NSString_Adaptor::adaptorSizeWithFont(title, label_->font()).width;
      if (width > frame().width()) {
        label_->setNumberOfLines(1);
        const gfx::Rect b = bounds();
        const gfx::Rect from{b.x(), b.y(), width, b.height()};
        gfx::Rect to = from;
        to.origin.x = frame().width() - width - 5;
        startAnimationWithFromRect(from, to);
      }
    }
  }
  setNeedsDisplay();
  if (advance) ++currentItem_;
  if (currentItem_ < 0 || size_t(currentItem_) >= marqueeDatas_.size()) currentItem_ = 0;
}

void CMMarqueeView::startAnimationWithFromRect(const gfx::Rect& from, const gfx::Rect& to) {
  auto label = label_;
  const double half = interval_ * 0.5;
  const uint64_t run = animationRun_;
  std::weak_ptr<CMMarqueeView> weak = sharedAs<CMMarqueeView>();
  label->setFrame(from);
  ui::View::animate(half, [label, to] { label->setFrame(to); },
                    [weak, label, from, to, half, run](bool finished) {
                      auto self = weak.lock();
                      if (!finished || !self || self->animationRun_ != run) return;
                      label->setFrame(from);
                      ui::View::animate(half, [label, to] { label->setFrame(to); });
                    });
}

std::array<gfx::Rect, 4> CMMarqueeView::singleLineColumns(const std::string& name, const gfx::Rect& rect) {
  const double x = rect.x(), y = rect.y(), h = rect.height();
  const double k = std::floor(rect.width() * 0.25);
  double s = k, x0 = x + k;
  if (fnd::text::utf16Length(name) == 1) {
    s = k + 20;
    x0 = x - 50 + s;
  }
  return {gfx::Rect{x, y, k, h}, gfx::Rect{x0, y, s, h}, gfx::Rect{x0 + s, y, k, h}, gfx::Rect{x0 + 2 * s, y, k, h}};
}

uint64_t CMMarqueeView::directionColorID(const YRKStockListItem& stock) {
  if (stock.newprice() > stock.lastclose()) return 402;
  if (stock.newprice() < stock.lastclose()) return 408;
  return 15;
}

CMMarqueeView::Texts CMMarqueeView::textsFor(const YRKStockListItem& stock, bool signedPercent) {
  const float scale = std::pow(0.1f, float(stock.decimal()));
  const float p = float(stock.newprice()) * scale;
  const float c = float(stock.lastclose()) * scale;
  Texts t;
  t.price = stock.newprice() == 0 ? std::string(NumberFormat::kPlaceholder)
                                  : NumberFormat::format_stringNoZeroWithFloatValuePrecision(p, int(stock.decimal()));
  t.change = NumberFormat::format_stringForPriceChangeSignWithPrice(p, c, 8, int(stock.decimal()));
  t.percent = NumberFormat::format_stringForPriceChangePercentWithPrice(p, c, 8, 2);
  // The sign follows the figure shown: a rise too small for two decimals reads "0.00%", unsigned.
  if (signedPercent && MVD::leadingNumber(t.percent) > 0) t.percent = "+" + t.percent;
  return t;
}

void CMMarqueeView::drawRect(gfx::Context& ctx, const gfx::Rect& rect) {
  if (marqueeDatas_.empty()) return;
  auto stock = item().objectAs<YRKStockListItem>();
  if (!stock) return;
  namespace A = NSString_Adaptor;
  const double x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
  const gfx::Color color = MVD::themeColor(directionColorID(*stock));
  const Texts t = textsFor(*stock, viewType_ == 2);
  const auto left = gfx::TextAlignment::Left;
  const auto clip = gfx::LineBreakMode::Clip;
  if (viewType_ == 0) {
    const gfx::Font font = MVD::singleLineFont();
    const auto columns = singleLineColumns(stock->name(), rect);
    A::adaptorDrawCenterInRect(ctx, stock->name(), columns[0], font, MVD::themeColor(40305), clip, left);
    A::adaptorDrawCenterInRect(ctx, t.price, columns[1], font, color, clip, left);
    A::adaptorDrawCenterInRect(ctx, t.change, columns[2], font, color, clip, left);
    A::adaptorDrawCenterInRect(ctx, t.percent, columns[3], font, color, clip, left);
  } else if (viewType_ == 2) {
    const gfx::Font font = gfx::Font::font("Helvetica-Bold", 15);
    const double g = w * 0.3;
    A::adaptorDrawCenterInRect(ctx, stock->name(), {x, y, g, h}, font, gfx::Color::fromRGB(180, 189, 206), clip, left);
    A::adaptorDrawCenterInRect(ctx, t.price, {x + g + 15, y, g, h}, font, color, clip, left);
    A::adaptorDrawCenterInRect(ctx, t.percent, {x + 2 * g + 23, y, g, h}, font, color, clip, left);
  } else {
    const gfx::Font small = gfx::Font::systemFont(13);
    const double f = A::adaptorSizeWithFont(stock->name(), small).width;
    A::adaptorDrawCenterInRect(ctx, stock->name(), {4, y, f, h}, small, MVD::themeColor(40305), clip, left);
    const auto centre = gfx::TextAlignment::Center;
    A::adaptorDrawCenterInRect(ctx, t.price, {f + 4, y, w - f - 10, h / 2}, gfx::Font::systemFont(15), color, clip,
                               centre);
    A::adaptorDrawCenterInRect(ctx, t.change + " " + t.percent, {f + 4, h / 2, w - f - 10, h / 2}, small, color, clip,
                               centre);
  }
}

}  // namespace yrk
