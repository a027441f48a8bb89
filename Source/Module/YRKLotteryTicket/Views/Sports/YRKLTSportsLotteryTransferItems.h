#pragma once
// The sections of a confirmation row (YRKLTSportsLotteryTransferCell), one stateless class a
// play: how many extra text lines n chosen options take, how high the section is, and how it is
// drawn. Every section has the play's label (65 wide, system font 12, (75, 75, 75)) and a
// vertical line at x 65 on its left.
//   YRKLTSportsLotteryTransferItemNormal (128 "胜平负"), ...Concede (121 "让球(%d)"),
//   ...BDOddEven (112 "上下单双"): every option of the play on a disabled option tile, the
//   chosen ones (found by their tag) lit red; one line, 30 high.
//   ...Score (122 "比分"), ...TotalGoal (123 "总进球"), ...HalfAndWhole (124 "半全场"): the chosen
//   keys in red, each followed by a blank, six to a line (scores and half/full without blanks);
//   ceil(n / 6) - 1 extra lines, 30 + 20 per extra line.
//   The single-match plays 111, 113, 114 and 115 use the BD subclasses of Normal, TotalGoal,
//   Score and HalfAndWhole, which change nothing.
// Main thread (layouts).

#include <cstdint>

#include "UIKit/View.h"
#include "YRKLTSportsLotteryEntity.h"

namespace yrk {

class YRKLTSportsLotteryTransferItemProtocol {
 public:
  virtual ~YRKLTSportsLotteryTransferItemProtocol() = default;
  virtual int64_t lineNumberWithCathecticCount(uint64_t count) const = 0;
  virtual double heightForItemWithLineCount(uint64_t lines) const = 0;
  // Draws the section of `items` (the match's chosen options of the play) into `view`.
  virtual void layoutViewWithCathecticItems(ui::View& view, const YRKLTCathecticList& items,
                                            const YRKLTSportsLotteryEntity& object) const = 0;

  // The class of a play; none for a play without a section layout.
  static const YRKLTSportsLotteryTransferItemProtocol* itemForGameTypeId(int64_t play);
};

// The option plays.
class YRKLTSportsLotteryTransferItemNormal : public YRKLTSportsLotteryTransferItemProtocol {
 public:
  static const YRKLTSportsLotteryTransferItemNormal& shared();
  int64_t lineNumberWithCathecticCount(uint64_t count) const override;
  double heightForItemWithLineCount(uint64_t lines) const override;
  void layoutViewWithCathecticItems(ui::View& view, const YRKLTCathecticList& items,
                                    const YRKLTSportsLotteryEntity& object) const override;
};

class YRKLTSportsLotteryTransferItemConcede : public YRKLTSportsLotteryTransferItemProtocol {
 public:
  static const YRKLTSportsLotteryTransferItemConcede& shared();
  int64_t lineNumberWithCathecticCount(uint64_t count) const override;
  double heightForItemWithLineCount(uint64_t lines) const override;
  void layoutViewWithCathecticItems(ui::View& view, const YRKLTCathecticList& items,
                                    const YRKLTSportsLotteryEntity& object) const override;
};

class YRKLTSportsLotteryTransferItemBDOddEven : public YRKLTSportsLotteryTransferItemProtocol {
 public:
  static const YRKLTSportsLotteryTransferItemBDOddEven& shared();
  int64_t lineNumberWithCathecticCount(uint64_t count) const override;
  double heightForItemWithLineCount(uint64_t lines) const override;
  void layoutViewWithCathecticItems(ui::View& view, const YRKLTCathecticList& items,
                                    const YRKLTSportsLotteryEntity& object) const override;
};

// The text plays.
class YRKLTSportsLotteryTransferItemScore : public YRKLTSportsLotteryTransferItemProtocol {
 public:
  static const YRKLTSportsLotteryTransferItemScore& shared();
  int64_t lineNumberWithCathecticCount(uint64_t count) const override;
  double heightForItemWithLineCount(uint64_t lines) const override;
  void layoutViewWithCathecticItems(ui::View& view, const YRKLTCathecticList& items,
                                    const YRKLTSportsLotteryEntity& object) const override;
};

class YRKLTSportsLotteryTransferItemTotalGoal : public YRKLTSportsLotteryTransferItemProtocol {
 public:
  static const YRKLTSportsLotteryTransferItemTotalGoal& shared();
  int64_t lineNumberWithCathecticCount(uint64_t count) const override;
  double heightForItemWithLineCount(uint64_t lines) const override;
  void layoutViewWithCathecticItems(ui::View& view, const YRKLTCathecticList& items,
                                    const YRKLTSportsLotteryEntity& object) const override;
};

class YRKLTSportsLotteryTransferItemHalfAndWhole : public YRKLTSportsLotteryTransferItemProtocol {
 public:
  static const YRKLTSportsLotteryTransferItemHalfAndWhole& shared();
  int64_t lineNumberWithCathecticCount(uint64_t count) const override;
  double heightForItemWithLineCount(uint64_t lines) const override;
  void layoutViewWithCathecticItems(ui::View& view, const YRKLTCathecticList& items,
                                    const YRKLTSportsLotteryEntity& object) const override;
};

// The single-match plays that look like their football ones.
class YRKLTSportsLotteryTransferItemBDNormal : public YRKLTSportsLotteryTransferItemNormal {
 public:
  static const YRKLTSportsLotteryTransferItemBDNormal& shared();
};

class YRKLTSportsLotteryTransferItemBDScore : public YRKLTSportsLotteryTransferItemScore {
 public:
  static const YRKLTSportsLotteryTransferItemBDScore& shared();
};

class YRKLTSportsLotteryTransferItemBDTotalGoal : public YRKLTSportsLotteryTransferItemTotalGoal {
 public:
  static const YRKLTSportsLotteryTransferItemBDTotalGoal& shared();
};

class YRKLTSportsLotteryTransferItemBDHalfAndWhole : public YRKLTSportsLotteryTransferItemHalfAndWhole {
 public:
  static const YRKLTSportsLotteryTransferItemBDHalfAndWhole& shared();
};

}  // namespace yrk
