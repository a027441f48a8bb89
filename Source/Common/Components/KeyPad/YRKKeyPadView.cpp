/*
 * Draws a keypad with four layouts and types into the field or text view set as its target.
 * setType only marks the pad as out of date; the next layout pass swaps the keys in, building a
 * layout's keys the first time it is shown. Action keys are live buttons that end in actionKey,
 * while typing keys ignore touches so that the pad can follow a finger across them and write the
 * key under it on release. A delegate can veto writing and deleting, and is asked only about
 * operations it says it answers.
 */
#include "YRKKeyPadView.h"

#include <algorithm>

#include "StockSearchArtwork.h"
#include "UIKit/Event.h"
#include "UIKit/Screen.h"
#include "UIKit/TextField.h"
#include "UIKit/TextView.h"
#include "UIResponder+InputView.h"

namespace yrk {

namespace YRKKeyPadView_detail {

constexpr gfx::Color kDarkGrey = gfx::Color::darkGray();
constexpr gfx::Color kLineColor = gfx::Color::fromRGB(137, 142, 147);
// Four position keys of 51.5 are 206 high, the same as the four rows of 50 with gaps of 2 beside
// them, so both blocks end level.
constexpr double kPositionKeyHeight = 51.5;

// Action keys by layout (key indices).
constexpr size_t kHide0 = 0, kDelete0 = 4, kSH = 5, kSZ = 10, kABC = 15, kSearch0 = 19;
// Each index must match the place of its key in keyTitles. Inserting a title shifts those behind
// it, here and in the special cases of frames().
constexpr size_t kHide1 = 19, kDelete1 = 27, k123 = 28, kSpace = 29, kSearch1 = 30;
constexpr size_t kDelete2 = 3, kTab2 = 7, kClean2 = 11, kHide2 = 14;
constexpr size_t kDelete3 = 11;

// Layout 3 has no key that hides the pad, so it falls through to false.
bool isHide(int32_t type, size_t i) {
  return (type == 0 && i == kHide0) || (type == 1 && i == kHide1) || (type == 2 && i == kHide2);
}
bool isDelete(int32_t type, size_t i) {
  return (type == 0 && i == kDelete0) || (type == 1 && i == kDelete1) || (type == 2 && i == kDelete2) ||
         (type == 3 && i == kDelete3);
}
// Keys drawn on the darker ground with white titles.
bool isDarkKey(int32_t type, size_t i) {
  // Layout 3 takes its pictures from a set of its own, so its delete key is not treated as dark.
  if (isDelete(type, i)) return type != 3;
  return (type == 0 && (i == kABC || i == kSearch0)) || (type == 1 && (i == k123 || i == kSearch1)) ||
         (type == 2 && (i == kTab2 || i == kClean2));
}

// Longer captions get a smaller size than single characters: in layout 1 "Q" is set at 22 but
// "123" at 20.
double titleSize(int32_t type, size_t i) {
  if (type == 0 && (i == kABC || i == kSearch0)) return 18;
  if (type == 1 && (i == k123 || i == kSearch1)) return 20;
  if (type == 1 || type == 3) return 22;
  return 20;
}

}  // namespace YRKKeyPadView_detail


// Hears from the target's input helpers which field is about to be edited.
class YRKKeyPadView::InputHook : public YRKKeyPadResponderDelegate {
 public:
  // Keeps a plain pointer back to the pad. The pad owns the hook through a shared pointer and also
  // hands it to the target's input helpers, so the hook may outlive the pad.
  explicit InputHook(YRKKeyPadView* pad) : pad_(pad) {}
  bool answersBecomeFirstResponder() const override { return true; }
  void UIResponderBecomeYRKKeyPadFirstResponder(ui::Responder& responder) override {
    // After detach() the call is dropped instead of reaching a pad that is gone.
    if (pad_) pad_->UIResponderBecomeYRKKeyPadFirstResponder(responder);
  }
  void detach() { pad_ = nullptr; }

