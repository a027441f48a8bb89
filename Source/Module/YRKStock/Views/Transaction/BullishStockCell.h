#pragma once
// BullishStockCell ("lookmorecell"): the vote row of a stock's community block. A box
// (5, 7, W - 10, 60) bordered in theme colour 374 holds the bullish side on the left (picture,
// count, "万" above 9 999, "看好") and the bearish side mirrored on the right, with the red/green
// ratio bar (CMTransactProgressView) across its foot; the line under the box (y 80) tells the
// user's own vote: "您已看好这支股票，当前价格12.34" on the day of the vote, else
// "3天前您看好这只股票，当时价格10.00,至今已上涨9.09%" (the move against the current price of the
// shared community state) or "...,价格未变" when the two prices agree to the hundredth.
//
// What it reads: the user's record for the code of `item` in TransactionContext (the counts and
// mark shown when there is one) and the host's totals in `item` otherwise. It keeps no vote of
// its own, so a vote shows once the host has updated the record and calls setData again.
//
// A tap on the bullish button (tag 1) pops its picture and reports 1, or -1 when the user's
// record carries a vote; the bearish button (tag 2) reports 2, or -2. After a bullish vote the
// bearish button is disabled (state 1), after a bearish vote the bullish one (state 2), so -1
// only follows a bullish vote and -2 a bearish one. The cell takes no touch between the tap and
// the host's answer (setVoteEnabled). The bearish button starts 150 points left of the box's
// right edge and is half the box wide, as the layout has always been.
//
// Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "Graphics/AttributedString.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"
#include "YRKTransactionRecords.h"

namespace yrk {

class BullishStockCell;
class CMTransactProgressView;

class BullishStockDelegate {
 public:
  virtual ~BullishStockDelegate() = default;
  // 1 vote bullish, 2 vote bearish, -1 withdraw the bullish vote, -2 withdraw the bearish vote.
  virtual void bullishStockCell(BullishStockCell& cell, int32_t bullish) = 0;
};

class BullishStockCell : public ui::TableViewCell {
  FND_CLASS(BullishStockCell)

 public:
  static constexpr double kHeight = 65;
  static constexpr double kVotedHeight = 100;
  static constexpr double kPopDuration = 0.5;
  static constexpr double kBarDelay = 0.2;

  explicit BullishStockCell(std::string reuseIdentifier);

  void setDelegate(std::weak_ptr<BullishStockDelegate> d) { delegate_ = std::move(d); }
  void setCode(std::string code) { code_ = std::move(code); }
  const std::string& code() const { return code_; }
  // The host's totals (null: a fresh empty record).
  void setItem(std::shared_ptr<YRKBullishItem> item);
  const std::shared_ptr<YRKBullishItem>& item() const { return item_; }

  void setData();
  void refreshZDData() { setData(); }
  // Animates the ratio bar to the counts 0.2 seconds later (negative counts raised to 0 first).
  void showPogressAnimation();
  int animations() const { return animations_; }

  void setVoteEnabled(bool on) { setUserInteractionEnabled(on); }
  bool voteEnabled() const { return isUserInteractionEnabled(); }
  // What a tap on the button of `tag` (1 bullish, 2 bearish) does.
  void buttonClick(int64_t tag);
  // Reports `value` as a tap that chose it would (and takes no further touch).
  void report(int32_t value);

  // The line under the box for the user's record at the current price `currentPrice` (empty
  // text when the record carries no vote); `today` "yyyy-MM-dd", `days` since the vote.
  static gfx::AttributedString descriptionFor(const YRKBullishItem& record, const std::string& currentPrice,
                                              const std::string& today, int64_t days);
  // "9999", or "1.00" with the unit shown from 10 000 on.
  static std::string countText(int32_t count, bool* tenThousands = nullptr);

  const std::shared_ptr<ui::Button>& bullishButton() const { return bullishButton_; }
  const std::shared_ptr<ui::Button>& bearishButton() const { return bearishButton_; }
  const std::shared_ptr<ui::Label>& bullishLabel() const { return bullishLabel_; }
  const std::shared_ptr<ui::Label>& bearishLabel() const { return bearishLabel_; }
  const std::shared_ptr<ui::Label>& bullishWLabel() const { return bullishWLabel_; }
  const std::shared_ptr<ui::Label>& bearishWLabel() const { return bearishWLabel_; }
  const std::shared_ptr<ui::Label>& bullishTagLabel() const { return bullishTagLabel_; }
  const std::shared_ptr<ui::Label>& bearishTagLabel() const { return bearishTagLabel_; }
  const std::shared_ptr<ui::Label>& descriptLabel() const { return descriptLabel_; }
  const std::shared_ptr<ui::ImageView>& bullishImageView() const { return bullishImageView_; }
  const std::shared_ptr<ui::ImageView>& bearishImageView() const { return bearishImageView_; }
  const std::shared_ptr<CMTransactProgressView>& progressView() const { return progressView_; }
  const ui::ViewPtr& box() const { return box_; }
  // 0 no vote, 1 voted bullish, 2 voted bearish.
  int32_t buttonState() const { return buttonState_; }

 private:
  // The code records are looked up by: that of `item`, else the host's `code`.
  std::string recordCode() const;
  void updateDescriptionContent();
  void resetBullishView(int32_t state);
  void placeCounts();
  void pop(const std::shared_ptr<ui::ImageView>& view);

  std::string code_;
  std::shared_ptr<YRKBullishItem> item_;
  std::weak_ptr<BullishStockDelegate> delegate_;
  ui::ViewPtr box_;
  std::shared_ptr<ui::Button> bullishButton_, bearishButton_;
  std::shared_ptr<ui::ImageView> bullishImageView_, bearishImageView_;
  std::shared_ptr<ui::Label> bullishLabel_, bearishLabel_, bullishWLabel_, bearishWLabel_, bullishTagLabel_,
      bearishTagLabel_, descriptLabel_;
  std::shared_ptr<CMTransactProgressView> progressView_;
  int32_t buttonState_ = 0;
  int animations_ = 0;
};

}  // namespace yrk
