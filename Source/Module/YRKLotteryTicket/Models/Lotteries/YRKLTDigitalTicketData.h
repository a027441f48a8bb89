#pragma once
// The records of the number games and their configuration.
//
// YrkltDigitalBuyTypeData: the play a selection page shows (name, hint, code, balls per note,
// rows, the note count of the current selection, missing-number block, menu index, usage id).
// YRKLTDigitaTicketsRowBallObject: one row of a ball game (title, balls per line, balls, banker
// marker, colour tag, most and fewest picks), all kept as decimal texts.
// YRKLTDigitalTicketsCellData: the picks of one row as a 64-bit mask with its count. Numbers
// are startIndex + bit. setDataWith adds the numbers of a blank-separated text without clearing
// or checking for repeats (callers read into a fresh record); getSelectStr writes the picks with
// a leading zero below the tenth position whatever needZero says (only rows numbered from 1
// use it); getVirudSelectStr writes them through the configuration's row writer.
// YRKLTDigitalIssueData: one bet line of a confirmation page.
//
// YRKLTDigitalTicketConfig: stateless. Ball positions per row by game, the bet description
// templates (as the order format writes them, with escaped quotes), the row writer, random picks
// (uniform, partial shuffle for distinct values) and the rank three note expansions. Random
// picks draw from one process-wide generator guarded by a lock; tests may replace its source.

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace yrk {

struct YrkltDigitalBuyTypeData {
  std::string buyTypeStr;
  std::optional<std::string> alterInfo;
  int buyType = 1;
  int lowNum = 0;
  int rowNum = 0;
  int selectCount = 0;
  int missDataKey = 0;
  int curSelectIndex = 0;
  int FunctionCountIndex = 0;
};

struct YRKLTDigitaTicketsRowBallObject {
  std::string rowTitle, rowBallNumber, ballTotal, isDan, ballColor, selectMaxBallNumber, selectMinBallNumber;
  // The number of ball 0 and whether numbers below 10 show a leading zero (digit rows: 0, none).
  int firstNumber = 1;
  bool leadingZero = true;
  int perLine() const { return std::atoi(rowBallNumber.c_str()); }
  int balls() const { return std::atoi(ballTotal.c_str()); }
  int maxPicks() const { return std::atoi(selectMaxBallNumber.c_str()); }
  int minPicks() const { return std::atoi(selectMinBallNumber.c_str()); }
  bool isRed() const { return ballColor == "1"; }
};

class YRKLTDigitalTicketsCellData {
 public:
  int64_t selectFlag = 0;
  int selectedNum = 0;
  int selectedAllNum = 11;
  int startIndex = 0;
  bool needZero = false;

  bool isSelected(int position) const;
  void coverSelectIndex(int position);
  void setDataWith(const std::string& text);
  std::string getSelectStr() const;
  std::string getVirudSelectStr() const;
};
using YRKLTDigitalCellPtr = std::shared_ptr<YRKLTDigitalTicketsCellData>;
// Row index in decimal -> the row's picks.
using YRKLTSelectionMap = std::map<std::string, YRKLTDigitalCellPtr>;

struct YRKLTDigitalIssueData {
  std::string priceResultStr;
  std::string selectedNumStr;
  int selectCount = 0;
  int buyType = 0;
  int64_t selectFlag = 0;
};
using YRKLTDigitalIssuePtr = std::shared_ptr<YRKLTDigitalIssueData>;

class YRKLTDigitalTicketConfig {
 public:
  YRKLTDigitalTicketConfig() = delete;

  static int getCellRowNum(int gameId);
  static std::optional<std::string> getIssueStrWith(int gameId, int selector);
  static std::optional<std::string> getIssueSelectStrWithFlag(int64_t flag, bool needZero, int start, int allCount,
                                                               int selectCount, const std::string& sep);
  static std::string getRandomCommonStr(int count, int allCount, const std::string& sep, bool repeat);
  static std::string getRandomDoubleColorCellStr(int count, int allCount, const std::string& sep,
                                                 bool isSequence = true);
  static YRKLTDigitalCellPtr getRandomCommonFlag(int count, int allCount);
  static std::string getRankThreeDirIssueSendNumStr(const std::string& line);
  static std::string getRankThreeVirudThreeIssueSendNumStr(const std::string& line);
  static std::string getRankThreeIssueSendNumStr(const std::string& line);

  // count distinct values of 0 ... allCount - 1 in the order drawn (count <= allCount).
  static std::vector<int> drawDistinct(int count, int allCount);
  // Replaces the random source (null: the default generator) for the scope of a test.
  static void setRandomSource(std::function<uint32_t()> source);
};

}  // namespace yrk
