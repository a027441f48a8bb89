#pragma once
// YRKLTDrawFormat: how the number games' draws read on the history page, in the result views
// and in a draw's detail grid, and the requests those pages send. Pure functions: the pages only
// lay the answers out.
//
// Draw texts come as the server sends them: digit games run their digits together ("123", a 3D
// draw may add "|" and the test number), the ball games separate numbers with "," and set the
// back area apart with "|".
//
// Quick3 big/small: one rule for every view: sums 3 to 10 are small ("小"), 11 to 18 big
// ("大").

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation/Value.h"

namespace yrk {

struct YRKLTAnnouncementBaseInfo;

// A draw as the history page colours it: `text`, the first `frontLength` bytes red, the rest blue.
struct YRKLTColouredDraw {
  std::string text;
  size_t frontLength = 0;
};

class YRKLTDrawFormat {
 public:
  // The draws a history reply may add to one page; the page asks for 100.
  static constexpr size_t kMaxHistoryDraws = 100;

  // Digit games (3D, rank three, rank five, seven star) space out every character.
  static bool isDigitGame(int64_t game) { return game == 1 || game == 5 || game == 6 || game == 7; }
  // The service that sells a game (204, 205, 206); 0 for a game of no number service.
  static int serviceOf(int64_t game);

  // Every character followed by one blank ("123" -> "1 2 3 ").
  static std::string spaced(std::string_view text);
  // Every "," turned into a blank.
  static std::string commasToBlanks(std::string_view text);

  // The history row's result: front red, back blue; 3D's back part is its test number
  // ("试机号:..."). Without "|" the back part is one blank.
  static YRKLTColouredDraw historyResult(int64_t game, std::string_view draw);
  // The result line of the result views: the game's spacing, every "|" turned into two blanks,
  // the part before the first "|" red. For 3D the part after "|" is the test number instead
  // (`tryNumber`, shown as "试机号:%@"); for Quick3 the sum and pattern follow.
  struct ResultLine {
    YRKLTColouredDraw line;
    std::string tryNumber;  // 3D only
    std::string quick3Sum, quick3Pattern;  // Quick3 (205) only
  };
  static ResultLine resultLine(int64_t game, std::string_view draw);

  // The date button's text: the date part of "yyyy-MM-dd HH:mm:ss" from its sixth character
  // ("2015-10-26 ..." -> "10-26"); empty when the date part is 4 characters or shorter.
  static std::string historyDate(std::string_view drawTime);
  // Whether the history row shows the date button (double colour ball and big happy).
  static bool historyShowsDate(int64_t game) { return game == 2 || game == 4; }
  // The timeline node of row n of c: 0 first, 2 last (or row 99), 1 between.
  static int timelineNodeKind(size_t row, size_t count);

  // Quick3: the digits' sum (other characters count 0) and "小 单" ... "大 双" (3 to 10 small).
  static int quick3Sum(std::string_view digits);
  static std::string quick3Pattern(int sum);

  // The history list request of a game under a service: header and data dictionaries.
  static fnd::Value historyRequestHeader(int service, const std::string& clientVersion);
  static fnd::Value historyRequestData(int64_t game);
  // The draw detail request (games 1-7): header with the channel, data with type and "GameId".
  // None (nil) for other games.
  static fnd::Value detailRequestHeader(int64_t game, const std::string& channel, const std::string& clientVersion);
  static fnd::Value detailRequestData(int64_t game, const std::string& issueId);

  // The detail page's grids. Row 1 sales (and pool), row 2 the prize table.
  struct Grid {
    int columns = 0, lines = 0;
    std::vector<std::string> labels, values;
  };
  // None (0 columns) for a game outside 1-7 or a row other than 1 and 2.
  static Grid detailGrid(int64_t game, int row, const YRKLTAnnouncementBaseInfo* detail);
  // The height of a grid row of v lines.
  static double gridRowHeight(int lines) { return (lines - 1) * 25 + 30.5; }
  // Thousands separators and two decimals ("5000000" -> "5,000,000.00").
  static std::string money(double value);
};

}  // namespace yrk
