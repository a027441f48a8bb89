#pragma once
// The lottery pages' choosing controls:
//
// - TitlePopMenuView: the drop-down list under a navigation title (rows 51.5 high; a menu of up
//   to four titles is n * 51.5 + 9 high, longer or absent lists 215 and scroll). Choosing a row
//   turns the delegate's title arrow back or over (by its isTransform, then flipped), tells the
//   delegate, and removes the application window's first touch layer (tag 2999) that holds the
//   menu. defaultSelectIndex marks a row white, selected and scrolled to the top.
// - CancelPopMenuView: a full-screen wrapper that closes itself on a choice (passed on with the
//   inner menu, which carries the wrapper's tag) or on a touch outside the list; setBgViewFrame
//   dims an area once.
// - ScrollMenuBar: play types four to a width over a CustomSegmentControl; after a fling it
//   settles on a whole item; selecting scrolls the chosen item into view; type 1 the Quick3 look,
//   type 2 Poker3's.
// - YRKLTGameNameSelectView: a small list of issues ("第%@期") under a page's title; a choice or
//   a touch outside the rows tells the delegate and hides the list.
// - YRKLTSortView: sort columns; a tap on a new column sorts it descending ("↓"), on the chosen
//   one flips the direction ("↑" ascending), then tells the delegate.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CMView.h"
#include "CustomSegmentControl.h"
#include "NewTitleView.h"
#include "YRKLTAnnouncementEntities.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/ScrollView.h"
#include "UIKit/TableView.h"

namespace yrk {

class TitlePopMenuView;

class TitlePopMenuViewDelegate : public NewTitleViewDelegate {
 public:
  virtual void titleMenuClick(TitlePopMenuView& menu, int32_t index, const std::string& title) {}
};

class TitlePopMenuView : public ui::View, public ui::TableViewDataSource, public ui::TableViewDelegate {
  FND_CLASS(TitlePopMenuView)

 public:
  static constexpr double kRowHeight = 51.5;
  static constexpr uint64_t kNoSelection = std::numeric_limits<int64_t>::max();
  static constexpr int64_t kFrameImageTag = 113;
  static constexpr int64_t kTouchLayerTag = 2999;
  static constexpr gfx::Color kRowText = gfx::Color::fromRGB(144, 144, 144);
  static constexpr gfx::Color kRowLine = gfx::Color::fromRGB(77, 77, 77);

  // `titles` none: an empty list of the full height.
  static std::shared_ptr<TitlePopMenuView> create(const gfx::Rect& frame,
                                                  const std::optional<std::vector<std::string>>& titles);
  explicit TitlePopMenuView(const gfx::Rect& frame);

  const std::vector<std::string>& itemsArray() const { return items_; }
  std::shared_ptr<TitlePopMenuViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<TitlePopMenuViewDelegate>& d) { delegate_ = d; }
  uint64_t defaultSelectIndex() const { return defaultSelectIndex_; }
  void setDefaultSelectIndex(uint64_t index);
  void setTableBackGroundColor(gfx::Color color);
  void setTableBackGroundImag(const std::string& name, const std::string& folder);
  const std::shared_ptr<ui::TableView>& table() const { return table_; }

  // A row chosen (as a tap does).
  void choose(int64_t row);

  void layoutSubviews() override;
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return static_cast<int64_t>(items_.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return kRowHeight; }
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) override { choose(path.row); }

 protected:
  void build(const std::optional<std::vector<std::string>>& titles);

 private:
  std::vector<std::string> items_;
  std::weak_ptr<TitlePopMenuViewDelegate> delegate_;
  uint64_t defaultSelectIndex_ = kNoSelection;
  std::shared_ptr<ui::TableView> table_;
};

class CancelPopMenuView : public ui::View, public TitlePopMenuViewDelegate {
  FND_CLASS(CancelPopMenuView)

 public:
  static constexpr int64_t kDimTag = 124532;
  static std::shared_ptr<CancelPopMenuView> create(const gfx::Rect& menuFrame, const std::vector<std::string>& titles);
  CancelPopMenuView();

  std::shared_ptr<TitlePopMenuViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<TitlePopMenuViewDelegate>& d) { delegate_ = d; }
  const std::shared_ptr<TitlePopMenuView>& popMenu() const { return popMenu_; }
  const std::shared_ptr<ui::Button>& cancelButton() const { return cancelButton_; }
  // The tag goes to the inner menu.
  void setMenuTag(int64_t tag) { if (popMenu_) popMenu_->setTag(tag); }
  void setBgViewFrame(const gfx::Rect& frame);
  void cancelSelect() { removeFromSuperview(); }
  void titleMenuClick(TitlePopMenuView& menu, int32_t index, const std::string& title) override;

 private:
  std::weak_ptr<TitlePopMenuViewDelegate> delegate_;
  std::shared_ptr<TitlePopMenuView> popMenu_;
  std::shared_ptr<ui::Button> cancelButton_;
};

class ScrollMenuBar;

class ScrollMenuBarDelegate {
 public:
  virtual ~ScrollMenuBarDelegate() = default;
  virtual void scrollMenuBar(ScrollMenuBar& bar, int64_t index) {}
};

class ScrollMenuBar : public ui::View, public ui::ScrollViewDelegate {
  FND_CLASS(ScrollMenuBar)

 public:
  static std::shared_ptr<ScrollMenuBar> create(const gfx::Rect& frame, const std::vector<std::string>& titles, int type);
  explicit ScrollMenuBar(const gfx::Rect& frame);

