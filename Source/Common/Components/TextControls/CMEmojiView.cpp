/*
 * Builds a paged emoji keyboard and turns touches on its pages into characters or deletions for a
 * delegate. The constructor's build() splits the character list into pages laid side by side in a
 * scroll view. Each page maps a touch point to a cell by arithmetic, not by hit-testing its
 * labels, and reports through a forwarder shared with the scroll view, which passes the result on
 * to the keyboard's delegate. Page and forwarder links are weak or cleared on destruction, so
 * callbacks that outlive the keyboard do nothing. The current page is kept in step with the scroll
 * offset and the page control from both sides.
 */
#include "CMEmojiView.h"

#include <mutex>

#include "CMLoadingArtwork.h"
#include "CommonDrawFunc.h"
#include "Graphics/Context.h"
#include "Graphics/Path.h"
#include "TextControlsArtwork.h"
#include "UIKit/Screen.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace emoji_view_detail {

constexpr char kBackgroundHex[] = "f7f9fb";

// Writes the four-byte UTF-8 form without checking, so the argument must lie in U+10000 to
// U+10FFFF; a smaller value would give an invalid sequence. U+1F600 splits into 0, 0x1F, 0x18 and
// 0, giving F0 9F 98 80.
std::string utf8Of(char32_t c) {
  std::string out;
  out += char(0xF0 | (c >> 18));
  out += char(0x80 | ((c >> 12) & 0x3F));
  out += char(0x80 | ((c >> 6) & 0x3F));
  out += char(0x80 | (c & 0x3F));
  return out;
}

// The preview bubble: a rounded head over a narrower stem the width of a key.
gfx::Image bubbleImage() {
  gfx::Image file = CommonDrawFunc::retinaImageNamed("ZoomKeyM.png", CMLoadingArtwork::imageFolder("Market"));
  if (!file.isNull()) return file;
  return text_controls::drawnImage({45, 70}, [](gfx::Context& ctx) {
    ctx.setFillColor(gfx::Color::fromWhite(0, 0.15));
    ctx.fillPath(gfx::Path::roundedRect({1, 1, 43, 46}, 8));
    ctx.fillPath(gfx::Path::roundedRect({8, 38, 29, 31}, 5));
    // The white shapes lie half a point inside the translucent ones, which leaves a thin rim
    // around the bubble. The stem starts at y 38, above the head's lower edge at 46.5, so the two
    // overlap and show no seam.
    ctx.setFillColor(gfx::Color::white());
    ctx.fillPath(gfx::Path::roundedRect({1.5, 1.5, 42, 45}, 7.5));
    ctx.fillPath(gfx::Path::roundedRect({8.5, 38, 28, 30.5}, 4.5));
  });
}

// The delete key: a key cap pointing left with a cross.
gfx::Image deleteImage() {
  gfx::Image file =
      CommonDrawFunc::retinaImageNamed("transaction_emoji_delete.png", CMLoadingArtwork::imageFolder("Transaction"));
  if (!file.isNull()) return file;
  return text_controls::drawnImage({30, 22}, [](gfx::Context& ctx) {
    const gfx::Color grey = gfx::Color::fromRGB(110, 114, 122);
    ctx.setStrokeColor(grey);
    ctx.setLineWidth(1.6);
    ctx.setLineJoin(gfx::LineJoin::Round);
    // The 1.6-point stroke spreads 0.8 points to each side of the path, so the path stays inset
    // from the 30 x 22 edges. The tip and the cross share the middle height, y 11.
    ctx.beginPath();
    ctx.moveTo(9, 2);
    ctx.lineTo(27, 2);
    ctx.lineTo(27, 20);
    ctx.lineTo(9, 20);
    ctx.lineTo(1.5, 11);
    ctx.closePath();
    ctx.strokePath();
    text_controls::strokeCross(ctx, {13.5, 7, 8, 8}, grey);
  });
}

}  // namespace emoji_view_detail

const std::vector<std::string>& EmojiCharacterList::fullList() {
  // Built on the first call and kept for the life of the process, so the returned reference stays
  // valid. The three ranges give 65 + 11 + 33 = 109 entries.
  static const std::vector<std::string> list = [] {
    std::vector<std::string> out;
    for (char32_t c = 0x1F600; c <= 0x1F640; ++c) out.push_back(emoji_view_detail::utf8Of(c));
    for (char32_t c = 0x1F645; c <= 0x1F64F; ++c) out.push_back(emoji_view_detail::utf8Of(c));
    for (char32_t c = 0x1F6A5; c <= 0x1F6C5; ++c) out.push_back(emoji_view_detail::utf8Of(c));
    return out;
  }();
  return list;
}

