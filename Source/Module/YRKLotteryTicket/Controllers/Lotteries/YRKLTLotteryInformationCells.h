#pragma once
// The draw rows of the high-frequency games on the draw history page.
//
// YRKLTLotteryInformationCell (Quick3, "identifierDefault"): "%@期:" with the issue's last two
// characters, the three dice, "和值: %d" and "%@  %@" (big/small, odd/even: a sum below 10 is
// "小", 10 and above "大", the rule every view of the system follows). A draw whose integer value
// is below 111 (empty, "0", no draw) leaves the row as it was. Beside the texts, a 1-point green
// rail at x 20 with a 4 x 4 yellow dot on it.
//
// YRKLTRecentPoker3ResultCell (Poker3, "identifierPoker3"): a Poker3 result entity: its period,
// the three suits in their colours with the ranks ("A", "2" ... "J", "Q", "K") and the kind of
// hand; no entity changes nothing; a draw that is not three suits "|" three ranks shows empty
// cards.
//
// The dice and the suits are drawn by the views themselves (pips on a rounded face, the suit
// signs), so the rows never depend on pictures being present.

#include <memory>
#include <optional>
#include <string>

#include "UIKit/Label.h"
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

namespace YRKLTPoker3Util {
// "S" 0, "R" 1, "P" 2, "D" 3, anything else 4.
int convertPokerSuitWithString(const std::string& suit);
gfx::Color getTextColorWithSuit(const std::string& suit);
std::string getSuitTypeName(const std::string& suit);
// The suit's sign ("♠", "♥", "♣", "♦"; empty for another code).
std::string suitSign(const std::string& suit);
// "A" for 1 and 14, "J", "Q", "K" for 11 to 13, none for 0, else the number.
std::optional<std::string> convertWithDigitalNumber(const std::string& rank);
// "---", "同花", "顺子", "同花顺", "对子", "豹子".
std::string getResultType(const std::string& suit1, const std::string& suit2, const std::string& suit3,
                          const std::string& number1, const std::string& number2, const std::string& number3);
}  // namespace YRKLTPoker3Util

struct YRKLTPoker3ResultEntity {
  std::string periodNumber, gameName;
  std::string suit1, suit2, suit3;        // suit codes, empty for a draw of another form
  std::string result1, result2, result3;  // ranks as shown
  std::string typeName;
  // A draw entry: "%02d期:" of the issue's last two characters, then its result.
  void parseEntity(const YRKLTNumericAnnouncementItem& item);
  void parseResult(const std::string& result);
};

class YRKLTRecentPoker3ResultCell : public ui::TableViewCell {
  FND_CLASS(YRKLTRecentPoker3ResultCell)

 public:
  explicit YRKLTRecentPoker3ResultCell(const std::string& reuseIdentifier = "identifierPoker3");
  void updateData(const YRKLTPoker3ResultEntity* entity);
  void layoutSubviews() override;

  std::shared_ptr<ui::Label> periodLabel, typeLabel;
  std::shared_ptr<ui::Label> cards[3];
};

}  // namespace yrk
