/*
 * Loads every page up front and keeps two lists side by side, the poppler pages in Impl and their
 * sizes in sizes_, so that an index means the same page in both. open fills them, pageSize and
 * drawPage only read them, and a failure part-way drops the half-built document, whose Impl
 * releases what was gathered.
 */
#include "Graphics/PdfDocument.h"

#include <cairo.h>
#include <glib.h>
#include <poppler.h>

#include "Graphics/Context.h"
#include "Graphics/FontInternal.h"

namespace gfx {

struct PdfDocument::Impl {
  PopplerDocument* document = nullptr;
  std::vector<PopplerPage*> pages;
  // Also runs while open still holds the lock, when a page fails part-way, so lockPango must let
  // the same thread take it again.
  ~Impl() {
    auto lock = detail::lockPango();
    for (auto* page : pages) g_object_unref(page);
    if (document) g_object_unref(document);
  }
};

namespace pdf_document_detail {

// Takes over the error and frees it, so the caller must not use it afterwards; null gives "unknown
// error".
std::string errorText(GError* error) {
  std::string text = error && error->message ? error->message : "unknown error";
  if (error) g_error_free(error);
  return text;
}

}  // namespace pdf_document_detail

std::unique_ptr<PdfDocument> PdfDocument::open(std::string_view bytes, std::string* error) {
  auto fail = [error](std::string text) -> std::unique_ptr<PdfDocument> {
    if (error) *error = std::move(text);
    return nullptr;
  };
  if (bytes.empty()) return fail("the document is empty");
  auto lock = detail::lockPango();
  GBytes* data = g_bytes_new(bytes.data(), bytes.size());
  GError* gerror = nullptr;
  PopplerDocument* document = poppler_document_new_from_bytes(data, nullptr, &gerror);
  g_bytes_unref(data);  // the document keeps its own reference
  if (!document) return fail("the document cannot be read: " + pdf_document_detail::errorText(gerror));
  std::unique_ptr<PdfDocument> out(new PdfDocument);
  out->impl_ = std::make_unique<Impl>();
  out->impl_->document = document;
  const int count = poppler_document_get_n_pages(document);
  for (int i = 0; i < count; ++i) {
    PopplerPage* page = poppler_document_get_page(document, i);
    if (!page) return fail("page " + std::to_string(i + 1) + " cannot be read");
    double w = 0, h = 0;
    poppler_page_get_size(page, &w, &h);
    // Stored before the size check, so that Impl releases the page if that check fails; the !(w >
    // 0) form also refuses NaN.
    out->impl_->pages.push_back(page);
    if (!(w > 0) || !(h > 0)) return fail("page " + std::to_string(i + 1) + " has no size");
    out->sizes_.push_back({w, h});
  }
  if (out->sizes_.empty()) return fail("the document has no page");
  return out;
}

PdfDocument::~PdfDocument() = default;

Size PdfDocument::pageSize(int index) const {
  if (index < 0 || index >= pageCount()) return Size::zero();
  return sizes_[static_cast<size_t>(index)];
}

void PdfDocument::drawPage(Context& ctx, int index, const Rect& frame) const {
  if (index < 0 || index >= pageCount() || !(frame.size.width > 0)) return;
  cairo_t* cr = ctx.native();
  if (!cr) return;
  const Size size = sizes_[static_cast<size_t>(index)];
  // For a 200 x 100 page and a frame 100 wide, scale is 0.5 and the clip is 100 x 50; the frame's
  // height is not read.
  const double scale = frame.size.width / size.width;
  cairo_save(cr);
  cairo_rectangle(cr, frame.origin.x, frame.origin.y, frame.size.width, size.height * scale);
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_translate(cr, frame.origin.x, frame.origin.y);
  cairo_scale(cr, scale, scale);
  {
    auto lock = detail::lockPango();
    poppler_page_render(impl_->pages[static_cast<size_t>(index)], cr);
  }
  cairo_restore(cr);
}

}  // namespace gfx
