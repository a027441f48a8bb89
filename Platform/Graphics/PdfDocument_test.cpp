/*
 * Writes small PDFs into memory with cairo and reads them back through PdfDocument, so no sample
 * files are needed. One test checks page sizes and sampled pixels, the other that unreadable bytes
 * give null and an error text.
 */
#include "Graphics/PdfDocument.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <string>

#include "Graphics/Context.h"
#include "Graphics/Image.h"

namespace gfx {
namespace PdfDocument_test {

// Cairo may hand over its output in several pieces, so each one is added to the string passed as
// closure.
cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// Two pages written by cairo: a 200 x 100 page whose left half is red, and a 100 x 300 page
// that is all blue.
std::string twoPages() {
  std::string bytes;
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(append, &bytes, 200, 100);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 0, 0);
  cairo_rectangle(cr, 0, 0, 100, 100);
  cairo_fill(cr);
  cairo_show_page(cr);
  // Applies to the page about to begin, so it comes after show_page and before anything is drawn
  // on that page.
  cairo_pdf_surface_set_size(surface, 100, 300);
  cairo_set_source_rgb(cr, 0, 0, 1);
  cairo_paint(cr);
  cairo_show_page(cr);
  cairo_destroy(cr);
  // Writes the rest of the PDF through append, so the string is complete only after this call.
  cairo_surface_finish(surface);
  cairo_surface_destroy(surface);
  return bytes;
}

bool near(Color a, Color b) {
  return std::abs(a.r - b.r) < 0.05 && std::abs(a.g - b.g) < 0.05 && std::abs(a.b - b.b) < 0.05 && std::abs(a.a - b.a) < 0.05;
}

TEST(PdfDocumentTest, ReadsEveryPageWithItsSizeAndDrawsItScaledToTheFrame) {
  std::string error;
  auto doc = PdfDocument::open(twoPages(), &error);
  ASSERT_TRUE(doc) << error;
  ASSERT_EQ(doc->pageCount(), 2);
  EXPECT_EQ(doc->pageSize(0), (Size{200, 100}));
  EXPECT_EQ(doc->pageSize(1), (Size{100, 300}));
  EXPECT_EQ(doc->pageSize(2), Size::zero());

  // Page 1 at half its size, 10 points in: red on the left, the white paper on the right, and
  // nothing outside the page.
  Context ctx({120, 80});
  // Scale is 100 / 200 = 0.5, so the page covers x 10 to 110 and y 10 to 60, red up to x = 60;
  // (30, 70) and (5, 5) fall outside it.
  doc->drawPage(ctx, 0, {10, 10, 100, 0});
  const Image image = ctx.makeImage();
  EXPECT_TRUE(near(image.colorAt(30, 30), Color{1, 0, 0, 1}));
  EXPECT_TRUE(near(image.colorAt(90, 30), Color::white()));
  EXPECT_TRUE(near(image.colorAt(30, 70), Color::clear()));
  EXPECT_TRUE(near(image.colorAt(5, 5), Color::clear()));
  // Scale 0.1 makes this page 10 x 30, so (5, 25) lies inside it although the frame's height is 0.
  doc->drawPage(ctx, 1, {0, 0, 10, 0});
  EXPECT_TRUE(near(ctx.makeImage().colorAt(5, 25), Color{0, 0, 1, 1}));
}

TEST(PdfDocumentTest, RefusesWhatIsNoReadableDocumentWithAReason) {
  const std::string whole = twoPages();
  const std::string cases[] = {"", "hello, no document here", "%PDF-1.4\n1 0 obj <</Type /Catalog>> endobj\n%%EOF\n",
                               whole.substr(0, 40)};
  for (const auto& bytes : cases) {
    std::string error;
    EXPECT_FALSE(PdfDocument::open(bytes, &error)) << bytes.size() << " bytes";
    EXPECT_FALSE(error.empty()) << bytes.size() << " bytes";
  }
}

}  // namespace PdfDocument_test
}  // namespace gfx