// --- CMPartEmojiView

CMPartEmojiView::CMPartEmojiView(const gfx::Rect& frame, const std::vector<std::string>& emojiArray,
                                 const std::shared_ptr<CMParEmojiViewDelegate>& delegate)
    : View(frame), delegate_(delegate), emojiArray_(emojiArray) {
  // The grid has 28 cells and the last belongs to the delete key; a 28th emoji would lie under it
  // and could not be typed.
  if (emojiArray_.size() > kEmojiPerPage) emojiArray_.resize(kEmojiPerPage);
  // The bubble of the top row starts at y -30, outside the page, and would be cut off by clipping.
  setClipsToBounds(false);
  setBackgroundColor(YRKLTUIUtil::colorWithHexStr(emoji_view_detail::kBackgroundHex));

  // The recognisers reach the page through the view they are attached to, so they hold no
  // reference of their own to it.
  longPressGesture_ = std::make_shared<ui::LongPressGestureRecognizer>();
  longPressGesture_->setMinimumPressDuration(0.1);
  tapGesture_ = std::make_shared<ui::TapGestureRecognizer>();
  tapGesture_->setNumberOfTapsRequired(1);
  tapGesture_->setNumberOfTouchesRequired(1);
  // Keeps one touch from being handled by both recognisers, which would deliver its emoji twice.
  tapGesture_->requireGestureRecognizerToFail(longPressGesture_);
  longPressGesture_->addTarget([](ui::GestureRecognizer& r) {
    if (auto page = std::dynamic_pointer_cast<CMPartEmojiView>(r.view())) page->longPressGesture(r);
  });
  tapGesture_->addTarget([](ui::GestureRecognizer& r) {
    if (auto page = std::dynamic_pointer_cast<CMPartEmojiView>(r.view())) page->tapPressGesture(r);
  });

  emojiWidth_ = frame.size.width / kColumns;
  emojiHeight_ = frame.size.height * 0.25;
  // Cells fill row by row, the order that setPopViewPositionWithPoint reverses: index 26 goes to
  // column 5, row 3, just before the delete key.
  for (size_t i = 0; i < emojiArray_.size(); ++i) {
    auto label = std::make_shared<ui::Label>(gfx::Rect{double(i % kColumns) * emojiWidth_,
                                                       double(i / kColumns) * emojiHeight_, emojiWidth_, emojiHeight_});
    label->setText(emojiArray_[i]);
    label->setFont(gfx::Font::systemFont(32));
    label->setTextAlignment(gfx::TextAlignment::Center);
    label->setBackgroundColor(gfx::Color::clear());
    addSubview(label);
  }

  popView_ = std::make_shared<ui::ImageView>(gfx::Rect{0, 0, 45, 70});
  popView_->setBackgroundColor(gfx::Color::clear());
  popView_->setImage(emoji_view_detail::bubbleImage());
  popView_->setHidden(true);
  popEmojiLabel_ = std::make_shared<ui::Label>(gfx::Rect{0, 0, 45, 45});
  popEmojiLabel_->setTextAlignment(gfx::TextAlignment::Center);
  popEmojiLabel_->setBackgroundColor(gfx::Color::clear());
  popEmojiLabel_->setFont(gfx::Font::systemFont(40));
  // An emoji of the colour font is wider than 40 points here: it shrinks into the bubble's head
  // rather than showing an ellipsis.
  popEmojiLabel_->setAdjustsFontSizeToFitWidth(true);
  popEmojiLabel_->setMinimumScaleFactor(0.5);
  popView_->addSubview(popEmojiLabel_);

  // This rectangle must match the one in pointLocatInDeleteArea, which decides what counts as a
  // touch on the key.
  deleteButton_ = std::make_shared<ui::Button>(gfx::Rect{6 * emojiWidth_, 3 * emojiHeight_, emojiWidth_, emojiHeight_});
  deleteButton_->setImage(emoji_view_detail::deleteImage());
  deleteButton_->setBackgroundColor(gfx::Color::clear());
  // The button is a picture here: with interaction off, its touches go to the page, whose
  // recognisers handle deletion.
  deleteButton_->setUserInteractionEnabled(false);
  deleteButton_->setIdentifier("emojiDelete");
  addSubview(deleteButton_);
  // The bubble rises above the row under the finger, over the other keys.
  addSubview(popView_);
}

