#pragma once
// The ball games (double colour ball 2, seven happy 3, big happy 4) and the order arithmetic of
// every number game's confirmation page.
//
// Plays: 16/17 double colour ball normal/banker, 18/19 big happy, 20/21 seven happy. Notes are
// counted in 64 bits (33 reds and 16 blues make 17,721,088). Seven happy banker lines (21) count
// as the double colour ball's do: C(drags, 7 - bankers), incomplete while bankers + drags < 8.
//
// Line texts: rows joined by ",", numbers two-digit and ascending, blank-separated; banker lines
// carry every banker and drag row (empty rows stay as empty parts).
//
// Bet objects are written by a JSON writer: the field order and spacing are those of the order
// format's templates (YRKLTDigitalTicketConfig::getIssueStrWith, read with its escapes removed),
// every text value is escaped, so a line text cannot add fields, close the object or break the
// order text. The description is the JSON text of the list; the order record escapes it once
// more as the text value it travels in.
//
// Totals and limits (YRKLTDigitalOrderMath): 64-bit notes and money; an order passes with at
// most 1,000,000 notes and 2,000,000 yuan.
//
// Settings input (YRKLTChaseInput): the multiple, issue and stop-amount field rules, presets and
// the issue limit of the confirmation page's settings bar.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "YRKLTDigitalTicketData.h"

namespace yrk {

class YRKLTRequestOrderData;

namespace YRKLTBallGames {

// Shared by the number games' rules: how many numbers a row of the selection holds, C(n, m) (0
// outside 0 <= m <= n) and a text's parts between separators (empty parts kept).
int pickedInRow(const YRKLTSelectionMap& map, size_t row);
uint64_t combinations(int n, int m);
std::vector<std::string> splitText(const std::string& text, const std::string& sep);

bool isBankerPlay(int buyType);  // 17, 19, 21
int normalPlay(int gameId);      // 16, 20, 18 (0 for another game)
int bankerPlay(int gameId);      // 17, 21, 19
const std::vector<YRKLTDigitaTicketsRowBallObject>& normalLayout(int gameId);
const std::vector<YRKLTDigitaTicketsRowBallObject>& danLayout(int gameId);
const std::vector<YRKLTDigitaTicketsRowBallObject>& layoutFor(int gameId, int buyType);

struct Count {
  int state = 0;       // 0 nothing, 1 no complete note, 2 at least one note
  uint64_t notes = 0;
};
// The selection of `buyType` counted; `previousState` stays for a play these games do not know.
Count countMoney(int buyType, const YRKLTSelectionMap& map, int previousState = 0);
// The alert of an incomplete selection: the first row out of its limits, else "请至少投一注".
std::string incompleteMessage(const std::vector<YRKLTDigitaTicketsRowBallObject>& rows, const YRKLTSelectionMap& map);

// The line text of a selection (rows of `rows`, in order).
std::string lineText(size_t rowCount, const YRKLTSelectionMap& map);
// A line text read back into a selection (35 positions, numbers from 1).
YRKLTSelectionMap parseLine(const std::string& line);
// One random single note of the game's normal play.
std::string randomLine(int gameId);
// The random pick of the selection page: each normal row's minimum of distinct balls.
YRKLTSelectionMap randomSelection(int gameId);

// The line's label: "%@  %@  %d注 %d元" or "%@  %d注 %d元" (kind "单式"/"复式"/"胆拖").
std::string priceResultStr(uint64_t notes, int buyType, const std::string& playName = "");
YRKLTDigitalIssuePtr makeLine(const std::string& numbers, uint64_t notes, int buyType);

// The bet object of one line (none for a line of the wrong shape).
std::optional<std::string> betObject(int gameId, const YRKLTDigitalIssueData& line, bool isAdd);
// "[" objects "," ... "]"; lines without an object leave no text and no extra separator.
std::string betDescription(int gameId, const std::vector<YRKLTDigitalIssuePtr>& lines, bool isAdd);
// "单式", "复式", "胆拖", "混合", or none without lines.
std::optional<std::string> betTypeName(int gameId, const std::vector<YRKLTDigitalIssuePtr>& lines);
// The game's name for lines: "SsqDanshi" and so on.
std::string typeName(int gameId, int kind);  // kind 0 single, 1 compound, 2 banker

// The escaped JSON text of a value (with its quotes).
std::string jsonText(const std::string& value);

// Shared by the games' rules: "[" the lines' bet objects joined by "," "]" (a line without an
// object leaves nothing), and the play the lines share (none without lines; `mixed` once two
// plays meet).
std::string betList(const std::vector<YRKLTDigitalIssuePtr>& lines,
                    const std::function<std::optional<std::string>(const YRKLTDigitalIssueData&)>& objectOf);
struct LinesPlay {
  std::optional<int> play;
  bool mixed = false;
};
LinesPlay linesPlay(const std::vector<YRKLTDigitalIssuePtr>& lines);

// A bet object written field by field in the order format's templates' order and spacing (the
// colon is ":" or, where the template spaces it, ": "); every key and text value is escaped.
class BetObjectWriter {
 public:
  BetObjectWriter& text(const char* key, const std::string& value, const char* colon = ":") {
    return raw(key, jsonText(value), colon);
  }
  BetObjectWriter& list(const char* key, const std::string& body) { return raw(key, "[" + body + "]"); }
  BetObjectWriter& boolean(const char* key, bool value) { return raw(key, value ? "true" : "false"); }
  // A value that is JSON already.
  BetObjectWriter& raw(const char* key, const std::string& value, const char* colon = ":") {
    if (!body_.empty()) body_ += ',';
    body_ += jsonText(key) + colon + value;
    return *this;
  }
  std::string done() const { return "{" + body_ + "}"; }

