#pragma once
// The row views of the stock-bar block that only it shows:
//
// BullishStockCell ("lookmorecell"), the vote row: without a vote (65 points) the buttons "看好"
// (colour 402) and "看空" (408) beside the bar of the two counts; with a vote (100 points) the
// line "您已看好" / "您已看空" with the price at the vote and the change since then, the bar, and
// "取消" to take the vote back. A tap reports 1 (bullish), 2 (bearish), -1 or -2 (take back) and
// disables the cell until the owner enables it again. setData reads `code`, `item` (the server's
// counts) and the user's record in the shared community state; refreshZDData redraws the change
// from the shared current price.
//
// The hot recommendation rows are CMTransactionRecommendCell ("recommendcell").
//
// AdvertiseFloorCell ("advertiseviewcell"): the slot of advertisement 138 between the recent
// posts. It holds no advertisement of its own; whoever fills the slot calls setAdvert, which
// reports the height and visibility to the delegate.
//
// The reply input the block shows over the keyboard is ReplyTextView (community views).
//
// Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "CMTransactionRecommendCell.h"
#include "UIKit/Button.h"
#include "UIKit/IndexPath.h"
#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"
#include "ReplyTextView.h"
#include "UIKit/TextField.h"
#include "YRKTransactionRecords.h"

namespace yrk {

class BullishStockCell;

class BullishStockDelegate {
 public:
  virtual ~BullishStockDelegate() = default;
  virtual void bullishStockCell(BullishStockCell& cell, int32_t bullish) = 0;
};

class BullishStockCell : public ui::TableViewCell {
  FND_CLASS(BullishStockCell)

 public:
  static constexpr double kHeight = 65;
  static constexpr double kVotedHeight = 100;

  explicit BullishStockCell(std::string reuseIdentifier);

  void setDelegate(std::weak_ptr<BullishStockDelegate> d) { delegate_ = std::move(d); }
  void setCode(std::string code) { code_ = std::move(code); }
  const std::string& code() const { return code_; }
  void setItem(std::shared_ptr<YRKBullishItem> item) { item_ = std::move(item); }
  void setData();
  void refreshZDData();
  void showPogressAnimation() { ++animations_; }
  int animations() const { return animations_; }
  void setVoteEnabled(bool on);
  bool voteEnabled() const { return enabled_; }
  // Reports `value` as a tap would (and disables the cell).
  void report(int32_t value);

  const std::shared_ptr<ui::Button>& bullishButton() const { return bullishButton_; }
  const std::shared_ptr<ui::Button>& bearishButton() const { return bearishButton_; }
  const std::shared_ptr<ui::Button>& cancelButton() const { return cancelButton_; }
  const std::shared_ptr<ui::Label>& countLabel() const { return countLabel_; }
  const std::shared_ptr<ui::Label>& voteLabel() const { return voteLabel_; }
  const std::shared_ptr<ui::Label>& changeLabel() const { return changeLabel_; }

 private:
  void layoutBar(double top, double bullish, double bearish);

  std::string code_;
  std::shared_ptr<YRKBullishItem> item_;
  std::weak_ptr<BullishStockDelegate> delegate_;
  std::shared_ptr<ui::Button> bullishButton_, bearishButton_, cancelButton_;
  std::shared_ptr<ui::Label> countLabel_, voteLabel_, changeLabel_;
  std::shared_ptr<ui::View> bullBar_, bearBar_;
  int32_t shownVote_ = 0;
  bool enabled_ = true;
  int animations_ = 0;
};

class AdvertiseFloorCell;

class AdvertiseFloorCellDelegate {
 public:
  virtual ~AdvertiseFloorCellDelegate() = default;
  virtual void adverFloorCell(AdvertiseFloorCell& cell, double height, bool show) = 0;
};

class AdvertiseFloorCell : public ui::TableViewCell {
  FND_CLASS(AdvertiseFloorCell)

 public:
  static constexpr int64_t kSlot = 138;
  AdvertiseFloorCell(std::string reuseIdentifier, std::weak_ptr<AdvertiseFloorCellDelegate> delegate);
  void setDelegate(std::weak_ptr<AdvertiseFloorCellDelegate> d) { delegate_ = std::move(d); }
  bool hasDelegate() const { return !delegate_.expired(); }
  // The slot's advertisement view (null: hidden) and its height.
  void setAdvert(std::shared_ptr<ui::View> view, double height);

 private:
  std::weak_ptr<AdvertiseFloorCellDelegate> delegate_;
  std::shared_ptr<ui::View> advert_;
};

}  // namespace yrk