  std::shared_ptr<ScrollMenuBarDelegate> barDelegate() const { return barDelegate_.lock(); }
  void setBarDelegate(const std::shared_ptr<ScrollMenuBarDelegate>& d) { barDelegate_ = d; }
  const std::vector<std::string>& titles() const { return titles_; }
  const std::shared_ptr<CustomSegmentControl>& theCustomSegmentControl() const { return segment_; }
  const std::shared_ptr<ui::ScrollView>& theScrollView() const { return scrollView_; }
  const std::shared_ptr<ui::ImageView>& leftArrow() const { return leftArrow_; }
  const std::shared_ptr<ui::ImageView>& rightArrow() const { return rightArrow_; }

  void setButtonSelectIndex(int64_t index) { setButtonSelectIndexMoveToFirst(index, false); }
  void setButtonSelectIndexMoveToFirst(int64_t index, bool moveToFirst);
  void setButtonSelectIndexMoveToIndexVisibleCount(int64_t index, int64_t moveTo, int64_t visible);

  void scrollViewDidScroll(ui::ScrollView& scrollView) override;
  void scrollViewDidEndDecelerating(ui::ScrollView& scrollView) override;

 private:
  void build(const std::vector<std::string>& titles, int type);
  std::weak_ptr<ScrollMenuBarDelegate> barDelegate_;
  std::vector<std::string> titles_;
  std::shared_ptr<CustomSegmentControl> segment_;
  std::shared_ptr<ui::ScrollView> scrollView_;
  std::shared_ptr<ui::ImageView> leftArrow_, rightArrow_;
};

class YRKLTGameNameSelectView;

class YRKLTGameNameSelectViewDelegate {
 public:
  virtual ~YRKLTGameNameSelectViewDelegate() = default;
  virtual void gameNameViewOnClick(const ui::IndexPath& path,
                                   const std::vector<std::shared_ptr<YRKLTSportsAnnouncementGameItem>>& items) {}
  virtual void gameNameViewOnClickSpace(YRKLTGameNameSelectView& view) {}
};

class YRKLTGameNameSelectView : public CMView, public ui::TableViewDataSource, public ui::TableViewDelegate {
  FND_CLASS(YRKLTGameNameSelectView)

 public:
  static constexpr double kRowHeight = 28;
  static std::shared_ptr<YRKLTGameNameSelectView> create(const gfx::Rect& frame);
  explicit YRKLTGameNameSelectView(const gfx::Rect& frame);

  using Items = std::vector<std::shared_ptr<YRKLTSportsAnnouncementGameItem>>;
  const Items& gameItemArray() const { return items_; }
  void setGameItemArray(const Items& items);
  // Kept for the page that owns the list; the list itself does not read it.
  const std::optional<ui::IndexPath>& currentIndex() const { return currentIndex_; }
  void setCurrentIndex(const std::optional<ui::IndexPath>& path) { currentIndex_ = path; }
  const std::string& selectStr() const { return selectStr_; }
  // The rows are drawn again, so that the row of that name shows chosen.
  void setSelectStr(const std::string& name);
  // Selects (in the middle, without animation) the first row of that name.
  void setCurrentName(const std::string& name);
  void setDelegate(const std::shared_ptr<YRKLTGameNameSelectViewDelegate>& d) { delegate_ = d; }
  const std::shared_ptr<ui::TableView>& table() const { return table_; }
  // A touch on the view outside the rows.
  void touchOutside();

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return static_cast<int64_t>(items_.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return kRowHeight; }
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) override;
  void touchesBegan(const ui::TouchSet& touches, const ui::Event* event) override;

 private:
  Items items_;
  std::optional<ui::IndexPath> currentIndex_;
  std::string selectStr_;
  std::weak_ptr<YRKLTGameNameSelectViewDelegate> delegate_;
  std::shared_ptr<ui::TableView> table_;
};

class YRKLTSortView;

class YRKLTSortViewDelegate {
 public:
  virtual ~YRKLTSortViewDelegate() = default;
  virtual void sortView(YRKLTSortView& view, int32_t selectedIndex, int32_t direction) {}
};

class YRKLTSortButton : public ui::Button {
  FND_CLASS(YRKLTSortButton)

 public:
  YRKLTSortButton(const gfx::Rect& frame, int32_t sortButtonType);
  int32_t sortButtonType() const { return sortButtonType_; }
  void setArrowDirection(int32_t direction) {
    sortButtonType_ = direction;
    setNeedsDisplay();
  }

 private:
  int32_t sortButtonType_ = 0;
};

class YRKLTSortView : public CMView {
  FND_CLASS(YRKLTSortView)

 public:
  static constexpr int64_t kColumnTag = 8000;
  static constexpr gfx::Color kBackground = gfx::Color::fromRGB(240, 240, 240);
  static constexpr gfx::Color kTitle = gfx::Color::fromRGB(111, 111, 111);
  static constexpr gfx::Color kChosenTitle = gfx::Color::fromRGB(230, 90, 89);

  static std::shared_ptr<YRKLTSortView> create(const gfx::Rect& frame, const std::vector<std::string>& titles,
                                               const std::shared_ptr<YRKLTSortViewDelegate>& delegate,
                                               const gfx::Image& bgImage = {});
  explicit YRKLTSortView(const gfx::Rect& frame);

  int32_t curSelectIndex() const { return curSelectIndex_; }
  int32_t curSortButtonType() const { return curSortButtonType_; }
  std::shared_ptr<YRKLTSortButton> column(int32_t index) const;
  // A tap on a column.
  void buttonAction(int32_t index);
  // Shows `index` chosen in `direction` without telling the delegate.
  void setSelection(int32_t index, int32_t direction);

 private:
  void redraw();
  std::vector<std::string> titles_;
  int32_t curSelectIndex_ = 0;
  int32_t curSortButtonType_ = 1;
  std::weak_ptr<YRKLTSortViewDelegate> delegate_;
};

}  // namespace yrk
