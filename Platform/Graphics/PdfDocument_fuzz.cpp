// libFuzzer target: a PDF document from outside opened and its first pages drawn. Besides memory
// safety: a document that opens has a page, every page size is finite and positive, and one that
// does not open says why.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Graphics/Context.h"
#include "Graphics/PdfDocument.h"

namespace PdfDocument_fuzz {

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace PdfDocument_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace PdfDocument_fuzz;
  std::string error;
  auto doc = gfx::PdfDocument::open(std::string_view(reinterpret_cast<const char*>(data), size), &error);
  if (!doc) {
    check(!error.empty());
    return 0;
  }
  check(doc->pageCount() > 0);
  for (int i = 0; i < doc->pageCount(); ++i) {
    const gfx::Size s = doc->pageSize(i);
    check(std::isfinite(s.width) && std::isfinite(s.height) && s.width > 0 && s.height > 0);
  }
  // Small frames keep the rendering cheap; the content streams are read all the same.
  gfx::Context ctx({48, 48});
  for (int i = 0; i < doc->pageCount() && i < 2; ++i) doc->drawPage(ctx, i, {0, 0, 48, 0});
  doc->drawPage(ctx, doc->pageCount(), {0, 0, 48, 0});
  return 0;
}
