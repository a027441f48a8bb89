#pragma once
// The pools filter page's views.
//
// YRKLTZcLotteryFilterCell: one condition. Its title line (a tap folds or unfolds: didExpandCell)
// shows the fold indicator, the title, the switch (didEnableCell) and, folded and on, the bounds
// "a - b" in red; unfolded (125 high, the row 130) the minimum and maximum, each a number field
// between a "−" and a "+" button. The buttons step the bound by one, clamped silently by the item;
// a button first ends the other field's editing and does nothing while that field stays in edit
// (its input check failed). Binding an item shows its bounds; the range text changes only then.
// The page gives the fields their delegate and rows 45 (folded) and 130 points.
//
// YRKLTZcLotteryFilterMarkCell: pick-9's "定胆" row; unfolded it lists the 14 matches (30 a row,
// header "场次", "设胆", "对阵", "选项"), each a YRKLTZcLotteryFilterMarkItemCell with the match's
// number, teams, chosen codes ("3 1 0") and the "胆" button, hidden for a match without choice.
// The banker row allows a mark only while fewer than 8 matches carry one (unmarking always).
//
// YRKLTZcLotteryFilterCathecticView: the drawer "选号详情" at the page's foot: a 40-high handle over
// the list of the selections (the confirmation rows of pools 14). A tap on the handle moves it to
// the top or back to the bottom bound; a drag follows the finger between them and, released,
// closes when it moved down by more than 80 points or up by less than 80, and opens otherwise
// (0.2 s animations).

#include <cstdint>
#include <memory>
#include <string>

#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/Switch.h"
#include "UIKit/TableView.h"
#include "UIKit/TextField.h"
#include "YRKLTZcLotteryFilter.h"
#include "YRKLTZcLotteryModels.h"

namespace ui {
class PanGestureRecognizer;
}

namespace yrk {

class YRKLTZcLotteryFilterCell;

class YRKLTZcLotteryFilterCellDelegate {
 public:
  virtual ~YRKLTZcLotteryFilterCellDelegate() = default;
  virtual void didExpandCell(YRKLTZcLotteryFilterCell& cell) {}
  virtual void didEnableCell(YRKLTZcLotteryFilterCell& cell, ui::Switch& enableSwitch) {}
};

class YRKLTZcLotteryFilterCell : public ui::TableViewCell {
  FND_CLASS(YRKLTZcLotteryFilterCell)

 public:
  static constexpr double kFoldedHeight = 45, kUnfoldedHeight = 130;
  // The step buttons' tags.
  static constexpr int64_t kMaxInc = 0, kMaxDec = 1, kMinInc = 2, kMinDec = 3;

  explicit YRKLTZcLotteryFilterCell(const std::string& reuseIdentifier);
  void setFilterItem(const YRKLTZcLotteryFilterItemPtr& item);
  const YRKLTZcLotteryFilterItemPtr& filterItem() const { return item_; }
  void setIndexPath(const ui::IndexPath& path) { indexPath_ = path; }
  const ui::IndexPath& indexPath() const { return indexPath_; }
  void setDelegate(const std::shared_ptr<YRKLTZcLotteryFilterCellDelegate>& d) { delegate_ = d; }

  const std::shared_ptr<ui::TextField>& minTextField() const { return minField_; }
  const std::shared_ptr<ui::TextField>& maxTextField() const { return maxField_; }
  const std::shared_ptr<ui::Switch>& enableSwitch() const { return switch_; }
  const std::shared_ptr<ui::Button>& titleButton() const { return titleButton_; }
  std::shared_ptr<ui::Button> stepButton(int64_t tag) const;
  const std::shared_ptr<ui::ImageView>& contentImageView() const { return content_; }
  // What the title line shows.
  std::string titleText() const { return titleLabel_->text(); }
  std::string rangeText() const { return rangeLabel_->text(); }
  bool rangeShown() const { return !rangeLabel_->isHidden(); }
  bool isFieldEditing() const { return minField_->isEditing() || maxField_->isEditing(); }

  void onMaxMin(int64_t tag);

 private:
  void reloadLayout();

  YRKLTZcLotteryFilterItemPtr item_;
  ui::IndexPath indexPath_{0, 0};
  std::weak_ptr<YRKLTZcLotteryFilterCellDelegate> delegate_;
  std::shared_ptr<ui::ImageView> content_, indicator_;
  std::shared_ptr<ui::View> separator_;
  std::shared_ptr<ui::Label> titleLabel_, rangeLabel_;
  std::shared_ptr<ui::Button> titleButton_, minDec_, minInc_, maxDec_, maxInc_;
  std::shared_ptr<ui::TextField> minField_, maxField_;
  std::shared_ptr<ui::Switch> switch_;
};

class YRKLTZcLotteryFilterMarkItemCell;

class YRKLTZcLotteryFilterMarkItemCellDelegate {
 public:
  virtual ~YRKLTZcLotteryFilterMarkItemCellDelegate() = default;
  virtual bool shouldSelectedMark(YRKLTZcLotteryFilterMarkItemCell& cell) { return true; }
};

class YRKLTZcLotteryFilterMarkItemCell : public ui::TableViewCell {
  FND_CLASS(YRKLTZcLotteryFilterMarkItemCell)

