// The stand-in of the rise/flat/fall and capital strips: the figures as coloured text.
#include "CMMinutePageParts.h"

#include "Foundation/Text.h"
#include "Graphics/Context.h"
#include "Graphics/TextLayout.h"
#include "NumberFormat.h"
#include "YRKKLineColorProvider.h"

namespace yrk {

namespace CMMinutePageParts_detail {

namespace NF = NumberFormat;

gfx::Color theme(uint32_t id) { return YRKKLineColorProvider::themeColor(id).value_or(gfx::Color::clear()); }

void text(gfx::Context& ctx, std::string_view s, const gfx::Rect& r, uint32_t colorID,
          gfx::TextAlignment alignment = gfx::TextAlignment::Left, double size = 11) {
  const gfx::Font font = gfx::Font::systemFont(size);
  const double h = gfx::measureText("D", font).height;
  gfx::drawText(ctx, s, {r.x(), r.y() + (r.height() - h) / 2, r.width(), h}, font, theme(colorID), alignment,
                gfx::LineBreakMode::Clip, 1);
}

// A plain view that paints through a function (the stand-in's drawing).
class PaintedView : public ui::View {
 public:
  explicit PaintedView(std::function<void(gfx::Context&, const gfx::Rect&)> paint) : paint_(std::move(paint)) {
    setBackgroundColor(gfx::Color::clear());
    setContentMode(ui::ContentMode::Redraw);
  }
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override {
    if (paint_) paint_(ctx, rect);
  }

 private:
  std::function<void(gfx::Context&, const gfx::Rect&)> paint_;
};

class FigureStripsStandIn : public YRKMinuteFigureStrips, public std::enable_shared_from_this<FigureStripsStandIn> {
 public:
  void build() {
    std::weak_ptr<FigureStripsStandIn> weak = shared_from_this();
    riseFall_ = std::make_shared<PaintedView>([weak](gfx::Context& ctx, const gfx::Rect&) {
      auto self = weak.lock();
      if (!self) return;
      const gfx::Rect b = self->riseFall_->bounds();
      const double w = b.width() / 3;
      text(ctx, fnd::format("涨 %d", self->rise_), {8, 0, w, b.height()}, 402);
      text(ctx, fnd::format("平 %d", self->flat_), {w + 8, 0, w, b.height()}, 15);
      text(ctx, fnd::format("跌 %d", self->fall_), {2 * w + 8, 0, w, b.height()}, 408);
    });
    capital_ = std::make_shared<PaintedView>([weak](gfx::Context& ctx, const gfx::Rect&) {
      auto self = weak.lock();
      if (!self) return;
      const gfx::Rect b = self->capital_->bounds();
      text(ctx, "流入 " + NF::format_stringWithAmount(self->in_), {8, 0, b.width() / 2, b.height()}, 402);
      text(ctx, "流出 " + NF::format_stringWithAmount(self->out_), {b.width() / 2 + 8, 0, b.width() / 2, b.height()}, 408);
    });
  }
  ui::ViewPtr riseFallView() override { return riseFall_; }
  ui::ViewPtr capitalView() override { return capital_; }
  void setRise(int32_t rise, int32_t flat, int32_t fall) override {
    rise_ = rise;
    flat_ = flat;
    fall_ = fall;
    riseFall_->setNeedsDisplay();
  }
  void setCapitalIn(int64_t in, int64_t out) override {
    in_ = in;
    out_ = out;
    capital_->setNeedsDisplay();
  }
  int32_t rise() const { return rise_; }
  int64_t capitalIn() const { return in_; }

 private:
  std::shared_ptr<PaintedView> riseFall_, capital_;
  int32_t rise_ = 0, flat_ = 0, fall_ = 0;
  int64_t in_ = 0, out_ = 0;
};

template <class T, class... Args>
std::shared_ptr<T> built(Args&&... args) {
  auto part = std::make_shared<T>(std::forward<Args>(args)...);
  part->build();
  return part;
}

}  // namespace CMMinutePageParts_detail

std::shared_ptr<YRKMinuteFigureStrips> YRKMinuteFigureStripsStandIn() {
  return CMMinutePageParts_detail::built<CMMinutePageParts_detail::FigureStripsStandIn>();
}

}  // namespace yrk
