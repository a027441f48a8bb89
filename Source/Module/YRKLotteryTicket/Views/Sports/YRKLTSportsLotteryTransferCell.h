#pragma once
// YRKLTSportsLotteryTransferCell: one chosen match on the sports confirmation page (and, without
// the banker toggle, on the pages that list a ticket read-only). Header 35 high: the match
// number (and with a mark delegate the "胆" toggle) in a 65-wide box, then host "VS" guest; under
// it one section per play holding options (the mixed play 127: 128, 121, 122, 123, 124 in that
// order; any other play: its own section only), each 1 point apart, the card 3 points short of
// the row with a grey line in the gap.
//
// Sections, drawn by the class of their play (YRKLTSportsLotteryTransferItems.h): the option
// plays (128/111 "胜平负", 121 "让球(%d)", 112 "上下单双") show all their options as
// "胜%.2f" ... on disabled option tiles filling the section right of the label
// (chosen ones, found by their tag, red (226, 8, 7), the others light grey (211, 211, 211)),
// 30 high; the text plays (scores "比分", goals "总进球", half/full "半全场") show the chosen keys
// in red, six to a line (scores and half/full without blanks), 30 + 20 per extra line; any other
// play gets an empty section of height 0, so only its line shows.
// Row height: 38 + the sections of every play holding options + one per such play (the height
// counts them even when a plain row shows only its own play). The row only shows: it never
// changes the match. Setting the same match again does nothing. Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CMButton.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"
#include "UIKit/TextLayer.h"
#include "YRKLTSportsLotteryEntity.h"

namespace yrk {

class YRKLTToggleButton;

class YRKLTSportsLotteryTransferCell : public ui::TableViewCell {
  FND_CLASS(YRKLTSportsLotteryTransferCell)

 public:
  YRKLTSportsLotteryTransferCell(ui::TableViewCellStyle style, const std::string& reuseIdentifier,
                                 const std::shared_ptr<ToggleButtonDelegate>& markDelegate);

  static double heightForTransferCellWithCathectic(const YRKLTSportsLotteryCathectic& chosen);
  // Extra text lines and section height of a play's n chosen options (0 for a play without a
  // section).
  static int64_t lineNumberWithCathecticCount(int64_t play, uint64_t n);
  static double heightForItem(int64_t play, uint64_t n);

  void setEntity(const YRKLTSportsEntityPtr& entity);
  const YRKLTSportsEntityPtr& entity() const { return entity_; }
  int32_t gameTypeId() const { return gameTypeId_; }
  void setGameTypeId(int32_t id) { gameTypeId_ = id; }
  bool isStarProjectCell() const { return isStarProjectCell_; }
  void setIsStarProjectCell(bool on) { isStarProjectCell_ = on; }

  // What a test reads.
  const std::shared_ptr<YRKLTToggleButton>& markButton() const { return markButton_; }
  const ui::ViewPtr& dataView() const { return dataView_; }
  // The texts of the sections in order (a section's label, then its option texts or keys).
  std::vector<std::string> sectionTexts() const;

 private:
  void addSection(const YRKLTCathecticList& items, int64_t play, double& y);

  YRKLTSportsEntityPtr entity_;
  int32_t gameTypeId_ = 0;
  bool isStarProjectCell_ = false;
  std::shared_ptr<ui::ImageView> mainView_;
  std::shared_ptr<ui::Label> numberLabel_;
  std::shared_ptr<ui::TextLayer> hostLayer_, guestLayer_;
  std::shared_ptr<YRKLTToggleButton> markButton_;
  ui::ViewPtr dataView_;
  std::vector<ui::ViewPtr> sections_;
};

}  // namespace yrk
