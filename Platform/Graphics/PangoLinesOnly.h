#pragma once
// Test hook of the text layer: short one-line texts of digits and signs are laid out from a
// table of their face's glyphs rather than by Pango (see TextLayout.cpp). While a
// ScopedPangoLinesOnly is alive, every text takes Pango's way, so a test can lay a text out both
// ways and compare.

namespace gfx::test {

class ScopedPangoLinesOnly {
 public:
  ScopedPangoLinesOnly();
  ~ScopedPangoLinesOnly();
  ScopedPangoLinesOnly(const ScopedPangoLinesOnly&) = delete;
  ScopedPangoLinesOnly& operator=(const ScopedPangoLinesOnly&) = delete;

 private:
  bool was_;
};

}  // namespace gfx::test
