// Laying out and rendering a phone-sized page of about 300 views (a quote list: 30 rows of ten
// views each: row, icon, name, code, price box with its text, change badge, separator, chart).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "Graphics/Context.h"
#include "Graphics/TextLayout.h"
#include "UIKit/Render.h"
#include "UIKit/ShapeLayer.h"
#include "UIKit/View.h"

namespace {

using gfx::Color;
using gfx::Rect;

// Text is drawn in drawRect, so the bench also covers views that have a drawing of their own and
// not just a background. One line, cut at its tail when the frame is too narrow.
class TextView : public ui::View {
 public:
  TextView(std::string text, double size, Color color) : text_(std::move(text)), size_(size), color_(color) {}
  void drawRect(gfx::Context& ctx, const Rect& rect) override {
    gfx::drawText(ctx, text_, rect, gfx::Font::systemFont(size_), color_, gfx::TextAlignment::Left,
                  gfx::LineBreakMode::TruncateTail, 1);
  }

 private:
  std::string text_;
  double size_;
  Color color_;
};

// Builds its subviews once and gives them no frames; layoutSubviews places them, so a width change
// costs layout but no rebuilding.
class Row : public ui::View {
 public:
  explicit Row(int i) {
    // Shared by the three texts in turn. Each TextView holds its text as a std::string, so the
    // next snprintf does not change a text already handed over.
    char buf[32];
    icon_ = std::make_shared<ui::View>();
    icon_->setBackgroundColor(Color::fromHSB(i / 30.0, 0.6, 0.9));
    icon_->layer()->setCornerRadius(6);
    icon_->layer()->setBorderWidth(1);
    icon_->layer()->setBorderColor(Color::fromWhite(0.8));
    std::snprintf(buf, sizeof buf, "Stock %02d", i);
    name_ = std::make_shared<TextView>(buf, 15, Color::black());
    std::snprintf(buf, sizeof buf, "SH60%04d", i * 37);
    code_ = std::make_shared<TextView>(buf, 11, Color::gray());
    priceBox_ = std::make_shared<ui::View>();
    priceBox_->setBackgroundColor(i % 3 ? Color::fromRGBHex(0xE23B3B) : Color::fromRGBHex(0x1E9E4A));
    priceBox_->layer()->setCornerRadius(3);
    // The cents wrap at 100: row 15 gives 15 * 7 = 105, shown as "25.05".
    std::snprintf(buf, sizeof buf, "%d.%02d", 10 + i, i * 7 % 100);
    price_ = std::make_shared<TextView>(buf, 14, Color::white());
    priceBox_->addSubview(price_);
    badge_ = std::make_shared<ui::View>();
    badge_->setBackgroundColor(Color::fromRGBHex(0xFF9900));
    badge_->layer()->setCornerRadius(4);
    badge_->setAlpha(0.8);
    separator_ = std::make_shared<ui::View>();
    separator_->setBackgroundColor(Color::fromWhite(0.9));
    chart_ = std::make_shared<ui::View>();
    auto line = std::make_shared<ui::ShapeLayer>();
    gfx::Path p;
    // Twelve points 5 apart run from x = 0 to 55, with y between 2 and 18, so the line stays
    // inside the 55 x 20 frame set below.
    for (int k = 0; k < 12; ++k) {
      gfx::Point q{k * 5.0, 10 + 8 * std::sin(k + i)};
      if (k == 0) p.moveTo(q);
      else p.lineTo(q);
    }
    line->setPath(p);
    line->setFillColor(Color::clear());
    line->setStrokeColor(Color::fromRGBHex(0x3366CC));
    line->setFrame({0, 0, 55, 20});
    chart_->layer()->addSublayer(line);
    shadow_ = std::make_shared<ui::View>();
    shadow_->setBackgroundColor(Color::white());
    shadow_->layer()->setShadowOpacity(0.3);
    shadow_->layer()->setShadowRadius(2);
    shadow_->layer()->setShadowPath(gfx::Path::rect({0, 0, 8, 8}));
    // price_ is left out because it already sits in priceBox_; adding it here would move it out of
    // its box.
    for (auto& v : {icon_, name_, code_, priceBox_, badge_, separator_, chart_, shadow_}) addSubview(v);
  }