void CMPartEmojiView::didMoveToSuperview() {
  // Attached once the page is owned (a recogniser keeps a reference to its view).
  if (gesturesAttached_ || !superview()) return;
  // Moving the page to another parent calls this again; the flag keeps the recognisers from being
  // attached twice.
  gesturesAttached_ = true;
  ui::addGestureRecognizer(*this, longPressGesture_);
  ui::addGestureRecognizer(*this, tapGesture_);
}

bool CMPartEmojiView::pointLocatInDeleteArea(gfx::Point point) const {
  return gfx::Rect{6 * emojiWidth_, 3 * emojiHeight_, emojiWidth_, emojiHeight_}.contains(point);
}

// Selects the cell under the point and moves the bubble over it. A point on the delete key changes
// nothing, so the earlier selection stays.
void CMPartEmojiView::setPopViewPositionWithPoint(gfx::Point point) {
  if (pointLocatInDeleteArea(point)) return;
  // Adding 1 before the cast and taking it off afterwards rounds down just below zero too: -0.2
  // becomes -1, where a plain cast would give 0. On a 320 x 185 page the point (70, 60) gives 1.53
  // and 1.30, so column 1, row 1 and index 8.
  const int32_t column = int32_t(point.x / emojiWidth_ + 1) - 1;
  const int32_t row = int32_t(point.y / emojiHeight_ + 1) - 1;
  selectIndex_ = column + kColumns * row;
  gfx::Rect f = popView_->frame();
  // The bubble starts 30 points above its cell, so for row 1 of a 185-point page it starts at
  // 46.25 - 30 = 16.25. Horizontally it is centred on the cell.
  f.origin.y = row * emojiHeight_ - 30;
  f.origin.x = column * emojiWidth_ + emojiWidth_ / 2 - f.size.width / 2;
  popView_->setFrame(f);
  // On the last page the index may lie past the end of emojiArray_, hence the check before reading
  // it.
  if (selectsEmoji()) popEmojiLabel_->setText(emojiArray_[size_t(selectIndex_)]);
}

void CMPartEmojiView::sendSelected() {
  if (!selectsEmoji()) return;
  if (auto d = delegate_.lock()) d->selectEmojiWithString(emojiArray_[size_t(selectIndex_)]);
}

// Must run after sendSelected, which reads the index cleared here. Clearing pressBeganOnDelete_
// lets the next press select again.
void CMPartEmojiView::endGesture() {
  popView_->setHidden(true);
  selectIndex_ = -1;
  pressBeganOnDelete_ = false;
}

void CMPartEmojiView::tapPressGesture(ui::GestureRecognizer& recognizer) {
  // A delegate may drop the keyboard while it is being called; this reference keeps the page alive
  // for the member accesses that follow.
  auto keep = shared_from_this();
  const gfx::Point p = recognizer.locationInView(this);
  const auto state = recognizer.state();
  if (pointLocatInDeleteArea(p)) {
    if (auto d = delegate_.lock()) d->deleteEmoji();
    return;
  }
  if (state == ui::GestureRecognizerState::Ended) {
    if (bounds().contains(p)) {
      setPopViewPositionWithPoint(p);
      sendSelected();
    }
  } else if (state == ui::GestureRecognizerState::Cancelled) {
    if (auto d = delegate_.lock()) d->touchCancel();
  }
  if (state == ui::GestureRecognizerState::Ended || state == ui::GestureRecognizerState::Cancelled) endGesture();
}

