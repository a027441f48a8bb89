// Cost of a long news article in a web view: 5,000 words (Latin and CJK) with 20 pictures, parsed,
// laid out for a phone's width and its first screen drawn at 2x; then one scrolling frame (the
// visible screen drawn at a new offset), which must stay far under 8 ms for 120 frames a second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "Graphics/Context.h"
#include "Graphics/HtmlDocument.h"

namespace HtmlDocument_bench {

// 5,000 words in 50 paragraphs, a heading every ten paragraphs, a picture after every 2.5.
std::string article() {
  uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7fff;
  };
  static const char* cjk[] = {"营收", "增长", "利润", "市场", "公司", "行业", "数据", "资金"};
  std::string html =
      "<html><head><style>body{margin:0;padding:12px 16px;font-size:16px}p{line-height:1.6;margin:0 0 12px}"
      "img{width:100%}h2{font-size:19px}</style></head><body><h1>Article</h1>";
  int words = 0, pictures = 0;
  for (int para = 0; para < 50; ++para) {
    if (para % 10 == 0) html += "<h2>Section " + std::to_string(para / 10 + 1) + "</h2>";
    html += "<p>";
    for (int w = 0; w < 100; ++w, ++words) {
      if (w % 5 == 4) {
        html += cjk[next() % 8];
      } else {
        const int len = 2 + int(next() % 8);
        for (int i = 0; i < len; ++i) html += char('a' + next() % 26);
      }
      html += ' ';
    }
    html += "</p>";
    if (para % 5 == 1 || para % 5 == 3) {
      html += "<img src='http://img.test/" + std::to_string(pictures++) + ".png'>";
    }
  }
  html += "</body></html>";
  return html;
}

void giveImages(gfx::HtmlDocument& doc, const gfx::Image& picture) {
  for (const auto& url : doc.imageUrls()) doc.setImage(url, picture);
}

void ArticleLayoutAndFirstScreen(benchmark::State& state) {
  const std::string html = article();
  const gfx::Image picture = gfx::Image::solidColor(gfx::Color::fromRGBHex(0x2d6cdf), {343, 200});
  gfx::Context ctx({375, 667}, 2, true);
  double height = 0;
  for (auto _ : state) {
    gfx::HtmlDocument doc(html, "http://news.test/a/1", {});
    giveImages(doc, picture);
    height = doc.layout(375, 667);
    doc.draw(ctx, {0, 0, 375, 667});
    ctx.flush();
  }
  state.counters["height"] = height;
}
BENCHMARK(ArticleLayoutAndFirstScreen)->Unit(benchmark::kMillisecond);

void ArticleScrollFrame(benchmark::State& state) {
  const std::string html = article();
  const gfx::Image picture = gfx::Image::solidColor(gfx::Color::fromRGBHex(0x2d6cdf), {343, 200});
  gfx::HtmlDocument doc(html, "http://news.test/a/1", {});
  giveImages(doc, picture);
  const double height = doc.layout(375, 667);
  gfx::Context ctx({375, 667}, 2, true);
  double offset = 0;
  for (auto _ : state) {
    offset += 13;
    if (offset > height - 667) offset = 0;
    ctx.save();
    ctx.translate(0, -offset);
    doc.draw(ctx, {0, offset, 375, 667});
    ctx.restore();
    ctx.flush();
  }
  state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(ArticleScrollFrame)->Unit(benchmark::kMillisecond);

}  // namespace HtmlDocument_bench
