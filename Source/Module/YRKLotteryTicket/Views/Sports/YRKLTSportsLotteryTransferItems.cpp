/*
 * Measures and draws the section of each play. itemForGameTypeId picks a shared stateless object;
 * the caller asks it for the line count, turns that into a height, sizes a view with it and then
 * has the object draw into the view. The drawing falls to two helpers: layoutOptions puts up tiles
 * and lights the chosen ones, layoutKeys writes the chosen keys as one text. Both read the bounds
 * of the view, so it must have its final size before the call.
 */
#include "YRKLTSportsLotteryTransferItems.h"

#include <string>
#include <vector>

#include "Foundation/Text.h"
#include "UIKit/Label.h"
#include "YRKLTSportsLotteryCathecticItemView.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTSportsLotteryTransferItems_detail {

constexpr gfx::Color kLine = gfx::Color::fromRGB(226, 226, 226);
constexpr gfx::Color kRed = gfx::Color::fromRGB(226, 8, 7);
constexpr gfx::Color kDim = gfx::Color::fromRGB(211, 211, 211);
constexpr gfx::Color kText = gfx::Color::fromRGB(75, 75, 75);

ui::ViewPtr line(const gfx::Rect& frame) { return YRKLTUIUtil::createView(frame, kLine); }

// The play's label and the line right of it.
void addLabel(ui::View& view, const std::string& label) {
  const double h = view.bounds().height();
  view.addSubview(YRKLTUIUtil::createLabelWithFrame({0, 0, 65, h}, label, kText, gfx::Font::systemFont(12)));
  view.addSubview(line({65, 0, 1, h}));
}

// One tile to draw: the format takes a single double, the odds, and the tag is what a chosen
// option is matched by.
struct Option {
  const char* format;
  YRKLTCathecticItemPtr item;
  int64_t tag;
};

// Every option of the play on a disabled tile, the tiles filling the section right of the label
// 1 point apart (three (w - 68) / 3 wide, four (w - 69) / 4); each chosen option lights the tile
// of its tag, and a tag without a tile lights nothing.
void layoutOptions(ui::View& view, const std::string& label, const std::vector<Option>& options,
                   const YRKLTCathecticList& items) {
  addLabel(view, label);
  const double w = view.bounds().width(), h = view.bounds().height();
  const double n = static_cast<double>(options.size());
  // 66 is the label plus its line, and n - 1 points go to the lines between tiles. At a width of
  // 375 four tiles get (375 - 66 - 3) / 4 = 76.5 each, starting at 66, 143.5, 221 and 298.5, so
  // the last one ends exactly at 375.
  const double b = (w - 66 - (n - 1)) / n;
  for (size_t i = 0; i < options.size(); ++i) {
    const double x = 66 + static_cast<double>(i) * (b + 1);
    // The line fills the 1-point gap left of the tile; the first tile already has the label's line
    // there.
    if (i > 0) view.addSubview(line({x - 1, 0, 1, h}));
    auto tile = std::make_shared<YRKLTSportsLotteryCathecticItemView>(gfx::Rect{x, 0, b, h});
    tile->setNormalColor(kDim);
    tile->setSelectedColor(kRed);
    tile->setEnabled(false);
    // An option the match has no item for still gets its tile, with odds of 0.00. The cast to
    // double is what %.2f needs.
    tile->setText(fnd::format(options[i].format, options[i].item ? static_cast<double>(options[i].item->odds) : 0.0));
    tile->setTag(options[i].tag);
    view.addSubview(tile);
  }
  // A second pass, as viewWithTag can only find tiles that are already in the view. The cast drops
  // a hit on some other view that carries the same tag.
  for (const auto& item : items) {
    if (!item) continue;
    if (auto tile = std::dynamic_pointer_cast<YRKLTSportsLotteryCathecticItemView>(view.viewWithTag(item->tag)))
      tile->setSelected(true);
  }
}

// The chosen keys in their order, each followed by a blank, a line break after every sixth key
// but the last.
void layoutKeys(ui::View& view, const std::string& label, const YRKLTCathecticList& items, bool withoutBlanks) {
  addLabel(view, label);
  std::string shown;
  for (size_t i = 0; i < items.size(); ++i) {
    // A missing item gives an empty key but still takes one of the six places, so the breaks stay
    // in step with keyLines, which counts items and not texts.
    std::string key = items[i] ? items[i]->key : std::string();
    // Works on a copy; the key in the match keeps its blanks.
    if (withoutBlanks) std::erase(key, ' ');
    shown += key + " ";
    // Six keys get no break and seven get one after the sixth, just as keyLines returns 0 and 1. A
    // break after the last key would add an empty line the height has no room for.
    if ((i + 1) % 6 == 0 && i + 1 < items.size()) shown += "\n";
  }
  const double w = view.bounds().width(), h = view.bounds().height();
  // As wide as the row's right box (the screen less 76).
  auto text = YRKLTUIUtil::createLabelWithFrame({66, 0, w - 76, h}, shown, kRed, gfx::Font::systemFont(15));
  // Without this a label shows a single line by default in UIKit, and the keys after the first
  // break would be lost.
  text->setNumberOfLines(0);
  view.addSubview(text);
}