// Handles one press from start to end. Began decides its kind: on the delete key it deletes at
// once and pressBeganOnDelete_ mutes the rest; elsewhere it selects a cell, and Changed and Ended
// follow the finger.
void CMPartEmojiView::longPressGesture(ui::GestureRecognizer& recognizer) {
  auto keep = shared_from_this();
  const gfx::Point p = recognizer.locationInView(this);
  auto delegate = delegate_.lock();
  switch (recognizer.state()) {
    case ui::GestureRecognizerState::Began:
      if (pointLocatInDeleteArea(p)) {
        pressBeganOnDelete_ = true;
        if (delegate) delegate->deleteEmoji();
        return;
      }
      if (delegate) delegate->touchBegan();
      setPopViewPositionWithPoint(p);
      if (selectsEmoji()) popView_->setHidden(false);
      return;
    case ui::GestureRecognizerState::Changed:
      // A press that began on an empty cell has no valid selection, so its moves are ignored. Its
      // release is still handled, because Ended works out the cell afresh.
      if (pressBeganOnDelete_ || !selectsEmoji()) return;
      if (pointLocatInDeleteArea(p)) {
        // Over the delete key the bubble would name an emoji that a release here does not type.
        popView_->setHidden(true);
      } else if (bounds().contains(p)) {
        if (delegate) delegate->touchMove();
        setPopViewPositionWithPoint(p);
        // Shown again when the finger comes back from outside the page or off the delete key:
        // the bubble names what a release here would type.
        popView_->setHidden(false);
      } else {
        // The selection is left as it is, so selectsEmoji() still holds and the preview can resume
        // when the finger returns.
        popView_->setHidden(true);
      }
      return;
    case ui::GestureRecognizerState::Ended:
      if (!pressBeganOnDelete_) {
        if (pointLocatInDeleteArea(p)) {
          if (delegate) delegate->deleteEmoji();
        } else if (bounds().contains(p)) {
          // The finger may be lifted at a point no Changed reported, so the cell is taken from the
          // release point before sending.
          setPopViewPositionWithPoint(p);
          sendSelected();
        }
      }
      endGesture();
      return;
    case ui::GestureRecognizerState::Cancelled:
      if (delegate) delegate->touchCancel();
      endGesture();
      return;
    default:
      return;
  }
}

// --- CMEmojiView

class CMEmojiView::Forwarder : public ui::ScrollViewDelegate, public CMParEmojiViewDelegate {
 public:
  // The owner is a raw pointer because the keyboard owns this object; a shared one would keep both
  // alive for ever. Each callback that uses it checks it for null, which it becomes after
  // detach().
  explicit Forwarder(CMEmojiView* owner) : owner_(owner) {}
  void detach() { owner_ = nullptr; }

  void scrollViewDidEndDecelerating(ui::ScrollView&) override {
    if (owner_) owner_->scrollViewDidEndDecelerating();
  }
  void touchEnd() override { enableScrolling(); }
  void touchCancel() override { enableScrolling(); }
  void selectEmojiWithString(const std::string& emoji) override {
    if (!owner_) return;
    // The keyboard's delegate is looked up at each event, so one set after the pages were built is
    // used at once.
    auto d = owner_->delegate_.lock();
    if (d && d->answersEmojiSelect()) d->emojiSelect(emoji);
  }
  void deleteEmoji() override {
    if (!owner_) return;
    auto d = owner_->delegate_.lock();
    if (d && d->answersEmojiDelete()) d->emojiDelete();
  }

 private:
  void enableScrolling() {
    if (owner_) owner_->scrollView_->setScrollEnabled(true);
  }
  CMEmojiView* owner_;
};

std::shared_ptr<CMEmojiView> CMEmojiView::sharedCMEmojiView() {
  static std::once_flag once;
  static std::shared_ptr<CMEmojiView> shared;
  std::call_once(once, [] { shared = std::make_shared<CMEmojiView>(); });
  return shared;
}

// With an empty frame emojiWidth_ and emojiHeight_ come out as 0. The pages still get a full size,
// since build() takes it from the screen width and kKeyboardHeight.
CMEmojiView::CMEmojiView() : View(gfx::Rect{}) { build(); }

CMEmojiView::CMEmojiView(const gfx::Rect& frame, const std::shared_ptr<CMEmojiViewDelegate>& delegate)
    : View(frame), delegate_(delegate) {
  build();
}

CMEmojiView::~CMEmojiView() {
  // Something may still hold the forwarder at this point, for instance a page in the middle of a
  // callback, so its pointer back is cleared first.
  if (forwarder_) forwarder_->detach();
}

