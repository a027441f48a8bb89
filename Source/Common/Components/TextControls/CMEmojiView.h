#pragma once
// The paged emoji keyboard that comment inputs show in place of the system keyboard.
//
// CMEmojiView: a strip as wide as the screen and 185 points high: a paging scroll view of
// CMPartEmojiView pages (27 emoji in seven columns by four rows, the last cell of every page the
// delete key) and a page control at y 180. A chosen emoji reaches the delegate (emojiSelect) as
// the character itself, one Unicode character as text; the delete key asks it to delete one
// character (emojiDelete). Pages are built once, at construction, from the emoji list. A tap on
// a page dot scrolls to that page; a finished swipe moves the current dot.
//
// CMPartEmojiView, one page. Touches go through two recognisers: a long press (0.1 s) and a tap
// that fires only when the long press fails.
//  - Tap: on the delete key deleteEmoji; elsewhere inside the page the emoji under the finger is
//    selected (nothing on an empty cell).
//  - Press: began on the delete key sends one deleteEmoji (no repeat) and nothing else for that
//    press; began elsewhere shows the magnified preview above the cell (only over an emoji).
//    Moving follows the finger from cell to cell; outside the page the preview hides and the
//    selection stays. Released inside the page, the emoji under the finger is delivered.
//  - A press that slides onto the delete key hides the preview there and, released on the key,
//    deletes one character instead of delivering the emoji last under the finger; released
//    elsewhere it delivers as above.
//  After every tap or press the preview hides and the selection is cleared (selectIndex -1).
//
// Pictures: "ZoomKeyM.png" (Resource.bundle/Image/Market, the 45 x 70 preview bubble) and
// "transaction_emoji_delete.png" (Resource.bundle/Image/Transaction), double resolution; drawn
// here from their outlines when the files are missing.
//
// Main thread; sharedCMEmojiView is created once, safely against concurrent first calls.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/LongPressGestureRecognizer.h"
#include "UIKit/ScrollView.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/View.h"
#include "SmartPageControl.h"

namespace yrk {

// The platform's emoji character list.
namespace EmojiCharacterList {
// The emoticons U+1F600-U+1F640 and U+1F645-U+1F64F, then the transport and map symbols
// U+1F6A5-U+1F6C5, each as the UTF-8 text of one character (109 in all).
const std::vector<std::string>& fullList();
}  // namespace EmojiCharacterList

class CMParEmojiViewDelegate {
 public:
  virtual ~CMParEmojiViewDelegate() = default;
  virtual void touchBegan() {}
  virtual void touchEnd() {}
  virtual void touchCancel() {}
  virtual void touchMove() {}
  virtual void selectEmojiWithString(const std::string& emoji) { (void)emoji; }
  virtual void deleteEmoji() {}
};

class CMEmojiViewDelegate {
 public:
  virtual ~CMEmojiViewDelegate() = default;
  // Each sent only when answered.
  virtual bool answersEmojiSelect() const { return true; }
  virtual void emojiSelect(const std::string& emoji) { (void)emoji; }
  virtual bool answersEmojiDelete() const { return true; }
  virtual void emojiDelete() {}
};

class CMPartEmojiView : public ui::View {
  FND_CLASS(CMPartEmojiView)

 public:
  static constexpr int kColumns = 7;
  static constexpr int kRows = 4;
  static constexpr size_t kEmojiPerPage = 27;

  CMPartEmojiView(const gfx::Rect& frame, const std::vector<std::string>& emojiArray,
                  const std::shared_ptr<CMParEmojiViewDelegate>& delegate);

  const std::vector<std::string>& emojiArray() const { return emojiArray_; }
  int32_t selectIndex() const { return selectIndex_; }
  double emojiWidth() const { return emojiWidth_; }
  double emojiHeight() const { return emojiHeight_; }
  const std::shared_ptr<ui::ImageView>& popView() const { return popView_; }
  const std::shared_ptr<ui::Label>& popEmojiLabel() const { return popEmojiLabel_; }
  const std::shared_ptr<ui::Button>& deleteButton() const { return deleteButton_; }

  void setPopViewPositionWithPoint(gfx::Point point);
  bool pointLocatInDeleteArea(gfx::Point point) const;
  void tapPressGesture(ui::GestureRecognizer& recognizer);
  void longPressGesture(ui::GestureRecognizer& recognizer);
  void deleteButtonClick() {}
  void didMoveToSuperview() override;

 private:
  bool selectsEmoji() const { return selectIndex_ >= 0 && size_t(selectIndex_) < emojiArray_.size(); }
  void endGesture();
  void sendSelected();

  std::shared_ptr<ui::ImageView> popView_;
  std::shared_ptr<ui::Label> popEmojiLabel_;
  std::shared_ptr<ui::Button> deleteButton_;
  double emojiWidth_ = 0;
  double emojiHeight_ = 0;
  int32_t selectIndex_ = -1;
  bool pressBeganOnDelete_ = false;
  bool gesturesAttached_ = false;
  std::weak_ptr<CMParEmojiViewDelegate> delegate_;
  std::vector<std::string> emojiArray_;
  std::shared_ptr<ui::LongPressGestureRecognizer> longPressGesture_;
  std::shared_ptr<ui::TapGestureRecognizer> tapGesture_;
};

class CMEmojiView : public ui::View {
  FND_CLASS(CMEmojiView)

 public:
  static constexpr double kKeyboardHeight = 185;

  static std::shared_ptr<CMEmojiView> sharedCMEmojiView();
  static std::shared_ptr<CMEmojiView> sharedInstance() { return sharedCMEmojiView(); }

  CMEmojiView();
  CMEmojiView(const gfx::Rect& frame, const std::shared_ptr<CMEmojiViewDelegate>& delegate);
  ~CMEmojiView() override;

  std::shared_ptr<CMEmojiViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<CMEmojiViewDelegate>& delegate) { delegate_ = delegate; }
  const std::vector<std::string>& faces() const { return faces_; }
  void setFaces(std::vector<std::string> faces) { faces_ = std::move(faces); }
  const std::shared_ptr<ui::ScrollView>& scrollView() const { return scrollView_; }
  const std::shared_ptr<SmartPageControl>& pageControl() const { return pageControl_; }
  const std::vector<std::shared_ptr<CMPartEmojiView>>& pages() const { return pages_; }
  int32_t currentPage() const { return currentPage_; }
  double emojiWidth() const { return emojiWidth_; }
  double emojiHeight() const { return emojiHeight_; }

  void pageControlClick();
  void scrollViewDidEndDecelerating();

 private:
  class Forwarder;
  friend class Forwarder;
  void build();

  std::shared_ptr<ui::ScrollView> scrollView_;
  std::shared_ptr<SmartPageControl> pageControl_;
  std::vector<std::shared_ptr<CMPartEmojiView>> pages_;
  double emojiWidth_ = 0;
  double emojiHeight_ = 0;
  int32_t currentPage_ = 0;
  std::weak_ptr<CMEmojiViewDelegate> delegate_;
  std::vector<std::string> faces_;
  std::shared_ptr<Forwarder> forwarder_;
};

}  // namespace yrk
