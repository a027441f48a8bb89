#pragma once
// The draw rows of the high-frequency games on the draw history page.
//
// YRKLTLotteryInformationCell (Quick3, "identifierDefault"): "%@期:" with the issue's last two
// characters, the three dice, "和值: %d" and "%@  %@" (big/small, odd/even: a sum below 10 is
// "小", 10 and above "大", the rule every view of the system follows). A draw whose integer value
// is below 111 (empty, "0", no draw) leaves the row as it was. Beside the texts, a 1-point green
// rail at x 20 with a 4 x 4 yellow dot on it.
//
// YRKLTRecentPoker3ResultCell (Poker3, "identifierPoker3"): below.
//
// YRKLTWinHistoryItemView: one row of a winning history: the issue and stake on the left, the
// prize in dark red on the right, a flag at the top left, on the first row's or a normal row's
// ground (Quick3 pictures "winHistoryFirst.png", "winHistoryNormal.png", "winFlag.png"; plain
// grounds where the bundle has none). It starts with sample texts until setLeftLabelText sets
// the two texts.
//
// The dice are drawn by the views themselves (pips on a rounded face), so the rows never depend
// on pictures being present.

#include <memory>
#include <optional>
#include <string>

#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "YRKLTPoker3Util.h"
#include "UIKit/TableViewCell.h"

namespace yrk {

struct YRKLTNumericAnnouncementItem;

// One die: a rounded face with 1 to 6 pips (another value shows one pip).
class YRKLTDiceView : public ui::View {
  FND_CLASS(YRKLTDiceView)

 public:
  explicit YRKLTDiceView(const gfx::Rect& frame = {});
  int value() const { return value_; }
  void setValue(int value);
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  int value_ = 1;
};

class YRKLTLotteryInformationCell : public ui::TableViewCell {
  FND_CLASS(YRKLTLotteryInformationCell)

 public:
  explicit YRKLTLotteryInformationCell(const std::string& reuseIdentifier = "identifierDefault");
  void updateData(const YRKLTNumericAnnouncementItem* item);
  void layoutSubviews() override;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

  std::shared_ptr<ui::Label> lotteryNumber, quick3Total, quick3Property;
  std::shared_ptr<YRKLTDiceView> dice1, dice2, dice3;
};

class YRKLTWinHistoryItemView : public ui::View {
  FND_CLASS(YRKLTWinHistoryItemView)

 public:
  YRKLTWinHistoryItemView(const gfx::Rect& frame, bool isFirst);
  void setLeftLabelTextRightLabelText(const std::string& left, const std::string& right);

  std::shared_ptr<ui::ImageView> winIV;
  std::shared_ptr<ui::Label> leftLabel, rightLabel;
};

// The Poker3 pictures, from "%@/YRKLTResource.bundle/images/YRKLTPoker3" (drawn ones where the
// bundle has none); a suit letter's picture (none for another letter).
namespace YRKLTPoker3Pictures {
gfx::Image imageNamed(const std::string& name);
gfx::Image suitImage(const std::string& suit);
}  // namespace YRKLTPoker3Pictures

// One row of recent Poker3 draws (30 high): the issue, three cards (suit picture and rank on the
// row's card strip) and the kind of hand. It starts as "--期", a heart, a spade and a diamond
// with "-" ranks and "---"; no entity changes nothing.
class YRKLTRecentPoker3ResultCell : public ui::TableViewCell {
  FND_CLASS(YRKLTRecentPoker3ResultCell)

 public:
  explicit YRKLTRecentPoker3ResultCell(const std::string& reuseIdentifier = "identifierPoker3");
  void updateData(const YRKLTPoker3ResultEntity* entity);

  std::shared_ptr<ui::Label> periodNumber, resultType;
  std::shared_ptr<ui::ImageView> preImage[3];
  std::shared_ptr<ui::Label> tailNumber[3];
};

}  // namespace yrk