 private:
  std::string body_;
};

}  // namespace YRKLTBallGames

struct YRKLTDigitalOrderMath {
  static constexpr uint64_t kMaxNotes = 1'000'000;
  static constexpr uint64_t kMaxAmount = 2'000'000;

  uint64_t notes = 0;   // of all lines
  int64_t multiple = 1; // as the field holds it (below 1 counts 1)
  int64_t issues = 1;
  bool append = false;

  uint64_t effectiveMultiple() const { return multiple < 1 ? 1 : static_cast<uint64_t>(multiple); }
  uint64_t effectiveIssues() const { return issues < 1 ? 1 : static_cast<uint64_t>(issues); }
  // Saturating: a product past 64 bits reads as the largest value (and is refused).
  uint64_t totalAmount() const;
  std::string notesLabel() const;  // "%d注 %d期 %d倍"
  std::string moneyLabel() const;  // "共%d元"

  struct Check {
    bool ok = false;
    std::string message;
    int tag = 0;
  };
  // The order check, in the confirmation page's order.
  Check check(size_t lineCount, const std::string& gameId, const std::string& gameName) const;
  // The largest issue count the cost limit allows (100,000 without notes).
  static int64_t getMaxIssue(uint64_t notes, int64_t multiple);
};

struct YRKLTOrderFill {
  int lotterTypeId = 0;
  std::string buyToken;
  std::string gameId, gameName;
  bool afterWinStop = false;
  int64_t stopAmount = 0;
  std::optional<std::string> betTypeName;
  std::string betDescription;
};
std::shared_ptr<YRKLTRequestOrderData> makeDigitalOrder(const YRKLTDigitalOrderMath& math, const YRKLTOrderFill& fill);

namespace YRKLTChaseInput {
enum class Field { Multiple, Issue, StopAmount };
struct Result {
  bool allow = true;
  std::optional<std::string> setText;   // the field's new text when the edit is refused
  std::optional<int> highlight;         // preset to show selected (-1: none) without its action
  std::optional<int> selectPreset;      // preset selected with its action
  std::optional<std::string> issueText; // the issue field's new text (multiple reaching 1000)
};
// An edit of `field` from `text` replacing [at, at + length) with `replacement`.
Result shouldChange(Field field, const std::string& text, size_t at, size_t length, const std::string& replacement,
                    int gameId, uint64_t notes, int64_t issues, int selectedIssuePreset);
std::string presetTitle(bool issuePresets, int segment, int gameId, int64_t pool);
int64_t presetValue(bool issuePresets, int segment, int gameId, int64_t pool);
}  // namespace YRKLTChaseInput

}  // namespace yrk
