#pragma once
// YRKKeyPadView: the system's own on-screen keypad. It stands in for the platform keyboard as
// the input view of one text field or text view (its target), writes key titles into it,
// deletes from it, and reports the keys that are not characters to its delegate.
//
// Layouts (`type`), each built on its first showing and kept for the keypad's life:
//   0 stock code   hide 1 2 3 del / 上证 4 5 6 300 / 深证 7 8 9 600 / ABC 0 00 000 搜索
//                  (tags 1001-1020); the layout a new keypad starts in
//   1 letters      Q-P / A-L / hide Z-M del / 123 space 搜索 (tags 2001-2031)
//   2 calculator   1 2 3 del / 4 5 6 换行 / 7 8 9 清空 / 0 . hide (tags 3001-3015; "0" two keys
//                  wide, "." and hide one column further right)
//   3 trade        1-9 / 000 0 del (tags 4001-4012) right of a column of position keys
//                  全仓 半仓 1/3仓 1/4仓 (scales 1, 0.5, 1/3, 0.25)
// Key sizes follow the main screen's width W when a layout is first built: layout 0 keys are
// (W - 20) / 5 by 50, layout 1 (W - 39) / 10 by 41, layout 2 77 by 52, layout 3 (W + 20) / 4 by
// 50 starting at x = that width - 27 (frames(): the whole table). Built keys keep their frames;
// each setType redraws, and builds layout 3's position column anew from the width of that time.
//
// Typing keys take no touches themselves: the keypad follows the finger and writes the typing
// key under it when the finger lifts (so sliding from key to key writes only the last). The
// key under the finger is the first typing key in key order whose hit area holds the point:
// its frame in layouts 0 and 3, its frame grown by 2 points on each side in layouts 1 and 2.
// While the finger is down the key under it is highlighted (layouts 0, 2, 3) or shown enlarged
// in the zoom tip (layout 1). Action keys (hide, delete, 上证, 深证, ABC, 123, space, 搜索,
// 换行, 清空, position keys) act on touch-up inside.
//
// Writing replaces the target's selection with the key's title (a text view inserts it), and
// deleting removes the selection or the character before the caret (a text view: the character
// before the start of its selection, nothing at position 0); both go through the target's own
// editing, so the target posts its text-change notification as for typed text. A delegate may
// refuse a write or a delete (keyPadViewCanWrite / keyPadViewCanDelete). Without a target
// nothing is written or deleted. Delegate operations are sent only when the delegate says it
// answers them (answers()).
//
// Main thread.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/View.h"

namespace ui {
class Responder;
}

namespace yrk {

class YRKKeyPadView;
class YRKKeyPadResponderDelegate;

class YRKKeyPadViewDelegate {
 public:
  enum Operation : uint32_t {
    kCanWrite = 1 << 0,
    kCanDelete = 1 << 1,
    kTab = 1 << 2,
    kClean = 1 << 3,
    kSearch = 1 << 4,
    kSH = 1 << 5,
    kSZ = 1 << 6,
    kPosition = 1 << 7,
  };
  virtual ~YRKKeyPadViewDelegate() = default;
  // The operations this delegate implements (a mask of Operation).
  virtual uint32_t keyPadOperations() const { return 0; }
  bool answers(Operation op) const { return (keyPadOperations() & op) != 0; }

  virtual bool YRKKeyPadViewCanWrite(YRKKeyPadView&) { return true; }
  virtual bool YRKKeyPadViewCanDelete(YRKKeyPadView&) { return true; }
  virtual void YRKKeyPadViewTab(YRKKeyPadView&) {}
  virtual void YRKKeyPadViewClean(YRKKeyPadView&) {}
  virtual void YRKKeyPadViewSecarch(YRKKeyPadView&) {}
  virtual void YRKKeyPadViewSH(YRKKeyPadView&) {}
  virtual void YRKKeyPadViewSZ(YRKKeyPadView&) {}
  virtual void YRKKeyPadViewPosition(YRKKeyPadView&, double scale) { (void)scale; }
};

// The zoom tip of the letter layout: the touched key's title, large, on a key-shaped picture
// standing above the key.
class keyPadTip : public ui::View {
  FND_CLASS(keyPadTip)

