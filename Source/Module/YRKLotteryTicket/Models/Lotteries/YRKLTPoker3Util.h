#pragma once
// Poker3 (game 207, service 206): each issue draws three cards, a suit and a rank each.
//
// Suits: letter (orders, draw texts), index, Chinese name (notes), picture, rank colour:
//   "S" 0 "黑桃" poker3Spade.png (70,70,70)    "R" 1 "红桃" poker3Heart.png (169,39,37)
//   "P" 2 "梅花" poker3Club.png (70,70,70)     "D" 3 "方块" poker3Diamond.png (169,39,37)
// another letter: index 4, no name, no picture, the clear colour. Ranks 1..13 read "A", "2".."10",
// "J", "Q", "K"; 14 reads "A" too (it closes the straight Q K A); 0 has no text.
//
// Plays (code, page, display name, order name, sub-type "SscGameType", prize of a note):
//   1000 0 豹子单选 豹子 127 6400     1001 0 豹子包选 128 500
//   1002 1 顺子单选 顺子 123 400      1003 1 顺子包选 124 33
//   1004 2 同花顺单选 同花顺 125 2150  1005 2 同花顺包选 126 535
//   1006 3 对子单选 对子 129 88       1007 3 对子包选 130 7
//   1008 4 同花单选 同花 121 90       1009 4 同花包选 122 22
//   1010..1015 5..10 任选一..任选六 131..136: 5, 33, 116, 46, 22, 12
// A single play takes one note per item; an all play ("包选") one note on the pattern; any-N
// (N = 2..6) C(m, N) notes of m ranks. Another code: empty names, sub-type 0, prize 0.
//
// Order numbers ("Nums") of a note's selection text (items one blank apart): triples
// "%02d%02d%02d" (777 -> 070707), straights r, r+1 and 1 after a queen (QKA -> 121301), pairs
// "%02d%02d", ranks "%02d", suits their letters; joined by ","; all plays "". An item's first
// rank is "10" when it starts so (101010, 1010), else its first character.
//
// Kind of a draw, whatever order its cards come in (the ranks sorted, A low or high after Q and
// K): a run is "顺子" ("同花顺" of one suit); else two equal ranks are "对子" ("豹子" all three);
// else "同花" of one suit or "---". So a drawn Q, K, A is a run and 7, 9, 7 a pair, as the
// server pays them.
//
// Any thread (the random picks draw from a locked engine).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Graphics/Color.h"
#include "YRKLTDigitalTicketData.h"

namespace yrk {

struct YRKLTNumericAnnouncementItem;
class YRKLTInterface204SubType1100;

namespace YRKLTPoker3Util {

constexpr int kGameId = 207;
constexpr int kServiceType = 206;
constexpr int kFirstCode = 1000;
constexpr int kLastCode = 1015;

int convertPokerSuitWithString(const std::string& suit);
// The picture file of a suit index ("poker3Spade.png" ...); empty for another index.
std::string suitImageName(int index);
gfx::Color getTextColorWithSuit(const std::string& suit);
std::string getSuitTypeName(const std::string& suit);
std::optional<std::string> convertWithDigitalNumber(int rank);
std::optional<std::string> convertWithDigitalNumber(const std::string& rank);
// "A" -> "1", "J" -> "11", "Q" -> "12", "K" -> "13", digits as they are.
std::optional<std::string> convertWithPokerNumber(const std::optional<std::string>& text);
// A Chinese suit name -> its letter (isForInterface) or its index as text; "" otherwise.
std::string convertWithPokerSuit(const std::optional<std::string>& name, bool isForInterface);
std::string getResultType(const std::string& suit1, const std::string& suit2, const std::string& suit3,
                          const std::string& number1, const std::string& number2, const std::string& number3);
std::string getResultStringWithType(int type);

std::string getTypeNameWithGameType(int code, bool isForInterface);
std::string getBetInfoWithGameType(int code, const std::string& startNumber);
std::string getBetInfoNums(int code, const std::string& selectNumber);
int convertGameSubType(int code);
int betViewAmount(int code);
bool isAllCode(int code);
// Item titles and panel labels of a page (empty outside 0..10).
const std::vector<std::string>& betViewNumber(int page);
const std::vector<std::string>& getCurCommonPanelString(int page);
int convertPoker3PageTypeToGameType(int page, bool isUp);
int convertPoker3BuyTypeToPageType(int code);
std::optional<std::string> getbetNumberWithGameType(int code, int64_t tag);
uint64_t getCountForSelect(int page, int selectCount);
// k distinct ranks 1..13 in drawing order (empty for k <= 0; k is held to 13).
std::vector<int> randomNums(int k);
std::shared_ptr<YRKLTDigitalIssueData> generatePoker3IssueData(int code, int count);
// "%@ %d注 %d元" of the play's display name.
std::string priceText(int code, uint64_t notes);
// The bet object of a line: {"__type":"SdpksFushi","Nums":..,"SscGameType":..,"SelfMultiple":1,
// "BetCount":..}, written by the JSON writer; none for a line without notes.
std::optional<std::string> betObject(const YRKLTDigitalIssueData& line);
std::string betDescription(const std::vector<YRKLTDigitalIssuePtr>& lines);
// The order name of the lines' one play, "混合" for several, none without lines.
std::optional<std::string> betTypeName(const std::vector<YRKLTDigitalIssuePtr>& lines);

}  // namespace YRKLTPoker3Util

// One draw prepared for display. Cards stay empty (no suits, no ranks, no kind) until a result
// of the right shape ("S,R,D|1,12,13") is parsed; a result of another shape changes nothing.
struct YRKLTPoker3ResultEntity {
  std::string periodNumber;
  std::string suit1, suit2, suit3;        // letters
  std::string result1, result2, result3;  // rank texts
  std::string typeName;
  std::string gameName, serverTime, combinationBuyDeadline;

  std::string suit(int i) const { return i == 0 ? suit1 : i == 1 ? suit2 : suit3; }
  std::string result(int i) const { return i == 0 ? result1 : i == 1 ? result2 : result3; }
  // "%02d期:" of the issue's last two characters, then its result.
  void parseEntity(const YRKLTNumericAnnouncementItem& item);
  // The last draw of a home reply (its bare last two characters), the issue on sale, the server
  // time and the deadline.
  void parseEntityWith207100(const YRKLTInterface204SubType1100* reply);
  void parseResult(const std::string& result);
};

}  // namespace yrk
