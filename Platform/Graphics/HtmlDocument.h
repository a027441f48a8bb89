#pragma once
// gfx::HtmlDocument: an HTML page with its CSS laid out and drawn by litehtml on the layer's
// Cairo and Pango text (the same fonts, CJK and emoji fallback as labels).
//
// One point is one CSS pixel. The document is laid out for a width (`layout`), which gives its
// content height, and then draws any part of itself (`draw`), so a scrolling view draws only what
// is visible. Pictures are not fetched here: the document asks its owner for each address once
// (the image request), and the owner hands the decoded picture back with `setImage`; the next
// layout gives it its size. Links are found with `linkAt`, resolved against the base address.
//
// The page style (background, text and link colours, base font size) is the lowest layer of the
// cascade: a page's own CSS wins over it. Not thread-safe; all text work runs under the drawing
// layer's text lock.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Graphics/Color.h"
#include "Graphics/Geometry.h"
#include "Graphics/Image.h"

namespace gfx {

class Context;

class HtmlDocument {
 public:
  struct Style {
    Color background = Color::white();
    Color text{0.13, 0.13, 0.13, 1};
    Color link{0.10, 0.42, 0.85, 1};
    double fontSize = 16;
  };
  // Asked once for each picture address (absolute) the page uses.
  using ImageRequest = std::function<void(const std::string& url)>;

  HtmlDocument(const std::string& html, const std::string& baseUrl, const Style& style, ImageRequest request = {});
  ~HtmlDocument();
  HtmlDocument(const HtmlDocument&) = delete;
  HtmlDocument& operator=(const HtmlDocument&) = delete;

  // Lays the page out for `width` points (a viewport of `viewportHeight` for media queries and
  // percentages); answers the content height. Cheap when nothing changed since the last call.
  double layout(double width, double viewportHeight = 0);
  double width() const { return laidWidth_; }
  double height() const { return height_; }
  // True after a picture arrived since the last layout.
  bool needsLayout() const { return dirty_; }

  // Draws the part `visible` (document coordinates) with the document's origin at the context's
  // current origin; the page background fills `visible` first.
  void draw(Context& ctx, const Rect& visible);

  // The resolved address of the link at `p` (document coordinates), "" when there is none;
  // `box`, when given, gets the link element's box in document coordinates.
  std::string linkAt(Point p, Rect* box = nullptr);
  // The text of the page's <title>.
  const std::string& title() const { return title_; }
  // Every picture address asked for, in order.
  const std::vector<std::string>& imageUrls() const { return imageOrder_; }
  // Whether the picture of `url` has been handed over (a failed one counts as not arrived).
  bool imageArrived(const std::string& url) const;
  // Hands over the picture of `url` (a null image: the picture failed and keeps no space).
  void setImage(const std::string& url, const Image& image);
  const Style& style() const { return style_; }

  class Container;

 private:
  friend class Container;

  Style style_;
  std::string baseUrl_;
  std::string title_;
  ImageRequest request_;
  std::vector<std::string> imageOrder_;
  std::unique_ptr<Container> container_;
  std::shared_ptr<void> doc_;  // litehtml::document
  double laidWidth_ = -1;
  double viewportHeight_ = 0;
  double height_ = 0;
  bool dirty_ = true;
};

}  // namespace gfx
