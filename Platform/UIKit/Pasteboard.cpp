/*
 * Holds the copied text itself and passes it through to a host clipboard when one is installed.
 */
#include "UIKit/Pasteboard.h"

#include "Foundation/Text.h"

namespace ui {

Pasteboard& Pasteboard::generalPasteboard() {
  static Pasteboard* board = new Pasteboard();  // lives for the whole program
  return *board;
}

std::optional<std::string> Pasteboard::string() const {
  // An installed reader decides alone, even when it answers nothing.
  if (backing_.read) return backing_.read();
  return string_;
}

void Pasteboard::setString(std::string text) {
  // Done first, so both copies get the same text.
  text = fnd::text::sanitizeUtf8(text);
  ++changeCount_;
  if (backing_.write) backing_.write(text);
  string_ = std::move(text);
}

void Pasteboard::clear() {
  ++changeCount_;
  if (backing_.write) backing_.write({});
  string_.reset();
}

}  // namespace ui
