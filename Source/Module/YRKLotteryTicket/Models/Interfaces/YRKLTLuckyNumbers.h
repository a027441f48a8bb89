#pragma once
// YRKLTLuckyNumbers: the lucky-number wheel's rules: its game menu, the checks of the lucky
// inputs, the random lines of a spin and which issue reply may carry the lines to a bet.
//
// The inputs (birthday, phone, QQ, name) only gate the spin: they are checked here and never
// leave the page: no request carries them, nothing logs or stores them.

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation/Value.h"

namespace yrk {

class YRKLTLuckyNumbers {
 public:
  struct Game {
    const char* title;
    int64_t id;
    int service;
  };
  // The title menu, in order ("双色球" first).
  static const std::vector<Game>& games();

  // Input kinds, the kind buttons' tags.
  enum Kind { Constellation = 0, Zodiac = 1, Birthday = 2, Phone = 3, QQ = 4, Name = 5 };
  // Field tags of the input panel.
  enum Field { Year = 11, Month = 12, Day = 13, PhoneField = 14, QQField = 15, NameField = 16 };

  // An alert to show: its message and tag (the field emptied when it is dismissed; 0 none).
  struct Alert {
    std::string message;
    int tag = 0;
    bool refuse = false;  // the edit is refused (the year only)
    bool any() const { return !message.empty(); }
  };

  // The text a field would hold after an edit: the replacement appended, or the last character
  // taken off when the replacement is empty.
  static std::string candidate(std::string_view text, std::string_view replacement);
  // The check while typing into `field`; `month` and `year` are the other fields' texts.
  static Alert checkTyping(int field, std::string_view candidate, std::string_view month, std::string_view year,
                           int currentYear);
  // The check before a spin with the panel's fields (by tag: year, month, day, phone, QQ, name).
  struct Inputs {
    std::string year, month, day, phone, qq, name;
  };
  static Alert checkStart(int kind, const Inputs& in);

  static bool isMobileNumber(std::string_view text);
  static bool isQQNumber(std::string_view text);
  static int daysInMonth(int month, int year);

  // One random line of a game: the numbers text and its play-type code.
  struct Line {
    std::string numbers;
    int buyType = 0;
    uint64_t notes = 1;
  };
  static Line drawLine(int64_t game, std::mt19937_64& random);

  // The issue request of the bet: operation 100 of the game under its service; carries nothing
  // of the inputs.
  static fnd::Value issueRequestData(int64_t game);
  // Whether an issue reply of `replyType` (game id x 1000 + 100) may hand the lines over: only
  // while a bet waits and only for the game now chosen, so lines are never bet on a game the
  // user has left.
  static bool takesIssueReply(int64_t currentGame, bool betPending, uint32_t replyType);
};

}  // namespace yrk
