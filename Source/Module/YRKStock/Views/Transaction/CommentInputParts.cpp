/*
 * Free functions that keep no state of their own: they work on the views a bar hands in, and the
 * one shared object is the emoji view, which belongs to the bar that is its superview. A keyboard
 * notification reaches the bar through observeKeyboard as an end frame and a duration; the bar can
 * then place itself with moveInWindow, which takes a top in window coordinates and turns it into
 * the superview's. Text is edited in UTF-16 units, because the caret's position counts those and
 * not the bytes of the string.
 */
#include "CommentInputParts.h"

#include <algorithm>
#include <cmath>

#include "Foundation/NotificationCenter.h"
#include "Foundation/Text.h"
#include "TransactionArtwork.h"
#include "UIKit/Keyboard.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"

namespace yrk::CommentInputParts {

std::shared_ptr<ui::Button> panelButton(const char* identifier) {
  auto b = ui::Button::buttonWithType(ui::ButtonType::Custom);
  b->setIdentifier(identifier);
  b->setBackgroundColor(gfx::Color::clear());
  return b;
}

void setIcon(const std::shared_ptr<ui::Button>& button, std::string& shownName, const std::string& name) {
  if (!button) return;
  shownName = name;
  button->setImage(TransactionArtwork::transaction(name));
}

std::shared_ptr<CMEmojiView> emojiViewIn(const ui::View& bar) {
  auto emoji = CMEmojiView::sharedInstance();
  // The superview must be the bar itself: an emoji view held deeper inside the bar, or by another
  // bar, gives null.
  if (emoji && emoji->superview().get() == &bar) return emoji;
  return nullptr;
}

namespace CommentInputParts_cpp {

// Where the character ending before `end` starts (`end` > 0).
size_t characterStart(const std::u16string& units, size_t end) {
  size_t from = end - 1;
  // For the units "a", D83D, DE00 and `end` 3, `from` starts at 2, a low half after a high one,
  // and steps back to 1, so the whole emoji goes. A half without its partner counts as one
  // character.
  if (from > 0 && units[from] >= 0xDC00 && units[from] <= 0xDFFF && units[from - 1] >= 0xD800 && units[from - 1] <= 0xDBFF)
    --from;
  return from;
}

}  // namespace CommentInputParts_cpp

void deleteBeforeCaret(ui::TextView& view) {
  const std::string text = view.text();
  if (text.empty()) return;
  // The range may lie past the end of the text, and substr would throw there, so the caret is held
  // to the text's length.
  const size_t caret = std::min(view.selectedRange().location, fnd::text::utf16Length(text));
  if (caret == 0) return;
  const std::u16string units = fnd::text::toUtf16(text);
  const size_t from = CommentInputParts_cpp::characterStart(units, caret);
  view.setText(fnd::text::fromUtf16(units.substr(0, from) + units.substr(caret)));
  view.setSelectedRange({from, 0});
}

void fitOneLineIn(ui::TextView& view, double height) {
  // Rounding down before halving keeps both insets and the line within `height`: 36 with a line of
  // 16.7 gives 19 / 2 = 9.5 above and below.
  const double inset = std::floor(height - view.font().lineHeight()) / 2;
  if (inset >= 0) view.setTextContainerInset({inset, 5, inset, 5});
}

void observeKeyboard(std::vector<std::shared_ptr<fnd::Object>>& observers,
                     std::function<void(const gfx::Rect& end, double duration)> willShow,
                     std::function<void(double duration)> willHide) {
  auto& center = fnd::NotificationCenter::defaultCenter();
  observers.push_back(center.addObserverForName(
      "UIKeyboardWillShowNotification", nullptr, [willShow = std::move(willShow)](const fnd::Notification& note) {
        willShow(ui::rectFromValue(note.userInfo["UIKeyboardFrameEndUserInfoKey"]),
                 note.userInfo["UIKeyboardAnimationDurationUserInfoKey"].doubleValue());
      }));
  observers.push_back(center.addObserverForName(
      "UIKeyboardWillHideNotification", nullptr, [willHide = std::move(willHide)](const fnd::Notification& note) {
        willHide(note.userInfo["UIKeyboardAnimationDurationUserInfoKey"].doubleValue());
      }));
}

double windowHeight(const ui::View& bar) {
  if (auto w = bar.window()) return w->bounds().height();
  return ui::Screen::main().bounds().height();
}

void moveInWindow(ui::View& bar, double windowTop, double height, double duration) {
  auto host = bar.superview();
  if (!host) return;
  // A null view stands for the window. The top is converted because frames are set in the
  // superview's coordinates.
  const double top = host->convertPointFromView({0, windowTop}, nullptr).y;
  // The animation block holds the bar weakly, so it neither keeps a closed bar alive nor touches a
  // destroyed one.
  std::weak_ptr<ui::View> weak = bar.sharedAs<ui::View>();
  ui::View::animate(duration, 0, ui::ViewAnimationOptions::CurveEaseInOut, [weak, top, height] {
    if (auto self = weak.lock()) {
      const gfx::Rect f = self->frame();
      self->setFrame({f.x(), top, f.width(), height});
    }
  });
}

void moveBy(const std::shared_ptr<ui::View>& view, double dy) {
  if (!view) return;
  const gfx::Rect f = view->frame();
  view->setFrame({f.x(), f.y() + dy, f.width(), f.height()});
}

void setHeight(const std::shared_ptr<ui::View>& view, double height) {
  if (!view) return;
  const gfx::Rect f = view->frame();
  view->setFrame({f.x(), f.y(), f.width(), height});
}

}  // namespace yrk::CommentInputParts