// Extra lines beyond the first, rounding up: 6 keys give 11 / 6 - 1 = 0, 7 give 12 / 6 - 1 = 1, 13
// give 18 / 6 - 1 = 2. Zero is taken apart because the formula would give -1. The number of keys
// per line must match the 6 in layoutKeys.
int64_t keyLines(uint64_t count) { return count == 0 ? 0 : static_cast<int64_t>((count + 5) / 6) - 1; }
// Takes the extra lines, not the total: 0 gives 30, 1 gives 50, 2 gives 70.
double keyHeight(uint64_t lines) { return 30 + 20 * static_cast<double>(lines); }

}  // namespace YRKLTSportsLotteryTransferItems_detail

namespace LSTI = YRKLTSportsLotteryTransferItems_detail;

// The objects are statics that live until the program ends, so callers must not delete them. The
// mixed play 127 has no entry and gives null; the row splits it into its single plays first.
const YRKLTSportsLotteryTransferItemProtocol* YRKLTSportsLotteryTransferItemProtocol::itemForGameTypeId(int64_t play) {
  switch (play) {
    case 128: return &YRKLTSportsLotteryTransferItemNormal::shared();
    case 121: return &YRKLTSportsLotteryTransferItemConcede::shared();
    case 122: return &YRKLTSportsLotteryTransferItemScore::shared();
    case 123: return &YRKLTSportsLotteryTransferItemTotalGoal::shared();
    case 124: return &YRKLTSportsLotteryTransferItemHalfAndWhole::shared();
    case 111: return &YRKLTSportsLotteryTransferItemBDNormal::shared();
    case 112: return &YRKLTSportsLotteryTransferItemBDOddEven::shared();
    case 113: return &YRKLTSportsLotteryTransferItemBDTotalGoal::shared();
    case 114: return &YRKLTSportsLotteryTransferItemBDScore::shared();
    case 115: return &YRKLTSportsLotteryTransferItemBDHalfAndWhole::shared();
    default: return nullptr;
  }
}

// Each use expands to a whole function definition, hence no semicolon after it. The object is
// built on the first call, and C++ guarantees this happens once.
#define YRKLT_TRANSFER_ITEM_SHARED(Class) \
  const Class& Class::shared() {          \
    static const Class item;              \
    return item;                          \
  }
YRKLT_TRANSFER_ITEM_SHARED(YRKLTSportsLotteryTransferItemNormal)
YRKLT_TRANSFER_ITEM_SHARED(YRKLTSportsLotteryTransferItemConcede)
YRKLT_TRANSFER_ITEM_SHARED(YRKLTSportsLotteryTransferItemBDOddEven)
YRKLT_TRANSFER_ITEM_SHARED(YRKLTSportsLotteryTransferItemScore)
YRKLT_TRANSFER_ITEM_SHARED(YRKLTSportsLotteryTransferItemTotalGoal)
YRKLT_TRANSFER_ITEM_SHARED(YRKLTSportsLotteryTransferItemHalfAndWhole)
YRKLT_TRANSFER_ITEM_SHARED(YRKLTSportsLotteryTransferItemBDNormal)
YRKLT_TRANSFER_ITEM_SHARED(YRKLTSportsLotteryTransferItemBDScore)
YRKLT_TRANSFER_ITEM_SHARED(YRKLTSportsLotteryTransferItemBDTotalGoal)
YRKLT_TRANSFER_ITEM_SHARED(YRKLTSportsLotteryTransferItemBDHalfAndWhole)
#undef YRKLT_TRANSFER_ITEM_SHARED

// ---------------------------------------------------------------- option plays

