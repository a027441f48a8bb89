#pragma once
// CommentInputParts: what the comment bars (the stock-bar reply bar, the community comment bar)
// share of their quick-reply and emoji buttons (the pictures the two buttons switch between, the
// one shared emoji keyboard while a bar holds it, the emoji keyboard's delete key) and of their
// moves over the window. The other composers with an emoji keyboard use the pictures and the
// delete key too.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CMEmojiView.h"
#include "Foundation/Object.h"
#include "UIKit/Button.h"
#include "UIKit/TextView.h"
#include "UIKit/View.h"

namespace yrk::CommentInputParts {

// The quick-reply button's picture, the emoji button's, and the picture of either button while
// its panel is open (a tap there brings the keyboard back).
inline constexpr const char* kQuickIcon = "transaction_quick.png";
inline constexpr const char* kEmojiIcon = "transaction_emoji.png";
inline constexpr const char* kKeyboardIcon = "transaction_keyboard.png";

// A clear custom button for the bar, found by `identifier`.
std::shared_ptr<ui::Button> panelButton(const char* identifier);
// Shows the Transaction picture `name` on `button` and keeps its name in `shownName`; nothing
// for a bar without that button.
void setIcon(const std::shared_ptr<ui::Button>& button, std::string& shownName, const std::string& name);
// The shared emoji keyboard while `bar` holds it, else null.
std::shared_ptr<CMEmojiView> emojiViewIn(const ui::View& bar);
// The emoji keyboard's delete key: `view` without the character before its caret (the caret
// stays before what followed). A character is both units of a surrogate pair, as an emoji is.
void deleteBeforeCaret(ui::TextView& view);
// Insets `view`'s text vertically so that one line of its font fits `height` (the bar's field),
// and the field grows only when the text wraps; a font taller than that keeps the insets.
void fitOneLineIn(ui::TextView& view, double height);

// Adds to `observers` the observers of the keyboard's will-show notification (`willShow` gets
// the keyboard's end frame and the animation's duration) and will-hide notification
// (`willHide` gets the duration). The caller removes them from the default centre.
void observeKeyboard(std::vector<std::shared_ptr<fnd::Object>>& observers,
                     std::function<void(const gfx::Rect& end, double duration)> willShow,
                     std::function<void(double duration)> willHide);

// The height of the window `bar` is in (of the main screen while it is in none).
double windowHeight(const ui::View& bar);
// Animates `bar` (ease in and out, over `duration`) to a top at `windowTop` in window
// coordinates and to `height`; nothing while it has no superview.
void moveInWindow(ui::View& bar, double windowTop, double height, double duration);

void moveBy(const std::shared_ptr<ui::View>& view, double dy);
void setHeight(const std::shared_ptr<ui::View>& view, double height);

}  // namespace yrk::CommentInputParts
