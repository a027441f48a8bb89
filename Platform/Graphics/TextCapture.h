#pragma once
// gfx::TextCapture: hears every text drawn on this thread while it lives (the whole text of each
// laid-out text drawn, in drawing order). Pages that draw their figures themselves show them to a
// reader this way: render the view while a capture lives and read what it heard. Captures nest;
// the innermost hears. Drawing works the same with or without one.

#include <string>
#include <vector>

namespace gfx {

class TextCapture {
 public:
  TextCapture();
  ~TextCapture();
  TextCapture(const TextCapture&) = delete;
  TextCapture& operator=(const TextCapture&) = delete;

  const std::vector<std::string>& texts() const { return texts_; }

  // Called by the text drawing: the innermost capture of this thread, if any, keeps `text`.
  static void heard(std::string text);

 private:
  std::vector<std::string> texts_;
  TextCapture* outer_ = nullptr;
};

}  // namespace gfx