int64_t YRKLTSportsLotteryTransferItemNormal::lineNumberWithCathecticCount(uint64_t) const { return 1; }
// The line count of 1 reported above has no effect on the height: an option play is always 30
// high, like a text play without extra lines.
double YRKLTSportsLotteryTransferItemNormal::heightForItemWithLineCount(uint64_t) const { return 30; }
void YRKLTSportsLotteryTransferItemNormal::layoutViewWithCathecticItems(ui::View& view, const YRKLTCathecticList& items,
                                                                        const YRKLTSportsLotteryEntity& m) const {
  // The tags have to equal those of the match's chosen items, as layoutOptions lights tiles by tag
  // alone. Each play has its own range: 100 to 102 here, 110 to 112 for the handicap play, 120 to
  // 123 for the four-way one.
  LSTI::layoutOptions(view, "胜平负",
                      {{"胜%.2f", m.victoryOdds, 100}, {"平%.2f", m.tieOdds, 101}, {"负%.2f", m.lossOdds, 102}}, items);
}

int64_t YRKLTSportsLotteryTransferItemConcede::lineNumberWithCathecticCount(uint64_t) const { return 1; }
double YRKLTSportsLotteryTransferItemConcede::heightForItemWithLineCount(uint64_t) const { return 30; }
void YRKLTSportsLotteryTransferItemConcede::layoutViewWithCathecticItems(ui::View& view, const YRKLTCathecticList& items,
                                                                         const YRKLTSportsLotteryEntity& m) const {
  // The points go into the label with their sign, so -1 gives "让球(-1)". The cast makes the
  // argument the int that %d expects.
  LSTI::layoutOptions(view, fnd::format("让球(%d)", static_cast<int>(m.concedePoints)),
                      {{"胜%.2f", m.concedeVictoryOdds, 110}, {"平%.2f", m.concedeTieOdds, 111},
                       {"负%.2f", m.concedeLossOdds, 112}},
                      items);
}

int64_t YRKLTSportsLotteryTransferItemBDOddEven::lineNumberWithCathecticCount(uint64_t) const { return 1; }
double YRKLTSportsLotteryTransferItemBDOddEven::heightForItemWithLineCount(uint64_t) const { return 30; }
void YRKLTSportsLotteryTransferItemBDOddEven::layoutViewWithCathecticItems(ui::View& view,
                                                                           const YRKLTCathecticList& items,
                                                                           const YRKLTSportsLotteryEntity& m) const {
  // Four options instead of three; layoutOptions takes the tile width from the list size, so
  // nothing else changes.
  LSTI::layoutOptions(view, "上下单双",
                      {{"上单%.2f", m.upOdd, 120}, {"上双%.2f", m.upEven, 121}, {"下单%.2f", m.downOdd, 122},
                       {"下双%.2f", m.downEven, 123}},
                      items);
}

// ---------------------------------------------------------------- text plays

int64_t YRKLTSportsLotteryTransferItemScore::lineNumberWithCathecticCount(uint64_t count) const {
  return LSTI::keyLines(count);
}
double YRKLTSportsLotteryTransferItemScore::heightForItemWithLineCount(uint64_t lines) const {
  return LSTI::keyHeight(lines);
}
void YRKLTSportsLotteryTransferItemScore::layoutViewWithCathecticItems(ui::View& view, const YRKLTCathecticList& items,
                                                                       const YRKLTSportsLotteryEntity&) const {
  // True strips the blanks inside each key; the blank that separates two keys is added afterwards
  // and stays.
  LSTI::layoutKeys(view, "比分", items, true);
}

int64_t YRKLTSportsLotteryTransferItemTotalGoal::lineNumberWithCathecticCount(uint64_t count) const {
  return LSTI::keyLines(count);
}
// The count passed in comes from the method above: 8 chosen totals make 1 extra line and a section
// of 50.
double YRKLTSportsLotteryTransferItemTotalGoal::heightForItemWithLineCount(uint64_t lines) const {
  return LSTI::keyHeight(lines);
}
void YRKLTSportsLotteryTransferItemTotalGoal::layoutViewWithCathecticItems(ui::View& view,
                                                                           const YRKLTCathecticList& items,
                                                                           const YRKLTSportsLotteryEntity&) const {
  // False keeps the blanks inside the keys, unlike the other two text plays.
  LSTI::layoutKeys(view, "总进球", items, false);
}

int64_t YRKLTSportsLotteryTransferItemHalfAndWhole::lineNumberWithCathecticCount(uint64_t count) const {
  return LSTI::keyLines(count);
}
double YRKLTSportsLotteryTransferItemHalfAndWhole::heightForItemWithLineCount(uint64_t lines) const {
  return LSTI::keyHeight(lines);
}
void YRKLTSportsLotteryTransferItemHalfAndWhole::layoutViewWithCathecticItems(ui::View& view,
                                                                              const YRKLTCathecticList& items,
                                                                              const YRKLTSportsLotteryEntity&) const {
  // The match itself is not needed: a text play shows only what was chosen, so the unchosen
  // options and the odds do not appear.
  LSTI::layoutKeys(view, "半全场", items, true);
}

}  // namespace yrk