 public:
  explicit keyPadTip(const gfx::Rect& frame = {});
  void showKeyPadTipByBtn(const std::shared_ptr<ui::Button>& key);
  std::shared_ptr<ui::Button> currentBtn() const { return currentBtn_.lock(); }
  const std::shared_ptr<ui::Label>& titleLabel() const { return title_; }

 private:
  std::weak_ptr<ui::Button> currentBtn_;
  std::shared_ptr<ui::ImageView> picture_;
  std::shared_ptr<ui::Label> title_;
};

class YRKKeyPadView : public ui::View {
  FND_CLASS(YRKKeyPadView)

 public:
  static constexpr double kHeight = 216;
  static constexpr int64_t kTagBase[4] = {1001, 2001, 3001, 4001};
  static constexpr double kPositionScales[4] = {1, 0.5, 1.0 / 3, 0.25};
  static constexpr gfx::Color kBackground = gfx::Color::fromRGB(207, 211, 217);

  explicit YRKKeyPadView(const gfx::Rect& frame = {});
  ~YRKKeyPadView() override;

  // The key titles of a layout in key order (empty for the picture keys: hide and delete).
  static const std::vector<std::string>& keyTitles(int32_t type);
  // The frames of a layout's keys in key order on a screen `width` wide (layout 3 without the
  // position keys).
  static std::vector<gfx::Rect> frames(int32_t type, double width);
  // Whether key `index` of layout `type` is an action key.
  static bool isActionKey(int32_t type, size_t index);

  int32_t type() const { return type_; }
  void setType(int32_t type);

  std::shared_ptr<ui::Responder> firstResponder() const { return firstResponder_.lock(); }
  void setFirstResponder(const std::shared_ptr<ui::Responder>& responder);
  std::shared_ptr<YRKKeyPadViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<YRKKeyPadViewDelegate>& delegate) { delegate_ = delegate; }

  // The target about to be edited (sent by the text-field and text-view input helpers).
  void UIResponderBecomeYRKKeyPadFirstResponder(ui::Responder& responder);
  void setUpInputView();

  void wirteLetterOrNumber(const ui::Button& key);
  void deleteLetterOrNumber();

  // The keys of each layout (empty until the layout is first shown); the position keys of
  // layout 3 as they stand now.
  const std::vector<std::shared_ptr<ui::Button>>& keys(int32_t type) const { return keys_.at(type); }
  const std::vector<std::shared_ptr<ui::Button>>& positionKeys() const { return positionKeys_; }
  const std::shared_ptr<keyPadTip>& keyTip() const { return keyTip_; }
  // The typing key under `point` (keypad coordinates) in the current layout, or null.
  std::shared_ptr<ui::Button> typingKeyAt(gfx::Point point) const;

  void layoutSubviews() override;
  void touchesBegan(const ui::TouchSet& touches, const ui::Event* event) override;
  void touchesMoved(const ui::TouchSet& touches, const ui::Event* event) override;
  void touchesEnded(const ui::TouchSet& touches, const ui::Event* event) override;
  void touchesCancelled(const ui::TouchSet& touches, const ui::Event* event) override;

 private:
  class InputHook;
  void drawLayout();
  void buildKeys(int32_t type);
  void buildPositionColumn();
  void actionKey(int32_t type, size_t index);
  void handleTouchBeginAndMove(gfx::Point point);
  void endTouch(const ui::TouchSet& touches, bool write);

  int32_t type_ = 0;
  int32_t drawnType_ = -1;
  std::array<std::vector<std::shared_ptr<ui::Button>>, 4> keys_;
  std::vector<std::shared_ptr<ui::Button>> positionKeys_;
  std::shared_ptr<ui::View> positionColumn_;
  std::shared_ptr<keyPadTip> keyTip_;
  std::weak_ptr<ui::Responder> firstResponder_;
  std::weak_ptr<YRKKeyPadViewDelegate> delegate_;
  std::shared_ptr<InputHook> inputHook_;
};

}  // namespace yrk
