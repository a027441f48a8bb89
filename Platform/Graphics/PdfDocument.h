#pragma once
// gfx::PdfDocument: a PDF file's pages, read by poppler and drawn on the layer's Cairo.
//
// `open` reads the whole document from its bytes (it keeps its own copy); a document poppler
// cannot read, one locked by a password, or one with no page gives no document and an error
// text saying why. Page sizes are in PDF points (1/72 inch), which draw as one point each at
// scale 1. Drawing paints the page's paper (white) and then its content, clipped to the page.
// Not thread-safe; every poppler call runs under the drawing layer's text lock, since poppler's
// text shares fontconfig and FreeType with the labels.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Graphics/Geometry.h"

namespace gfx {

class Context;

class PdfDocument {
 public:
  // The document, or null with `error` (when given) set to what went wrong.
  static std::unique_ptr<PdfDocument> open(std::string_view bytes, std::string* error = nullptr);
  ~PdfDocument();
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  int pageCount() const { return static_cast<int>(sizes_.size()); }
  // The size of page `index` (0-based) in points; zero outside the document.
  Size pageSize(int index) const;
  // Draws page `index` into `frame` (context coordinates), scaled to the frame's width (the
  // height follows the page's proportions).
  void drawPage(Context& ctx, int index, const Rect& frame) const;

  struct Impl;

 private:
  PdfDocument() = default;
  std::unique_ptr<Impl> impl_;
  std::vector<Size> sizes_;
};

}  // namespace gfx