void CMEmojiView::build() {
  // Created before the scroll view and the pages, which are handed it. The pages keep weak
  // references, so this member is what keeps it alive.
  forwarder_ = std::make_shared<Forwarder>(this);
  setClipsToBounds(false);
  setBackgroundColor(YRKLTUIUtil::colorWithHexStr(emoji_view_detail::kBackgroundHex));
  faces_ = EmojiCharacterList::fullList();

  const double screenWidth = ui::Screen::main().bounds().size.width;
  scrollView_ = std::make_shared<ui::ScrollView>(gfx::Rect{0, 0, screenWidth, kKeyboardHeight});
  scrollView_->setPagingEnabled(true);
  scrollView_->setDelegate(forwarder_);
  scrollView_->setClipsToBounds(false);
  scrollView_->setShowsHorizontalScrollIndicator(false);
  scrollView_->setShowsVerticalScrollIndicator(false);
  addSubview(scrollView_);

  // Measured on the whole view, whereas each page measures its own cells: a 216-point-high
  // keyboard has 54 here and 46.25 in its pages.
  emojiWidth_ = bounds().size.width / 7;
  emojiHeight_ = bounds().size.height * 0.25;

  const gfx::Size page = scrollView_->bounds().size;
  std::vector<std::string> group;
  for (size_t i = 0; i < faces_.size(); ++i) {
    group.push_back(faces_[i]);
    // Closes a page when it is full or the list ends; if both happen together, still one page is
    // made. The closing index gives the page number: 26 / 27 is 0, 53 / 27 is 1, and the last, 108
    // / 27, is 4.
    if (group.size() == CMPartEmojiView::kEmojiPerPage || i + 1 == faces_.size()) {
      const double x = double(i / CMPartEmojiView::kEmojiPerPage) * page.width;
      auto part = std::make_shared<CMPartEmojiView>(gfx::Rect{{x, 0}, page}, group, forwarder_);
      scrollView_->addSubview(part);
      pages_.push_back(part);
      group.clear();
    }
  }
  // Rounds up, so a partly filled page counts: (109 + 26) / 27 = 5.
  const size_t pageCount = (faces_.size() + CMPartEmojiView::kEmojiPerPage - 1) / CMPartEmojiView::kEmojiPerPage;
  scrollView_->setContentSize({double(pageCount) * page.width, 0});

  pageControl_ = std::make_shared<SmartPageControl>(gfx::Rect{0, 180, page.width, 15});
  pageControl_->setMargin(10);
  pageControl_->setIndicators(7);
  pageControl_->setCurrentIndicators(7);
  pageControl_->setBackgroundColor(gfx::Color::clear());
  pageControl_->setRenderPageIndicator([](int64_t, const ui::ViewPtr& dot) {
    dot->setBackgroundColor(gfx::Color{0.502, 0.502, 0.502});
    dot->layer()->setCornerRadius(dot->frame().size.width / 2);
  });
  pageControl_->setRenderCurrentPageIndicator([](const ui::ViewPtr& marker) {
    marker->setBackgroundColor(gfx::Color{0.2, 0.6, 1.0});
    marker->layer()->setCornerRadius(marker->frame().size.width / 2);
  });
  pageControl_->setNumberOfPages(int64_t(pageCount));
  // The control is owned by the keyboard and stores this handler, so capturing a shared pointer to
  // the keyboard would form a cycle. The raw pointer is used once the weak one proves the keyboard
  // is there.
  std::weak_ptr<Forwarder> weak = forwarder_;
  CMEmojiView* self = this;
  pageControl_->addTarget(
      [weak, self](ui::Control&, const ui::Event*) {
        // The forwarder lives exactly as long as the keyboard.
        if (weak.lock()) self->pageControlClick();
      },
      ui::ControlEvents::ValueChanged);
  addSubview(pageControl_);
  pageControl_->setCurrentPage(0);
}

void CMEmojiView::pageControlClick() {
  currentPage_ = int32_t(pageControl_->currentPage());
  // Pages are spaced by the screen width but scrolled by the view's own width, so the two must be
  // equal for the offset to land on a page's edge.
  scrollView_->setContentOffset({currentPage_ * bounds().size.width, 0}, true);
}

void CMEmojiView::scrollViewDidEndDecelerating() {
  const double width = bounds().size.width;
  // A keyboard without a frame, such as the shared one before it is given a size, would divide by
  // zero below.
  if (width <= 0) return;
  currentPage_ = int32_t(scrollView_->contentOffset().x / width);
  pageControl_->setCurrentPage(currentPage_);
}

}  // namespace yrk