 private:
  YRKKeyPadView* pad_;
};

// ---- keyPadTip ----

keyPadTip::keyPadTip(const gfx::Rect& frame) : ui::View(frame) {
  setBackgroundColor(gfx::Color::clear());
  setOpaque(false);
  // The tip covers part of the keys, so it must let touches through to the pad while the finger
  // moves.
  setUserInteractionEnabled(false);
  picture_ = std::make_shared<ui::ImageView>(bounds());
  addSubview(picture_);
  title_ = std::make_shared<ui::Label>();
  title_->setFont(gfx::Font::systemFont(30));
  title_->setTextColor(gfx::Color::black());
  title_->setTextAlignment(gfx::TextAlignment::Center);
  addSubview(title_);
}

// Places the tip 50 above the key's top and 12 wider than the key, normally 6 over on each side. Q
// and P stand at the edges and get pictures of their own: at a width of 375, Q starts at x = 2, so
// the tip starts there rather than at -4, and P's tip ends at 374 with the key instead of at 380.
void keyPadTip::showKeyPadTipByBtn(const std::shared_ptr<ui::Button>& key) {
  if (!key) return;
  currentBtn_ = key;
  setHidden(false);
  const std::string title = key->titleForState(ui::ControlState::Normal).value_or("");
  const gfx::Rect k = key->frame();
  std::string picture = "ZoomKeyM";
  double left = k.x() - 6;
  if (title == "Q") {
    picture = "ZoomKeyL";
    left = k.x();
  } else if (title == "P") {
    picture = "ZoomKeyR";
    left = k.x() - 12;
  }
  setFrame({left, k.y() - 50, k.width() + 12, 90});
  picture_->setFrame(bounds());
  picture_->setImage(StockSearchArtwork::image(picture));
  // The letter sits in the upper half, above the finger, while the lower part of the tip lies over
  // the key itself.
  title_->setFrame({0, 8, bounds().width(), bounds().height() / 2});
  title_->setText(title);
  setNeedsDisplay();
}

// ---- YRKKeyPadView ----

YRKKeyPadView::YRKKeyPadView(const gfx::Rect& frame) : ui::View(frame) {
  setUserInteractionEnabled(true);
  keyTip_ = std::make_shared<keyPadTip>(gfx::Rect{-6, -50, 40, 90});
  inputHook_ = std::make_shared<InputHook>(this);
  // Only marks the layout. Building the keys needs a shared pointer to the pad, which does not
  // exist yet while the constructor runs.
  setType(0);
}

// Cuts the hook's back pointer first, since a responder may still hold the hook.
YRKKeyPadView::~YRKKeyPadView() { inputHook_->detach(); }

// The order of titles defines the key index used for frames, tags and actions. An empty string
// marks a key that shows a picture, hide or delete. The layouts have 20, 31, 15 and 12 keys; a
// type outside 0 to 3 gives an empty list.
const std::vector<std::string>& YRKKeyPadView::keyTitles(int32_t type) {
  static const std::vector<std::string> kTitles[4] = {
      {"", "1", "2", "3", "", "上证", "4", "5", "6", "300", "深证", "7", "8", "9", "600", "ABC", "0", "00", "000",
       "搜索"},
      {"Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", "A", "S", "D", "F", "G", "H", "J", "K", "L", "", "Z", "X",
       "C", "V", "B", "N", "M", "", "123", " ", "搜索"},
      {"1", "2", "3", "", "4", "5", "6", "换行", "7", "8", "9", "清空", "0", ".", ""},
      {"1", "2", "3", "4", "5", "6", "7", "8", "9", "000", "0", ""},
  };
  static const std::vector<std::string> kNone;
  return type >= 0 && type < 4 ? kTitles[type] : kNone;
}

// Divides the keys into two ways of input: those listed here react as buttons, and the rest are
// found by position in typingKeyAt.
bool YRKKeyPadView::isActionKey(int32_t type, size_t i) {
  if (YRKKeyPadView_detail::isHide(type, i) || YRKKeyPadView_detail::isDelete(type, i)) return true;
  switch (type) {
    case 0: return i == YRKKeyPadView_detail::kSH || i == YRKKeyPadView_detail::kSZ || i == YRKKeyPadView_detail::kABC || i == YRKKeyPadView_detail::kSearch0;
    case 1: return i == YRKKeyPadView_detail::k123 || i == YRKKeyPadView_detail::kSpace || i == YRKKeyPadView_detail::kSearch1;
    case 2: return i == YRKKeyPadView_detail::kTab2 || i == YRKKeyPadView_detail::kClean2;
    default: return false;
  }
}

// Returns one rectangle per title, in the same order, because buildKeys reads both lists with one
// index.
std::vector<gfx::Rect> YRKKeyPadView::frames(int32_t type, double W) {
  std::vector<gfx::Rect> out;
  const size_t n = keyTitles(type).size();
  out.reserve(n);
  if (type == 0) {
    // The 20 is the two margins of 6 plus four gaps of 2. At a width of 375 a key is 71 wide, and
    // key 7 (row 1, column 2) lies at x = 6 + 2 * 73 = 152, y = 8 + 52 = 60.
    const double w = (W - 20) / 5, h = 50, L = 6, T = 8, g = 2, r = 2;
    for (size_t i = 0; i < n; ++i) out.push_back({L + (i % 5) * (w + g), T + (i / 5) * (h + r), w, h});
  } else if (type == 1) {
    // Ten keys share the width less nine gaps of 4, 2 on the left and 1 on the right. At 375 a key
    // is 33.6 wide and P ends at 374.
    const double w = (W - 39) / 10, h = 41, L = 2, T = 7, g = 4, r = 13;
    for (size_t i = 0; i < n; ++i) {
      if (i <= 9) {
        out.push_back({L + i * (w + g), T, w, h});
      } else if (i <= 18) {
        // The nine keys of the second row are moved in by half a key, so they sit between those
        // above.
        out.push_back({L + w / 2 + (i - 10) * (w + g), T + (h + r), w, h});
      } else if (i <= 27) {
        const double y = T + 2 * (h + r);
        // The outer keys of the third row are about one and a half keys wide, and the seven
        // letters between them keep the second row's offset. At 375 the hide key covers 2 to 54.4,
        // Z starts at 56.4, and delete runs from 321.6 to 374, level with P.
        if (i == 19) out.push_back({L, y, L + 1.5 * w, h});
        else if (i == 27) out.push_back({2 * L + g + 1.5 * w + 7 * (g + w), y, L + 1.5 * w, h});
        else out.push_back({L + w / 2 + (i - 19) * (w + g), y, w, h});
      } else {
        const double y = T + 3 * (h + r);
        // The bottom row has three wide keys: at 375 they are 88, 184 and 88 wide, starting at 2,
        // 94 and 282.
        if (i == 28) out.push_back({L, y, 2.5 * w + g, h});
        else if (i == 29) out.push_back({L + 2 * g + 2.5 * w, y, 4 * g + 5 * w, h});
        else out.push_back({L + 7 * g + 7.5 * w, y, g + 2.5 * w, h});
      }
    }
  } else if (type == 2) {
    // The only layout that ignores W: its keys are always 77 wide, and four columns end at 317.
    const double w = 77, h = 52, L = 6, T = 5, g = 1, r = 1;
    for (size_t i = 0; i < n; ++i) out.push_back({L + (i % 4) * (w + g), T + (i / 4) * (h + r), w, h});
    // The "0" key spans two columns (77 + 78 = 155), so the two keys after it move one column to
    // the right. The hide key thereby lands in the fourth column, under the other function keys.
    out[12].size.width += w + g;
    out[13].origin.x += w + g;
    out[14].origin.x += w + g;
  } else if (type == 3) {
    // The left margin makes room for the position column. At 375 a key is 98.75 wide and the
    // digits start at 71.75, one point after the column, which ends at 70.75.
    const double w = (W + 20) / 4, h = 50, L = w - 27, T = 8, g = 2, r = 2;
    for (size_t i = 0; i < n; ++i) out.push_back({L + (i % 3) * (w + g), T + (i / 3) * (h + r), w, h});
  }
  return out;
}

void YRKKeyPadView::setType(int32_t type) {
  // An unknown type leaves the current layout in place; type_ must stay within 0 to 3 because it
  // indexes keys_ without a further check.
  if (type < 0 || type > 3) return;
  type_ = type;
  // Setting a type redraws even when it is the layout shown: the trade layout's position column is
  // built again for the screen's width of now, and the zoom tip goes.
  drawnType_ = -1;
  setBackgroundColor(kBackground);
  setNeedsLayout();
  setNeedsDisplay();
}

// Sets the target and also installs the pad as its input view, whereas
// UIResponderBecomeYRKKeyPadFirstResponder merely changes where the keys write.
void YRKKeyPadView::setFirstResponder(const std::shared_ptr<ui::Responder>& responder) {
  firstResponder_ = responder;
  setUpInputView();
}

void YRKKeyPadView::UIResponderBecomeYRKKeyPadFirstResponder(ui::Responder& responder) {
  // The responder must be owned by a shared pointer, or shared_from_this throws.
  firstResponder_ = std::static_pointer_cast<ui::Responder>(responder.shared_from_this());
}

void YRKKeyPadView::setUpInputView() {
  auto target = firstResponder();
  if (!target) return;
  UIResponder_InputView::setResponderKeyPadDelegate(*target, inputHook_);
  UIResponder_InputView::setInputView(*target, sharedAs<ui::View>());
}

void YRKKeyPadView::layoutSubviews() {
  // Layout passes can come for other reasons, such as adding the zoom tip. Rebuilding then would
  // take the tip away again, so only a pending type change gets through.
  if (drawnType_ != type_) drawLayout();
}

// Clears everything, the tip and the position column included, then puts back the keys of the
// current layout. Those are built once per layout and kept, so switching back and forth reuses the
// same buttons.
void YRKKeyPadView::drawLayout() {
  for (const auto& v : subviews()) v->removeFromSuperview();
  drawnType_ = type_;
  if (keys_[type_].empty()) buildKeys(type_);
  for (const auto& key : keys_[type_]) addSubview(key);
  if (type_ == 3) buildPositionColumn();
}

void YRKKeyPadView::buildKeys(int32_t type) {
  const double W = ui::Screen::main().bounds().width();
  const auto& titles = keyTitles(type);
  const auto rects = frames(type, W);
  // The keys belong to the pad and their handlers refer back to it. A strong pointer in the
  // handlers would form a cycle and keep the pad alive for good.
  std::weak_ptr<YRKKeyPadView> weak = sharedAs<YRKKeyPadView>();
  for (size_t i = 0; i < titles.size(); ++i) {
    auto key = ui::Button::buttonWithType(ui::ButtonType::Custom);
    key->setTag(kTagBase[type] + static_cast<int64_t>(i));
    key->setFrame(rects[i]);
    const bool dark = YRKKeyPadView_detail::isDarkKey(type, i);
    // The order of the tests matters: layout 3 is settled first with its own pictures, then the
    // space key, which gets no pressed picture.
    if (type == 3) {
      key->setBackgroundImage(StockSearchArtwork::image("keypad_BtnNor"), ui::ControlState::Normal);
      key->setBackgroundImage(StockSearchArtwork::image("keypad_BtnSel"), ui::ControlState::Highlighted);
    } else if (type == 1 && i == YRKKeyPadView_detail::kSpace) {
      key->setBackgroundImage(StockSearchArtwork::image("BtnW420H80"), ui::ControlState::Normal);
    } else {
      // Dark and light keys use the same two pictures with the roles swapped, so a pressed light
      // key looks like a resting dark one. The titles change colour along with them.
      key->setBackgroundImage(StockSearchArtwork::image(dark ? "BtnW170H96" : "BtnW110H96"), ui::ControlState::Normal);
      if (!(type == 1 && i == YRKKeyPadView_detail::kDelete1))
        key->setBackgroundImage(StockSearchArtwork::image(dark ? "BtnW110H96" : "BtnW170H96"),
                                ui::ControlState::Highlighted);
    }
    const gfx::Color ink = type == 1 && !dark ? gfx::Color::black() : YRKKeyPadView_detail::kDarkGrey;
    key->setTitleColor(dark ? gfx::Color::white() : ink, ui::ControlState::Normal);
    key->setTitleColor(dark ? YRKKeyPadView_detail::kDarkGrey : gfx::Color::white(), ui::ControlState::Highlighted);
    key->titleLabel()->setFont(gfx::Font::boldSystemFont(YRKKeyPadView_detail::titleSize(type, i)));
    if (YRKKeyPadView_detail::isHide(type, i)) {
      key->setImage(StockSearchArtwork::image("keyboard"), ui::ControlState::Normal);
    } else if (YRKKeyPadView_detail::isDelete(type, i)) {
      key->setImage(StockSearchArtwork::image(type == 3 ? "keypad_BtnDel" : "delKey"), ui::ControlState::Normal);
    } else {
      key->setTitle(titles[i], ui::ControlState::Normal);
    }
    const bool action = isActionKey(type, i);
    // With interaction off, a touch on a typing key goes to the pad itself, which needs it to move
    // the highlight or tip from key to key.
    key->setUserInteractionEnabled(action);
    if (action)
      key->addTarget(
          [weak, type, i](ui::Control&, const ui::Event*) {
            if (auto pad = weak.lock()) pad->actionKey(type, i);
          },
          ui::ControlEvents::TouchUpInside);
    keys_[type].push_back(std::move(key));
  }
}

void YRKKeyPadView::buildPositionColumn() {
  // Three less than the digit keys' left margin in frames(), which leaves room for the column's
  // own offset of 2 and one point of gap.
  const double w = (ui::Screen::main().bounds().width() + 20) / 4 - 30;
  positionColumn_ = std::make_shared<ui::View>(gfx::Rect{2, 8, w, 4 * YRKKeyPadView_detail::kPositionKeyHeight});
  positionKeys_.clear();
  static const char* kTitles[4] = {"全仓", "半仓", "1/3仓", "1/4仓"};
  static const char* kPictures[4][2] = {{"keypad_BtnZSNor", "keypad_BtnZSSel"},
                                        {"keypad_BtnZZNor", "keypad_BtnZZSel"},
                                        {"keypad_BtnZZNor", "keypad_BtnZZSel"},
                                        {"keypad_BtnZXNor", "keypad_BtnZXSel"}};
  std::weak_ptr<YRKKeyPadView> weak = sharedAs<YRKKeyPadView>();
  for (int j = 0; j < 4; ++j) {
    auto key = ui::Button::buttonWithType(ui::ButtonType::Custom);
    key->setFrame({0, j * YRKKeyPadView_detail::kPositionKeyHeight, w, YRKKeyPadView_detail::kPositionKeyHeight});
    key->setBackgroundImage(StockSearchArtwork::image(kPictures[j][0]), ui::ControlState::Normal);
    key->setBackgroundImage(StockSearchArtwork::image(kPictures[j][1]), ui::ControlState::Highlighted);
    key->setTitle(kTitles[j], ui::ControlState::Normal);
    key->setTitleColor(YRKKeyPadView_detail::kDarkGrey, ui::ControlState::Normal);
    key->setTitleColor(gfx::Color::white(), ui::ControlState::Highlighted);
    key->titleLabel()->setFont(gfx::Font::boldSystemFont(17));
    // Copied into the handler by value. The order of kPositionScales has to match the titles
    // above, since both are read with j.
    const double scale = kPositionScales[j];
    key->addTarget(
        [weak, scale](ui::Control&, const ui::Event*) {
          auto pad = weak.lock();
          if (!pad) return;
          auto delegate = pad->delegate();
          if (delegate && delegate->answers(YRKKeyPadViewDelegate::kPosition))
            delegate->YRKKeyPadViewPosition(*pad, scale);
        },
        ui::ControlEvents::TouchUpInside);
    positionColumn_->addSubview(key);
    positionKeys_.push_back(key);
    // Four keys need three dividers. Each is added after its key and lies just inside that key's
    // lower edge, so it is drawn on top: the first at y = 50.5, the second at 101.5, the third at
    // 153.5.
    if (j < 3) {
      const double lift = j == 1 ? 1 : 0.5;
      auto line = std::make_shared<ui::View>(gfx::Rect{3, (j + 1) * YRKKeyPadView_detail::kPositionKeyHeight - lift - 0.5, w - 6, 0.5});
      line->setBackgroundColor(YRKKeyPadView_detail::kLineColor);
      positionColumn_->addSubview(line);
    }
  }
  addSubview(positionColumn_);
}

void YRKKeyPadView::actionKey(int32_t type, size_t i) {
  auto delegate = this->delegate();
  // Calls the delegate only if there is one and it says it answers this operation. The local
  // shared pointer keeps it alive until the call returns.
  auto send = [&](YRKKeyPadViewDelegate::Operation op, void (YRKKeyPadViewDelegate::*call)(YRKKeyPadView&)) {
    if (delegate && delegate->answers(op)) (delegate.get()->*call)(*this);
  };
  if (YRKKeyPadView_detail::isHide(type, i)) {
    // The pad does not remove itself; it asks the target to give up its first responder status.
    if (auto target = firstResponder()) target->resignFirstResponder();
    return;
  }
  if (YRKKeyPadView_detail::isDelete(type, i)) return deleteLetterOrNumber();
  switch (type) {
    case 0:
      if (i == YRKKeyPadView_detail::kSH) send(YRKKeyPadViewDelegate::kSH, &YRKKeyPadViewDelegate::YRKKeyPadViewSH);
      else if (i == YRKKeyPadView_detail::kSZ) send(YRKKeyPadViewDelegate::kSZ, &YRKKeyPadViewDelegate::YRKKeyPadViewSZ);
      else if (i == YRKKeyPadView_detail::kABC) setType(1);
      else if (i == YRKKeyPadView_detail::kSearch0) send(YRKKeyPadViewDelegate::kSearch, &YRKKeyPadViewDelegate::YRKKeyPadViewSecarch);
      break;
    case 1:
      if (i == YRKKeyPadView_detail::k123) setType(0);
      else if (i == YRKKeyPadView_detail::kSpace) wirteLetterOrNumber(*keys_[1][i]);
      else if (i == YRKKeyPadView_detail::kSearch1) send(YRKKeyPadViewDelegate::kSearch, &YRKKeyPadViewDelegate::YRKKeyPadViewSecarch);
      break;
    case 2:
      if (i == YRKKeyPadView_detail::kTab2) send(YRKKeyPadViewDelegate::kTab, &YRKKeyPadViewDelegate::YRKKeyPadViewTab);
      else if (i == YRKKeyPadView_detail::kClean2) send(YRKKeyPadViewDelegate::kClean, &YRKKeyPadViewDelegate::YRKKeyPadViewClean);
      break;
    default: break;
  }
}

// Writes the whole title of the key, so "600" or "000" goes in as one insertion. A delegate that
// does not answer kCanWrite leaves writing allowed, and a target that is neither field nor text
// view is ignored.
void YRKKeyPadView::wirteLetterOrNumber(const ui::Button& key) {
  auto target = firstResponder();
  if (!target) return;
  if (auto delegate = this->delegate(); delegate && delegate->answers(YRKKeyPadViewDelegate::kCanWrite) &&
                                        !delegate->YRKKeyPadViewCanWrite(*this))
    return;
  const std::string title = key.titleForState(ui::ControlState::Normal).value_or("");
  if (auto field = std::dynamic_pointer_cast<ui::TextField>(target)) field->insertText(title);
  else if (auto view = std::dynamic_pointer_cast<ui::TextView>(target)) view->insertText(title);
}

void YRKKeyPadView::deleteLetterOrNumber() {
  auto target = firstResponder();
  if (!target) return;
  if (auto delegate = this->delegate(); delegate && delegate->answers(YRKKeyPadViewDelegate::kCanDelete) &&
                                        !delegate->YRKKeyPadViewCanDelete(*this))
    return;
  if (auto field = std::dynamic_pointer_cast<ui::TextField>(target)) {
    // With an empty selection the character before the caret goes; a selection goes whole.
    field->deleteBackward();
  } else if (auto view = std::dynamic_pointer_cast<ui::TextView>(target)) {
    if (view->text().empty()) return;
    const size_t p = view->selectedRange().location;
    // Nothing stands before the start of the text, and p - 1 would wrap round to a huge value as p
    // is unsigned. Otherwise, with the caret at 3 in "1234", the "3" goes and the caret moves to
    // 2.
    if (p == 0) {
      view->setSelectedRange({0, 0});
      return;
    }
    view->replaceCharacters({p - 1, 1}, "");
    view->setSelectedRange({p - 1, 0});
  }
}

std::shared_ptr<ui::Button> YRKKeyPadView::typingKeyAt(gfx::Point point) const {
  // Widens the touch area by 2 on each side. In layout 1, with gaps of 4, neighbours in a row then
  // just meet. In layout 2, with gaps of 1, the areas overlap and the key with the lower index
  // wins.
  const double grow = (type_ == 1 || type_ == 2) ? 2 : 0;
  const auto& titles = keyTitles(type_);
  for (size_t i = 0; i < keys_[type_].size() && i < titles.size(); ++i) {
    // Action keys handle their own touches, so sliding onto one gives no typing key, just as a gap
    // does.
    if (isActionKey(type_, i)) continue;
    const gfx::Rect f = keys_[type_][i]->frame();
    const gfx::Rect area{f.x() - grow, f.y() - grow, f.width() + 2 * grow, f.height() + 2 * grow};
    if (area.contains(point)) return keys_[type_][i];
  }
  return nullptr;
}

void YRKKeyPadView::handleTouchBeginAndMove(gfx::Point point) {
  auto key = typingKeyAt(point);
  if (type_ == 1) {
    // Between two keys the tip stays on the last letter instead of flickering. The other layouts
    // have no tip and simply clear their highlight when no key is under the finger.
    if (!key) return;
    if (keyTip_->superview().get() != this) addSubview(keyTip_);
    keyTip_->showKeyPadTipByBtn(key);
    return;
  }
  for (const auto& k : keys_[type_]) k->setHighlighted(k == key);
}

void YRKKeyPadView::touchesBegan(const ui::TouchSet& touches, const ui::Event*) {
  if (!touches.empty()) handleTouchBeginAndMove(touches.front()->locationInView(this));
}

void YRKKeyPadView::touchesMoved(const ui::TouchSet& touches, const ui::Event*) {
  if (!touches.empty()) handleTouchBeginAndMove(touches.front()->locationInView(this));
}

void YRKKeyPadView::touchesEnded(const ui::TouchSet& touches, const ui::Event*) { endTouch(touches, true); }

// A cancelled touch cleans up like a normal end but writes nothing.
void YRKKeyPadView::touchesCancelled(const ui::TouchSet& touches, const ui::Event*) { endTouch(touches, false); }

// The key is found first, then tip or highlight is cleared, and writing comes last. Writing
// consults the delegate, which could change the layout, so the cleanup must already have run on
// the layout that was touched.
void YRKKeyPadView::endTouch(const ui::TouchSet& touches, bool write) {
  std::shared_ptr<ui::Button> key;
  if (write && !touches.empty()) key = typingKeyAt(touches.front()->locationInView(this));
  if (type_ == 1) keyTip_->removeFromSuperview();
  else
    for (const auto& k : keys_[type_]) k->setHighlighted(false);
  if (key) wirteLetterOrNumber(*key);
}

}  // namespace yrk
