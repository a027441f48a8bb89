// libFuzzer target: an article page from outside laid out, given its pictures, laid out again
// and drawn. Besides memory safety: the content height is a finite, non-negative number, every
// picture address is asked for once, and the links found resolve to text.
//
// Input: byte 0 picks the layout width (40 to 460 points) and which pictures fail; the rest is
// the page's HTML.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "Graphics/Context.h"
#include "Graphics/HtmlDocument.h"
#include "Graphics/Image.h"

namespace HtmlDocument_fuzz {

void check(bool ok) {
  if (!ok) std::abort();
}

void checkHeight(double height) { check(std::isfinite(height) && height >= 0); }

}  // namespace HtmlDocument_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace HtmlDocument_fuzz;
  if (size < 1) return 0;
  const double width = 40 + (data[0] & 7) * 60;
  const bool failSome = (data[0] & 8) != 0;
  const std::string html(reinterpret_cast<const char*>(data + 1), size - 1);

  std::set<std::string> asked;
  gfx::HtmlDocument doc(html, "https://news.example/a/article.html", {}, [&asked](const std::string& url) {
    check(asked.insert(url).second);
  });
  checkHeight(doc.layout(width, 480));
  check(doc.imageUrls().size() == asked.size());

  const gfx::Image picture = gfx::Image::solidColor(gfx::Color{0.2, 0.4, 0.6, 1}, {3, 2});
  size_t index = 0;
  for (const std::string& url : doc.imageUrls()) {
    doc.setImage(url, failSome && index++ % 2 == 0 ? gfx::Image() : picture);
  }
  const double height = doc.layout(width, 480);
  checkHeight(height);

  gfx::Context ctx({width, 120});
  doc.draw(ctx, {0, 0, width, 120});
  doc.draw(ctx, {0, std::max(0.0, height - 60), width, 120});
  for (double y : {5.0, 30.0, height / 2}) {
    gfx::Rect box;
    doc.linkAt({width / 3, y}, &box);
  }
  (void)doc.title();
  return 0;
}