  // With rows 44 high the icon is 28 x 28 and the texts start at x = 44. The chart, price box,
  // badge and shadow hang on the width, so they move when the page goes from 375 to 376.
  void layoutSubviews() override {
    double w = bounds().width(), h = bounds().height();
    icon_->setFrame({12, 8, h - 16, h - 16});
    name_->setFrame({h, 4, 110, 20});
    code_->setFrame({h, 24, 110, 14});
    chart_->setFrame({w * 0.45, 2, 55, 20});
    priceBox_->setFrame({w - 96, 8, 80, h - 16});
    // Reads the box's bounds, so the box must get its frame first: 80 x 28 leaves 68 x 20 for the
    // text.
    price_->setFrame(priceBox_->bounds().insetBy(6, 4));
    badge_->setFrame({w - 20, 4, 8, 8});
    shadow_->setFrame({w * 0.45 + 60, 12, 8, 8});
    separator_->setFrame({12, h - 0.5, w - 12, 0.5});
  }

 private:
  ui::ViewPtr icon_, name_, code_, priceBox_, price_, badge_, separator_, chart_, shadow_;
};

class Page : public ui::View {
 public:
  Page() : View(Rect{0, 0, 375, 667}) {
    setBackgroundColor(Color::white());
    for (int i = 0; i < 30; ++i) {
      auto row = std::make_shared<Row>(i);
      rows_.push_back(row);
      addSubview(row);
    }
  }
  // Rows run from y = 64 to 64 + 30 * 44 = 1384, well past the page's 667; row 14 starts at 680
  // and lies wholly below it.
  void layoutSubviews() override {
    double y = 64;
    for (auto& r : rows_) {
      r->setFrame({0, y, bounds().width(), 44});
      y += 44;
    }
  }

  std::vector<ui::ViewPtr> rows_;
};

// Counts the view itself plus its whole subtree: 1 page + 30 rows of 10 gives 301.
int countViews(const ui::View& v) {
  int n = 1;
  for (auto& s : v.subviews()) n += countViews(*s);
  return n;
}

// A frame as an interactive host draws it: relayout (the page width changes, so every row lays
// out again) and render at @2x into the host's surface.
void BM_LayoutAndRenderPage(benchmark::State& state) {
  auto page = std::make_shared<Page>();
  // As wide as the wider of the two page widths, so one surface serves both.
  gfx::Context ctx({376, 667}, 2);
  ui::renderView(*page, ctx);  // first display of the drawing views
  bool wide = false;
  for (auto _ : state) {
    // The page starts 375 wide, so the first pass already changes the width, as does each later
    // one.
    wide = !wide;
    page->setFrame({0, 0, wide ? 376.0 : 375.0, 667});
    // At width 375 the page leaves the last point column uncovered, which would otherwise keep the
    // previous frame's pixels.
    ctx.clearRect({0, 0, 376, 667});
    ui::renderView(*page, ctx);
  }
  state.counters["views"] = countViews(*page);
  // kIsRate divides the count by the measured time, which turns iterations into frames per second.
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LayoutAndRenderPage)->Unit(benchmark::kMillisecond);

// A snapshot: a new picture each time (allocating and copying the 750x1334 bitmap).
void BM_SnapshotPage(benchmark::State& state) {
  auto page = std::make_shared<Page>();
  // Run once before timing, so the loop does not include the first display of the texts.
  ui::renderToImage(*page, 2);
  for (auto _ : state) benchmark::DoNotOptimize(ui::renderToImage(*page, 2));
}
BENCHMARK(BM_SnapshotPage)->Unit(benchmark::kMillisecond);

// Rendering only (nothing changed since the last frame).
void BM_RenderPage(benchmark::State& state) {
  auto page = std::make_shared<Page>();
  ui::renderToImage(*page, 2);
  gfx::Context ctx({375, 667}, 2);
  // Nothing is cleared between passes: the page's white background covers the whole surface.
  for (auto _ : state) ui::renderView(*page, ctx);
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderPage)->Unit(benchmark::kMillisecond);

// Building the page and showing it the first time (every drawRect runs).
void BM_BuildAndFirstRender(benchmark::State& state) {
  for (auto _ : state) {
    // Made inside the timed loop, so building the views and freeing them again are part of the
    // figure.
    auto page = std::make_shared<Page>();
    benchmark::DoNotOptimize(ui::renderToImage(*page, 2));
  }
}
BENCHMARK(BM_BuildAndFirstRender)->Unit(benchmark::kMillisecond);

}  // namespace