 public:
  static constexpr double kHeight = 30;
  explicit YRKLTZcLotteryFilterMarkItemCell(const std::string& reuseIdentifier);
  void setMatchModel(const YRKLTZcLotteryMatchModelPtr& match);
  const YRKLTZcLotteryMatchModelPtr& matchModel() const { return match_; }
  void setDelegate(const std::shared_ptr<YRKLTZcLotteryFilterMarkItemCellDelegate>& d) { delegate_ = d; }
  const std::shared_ptr<ui::Button>& markButton() const { return markButton_; }
  std::string optionText() const { return optionLabel_->text(); }
  void onMark();

 private:
  YRKLTZcLotteryMatchModelPtr match_;
  std::weak_ptr<YRKLTZcLotteryFilterMarkItemCellDelegate> delegate_;
  std::shared_ptr<ui::Label> orderLabel_, homeLabel_, awayLabel_, optionLabel_;
  std::shared_ptr<ui::Button> markButton_;
};

class YRKLTZcLotteryFilterMarkCell;

class YRKLTZcLotteryFilterMarkCellDelegate {
 public:
  virtual ~YRKLTZcLotteryFilterMarkCellDelegate() = default;
  virtual void didExpandMarkCell(YRKLTZcLotteryFilterMarkCell& cell) {}
};

class YRKLTZcLotteryFilterMarkCell : public ui::TableViewCell,
                                     public ui::TableViewDataSource,
                                     public ui::TableViewDelegate,
                                     public YRKLTZcLotteryFilterMarkItemCellDelegate {
  FND_CLASS(YRKLTZcLotteryFilterMarkCell)

 public:
  static constexpr double kFoldedHeight = 45, kUnfoldedHeight = 495;
  static constexpr size_t kMostBankers = 8;

  explicit YRKLTZcLotteryFilterMarkCell(const std::string& reuseIdentifier);
  // Keeps the issue and, the first time, builds its match list.
  void setGameEntity(const YRKLTZcLotteryGameEntityPtr& game);
  const YRKLTZcLotteryGameEntityPtr& gameEntity() const { return game_; }
  void setDelegate(const std::shared_ptr<YRKLTZcLotteryFilterMarkCellDelegate>& d) { delegate_ = d; }
  const std::shared_ptr<ui::TableView>& markTableView() const { return markTable_; }
  const std::shared_ptr<ui::Button>& titleButton() const { return titleButton_; }

  bool shouldSelectedMark(YRKLTZcLotteryFilterMarkItemCell& cell) override;
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override {
    return YRKLTZcLotteryFilterMarkItemCell::kHeight;
  }

 private:
  YRKLTZcLotteryGameEntityPtr game_;
  std::weak_ptr<YRKLTZcLotteryFilterMarkCellDelegate> delegate_;
  std::shared_ptr<ui::ImageView> content_, indicator_;
  std::shared_ptr<ui::Button> titleButton_;
  std::shared_ptr<ui::TableView> markTable_;
};

class YRKLTZcLotteryFilterCathecticView : public ui::View,
                                          public ui::TableViewDataSource,
                                          public ui::TableViewDelegate {
  FND_CLASS(YRKLTZcLotteryFilterCathecticView)

 public:
  static constexpr double kHandleHeight = 40, kRowHeight = 28, kSnap = 80, kDuration = 0.2;

  explicit YRKLTZcLotteryFilterCathecticView(const gfx::Rect& frame);
  // The bottom bound must be below the top bound; the drawer stands at one of them.
  void setTopBoundBottomBound(uint64_t top, uint64_t bottom);
  void setGameEntity(const YRKLTZcLotteryGameEntityPtr& game);
  const YRKLTZcLotteryGameEntityPtr& gameEntity() const { return game_; }
  bool atTop() const { return atTop_; }
  const std::shared_ptr<ui::Button>& toggleButton() const { return toggle_; }
  const std::shared_ptr<ui::TableView>& tableView() const { return table_; }

  void onToggle();
  // The drag, as its recogniser reports it (dy: the translation since the last report).
  void panBegan();
  void panChanged(double dy);
  void panEnded();

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return kRowHeight; }

 private:
  void moveTo(double y, bool animated);
  void installPan();

  YRKLTZcLotteryGameEntityPtr game_;
  std::shared_ptr<ui::TableView> table_;
  std::shared_ptr<ui::Button> toggle_;
  std::shared_ptr<ui::PanGestureRecognizer> pan_;
  uint64_t topBound_ = 0, bottomBound_ = 0;
  bool atTop_ = false;
  int64_t panStart_ = 0;
};

}  // namespace yrk
