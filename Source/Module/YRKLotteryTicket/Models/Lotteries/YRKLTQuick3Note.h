#pragma once
// YRKLTQuick3Note: one Quick3 bet line (play, panel button, number, prize, missing count, chips
// by slot: 0 two-yuan, 1 ten-yuan, 3 fifty-yuan); YRKLTPoker3Node adds the Poker3 play and
// counts only two-yuan chips. Copies copy the chips. A note is saved as a dictionary under its
// field names, in declaration order ("quick3GameDetailType" ... "gameName"; an absent text is
// saved as null) and read back from one (missing or unreadable values read as a new note's).
//
// YRKLTBetQuick3SepcialUtil: stateless rules of the high-frequency games.
//  - order parameters of a note (first and second numbers) by play, and the first-numbers rule
//    of each play on its own;
//  - isParameterValueValid: an integer value above 10 and below 667;
//  - the sales window: server time and deadline read as "yyyy-MM-dd HH:mm:ss" wall-clock
//    values (no zone shift); on sale when both fall on the same date and the server's hour is
//    above 8. Absent or unreadable texts: not on sale. checkActiveTime of no reply: on sale (the
//    first poll always goes); of a reply without a model: not;
//  - panel pages of a play; short issue names (getSimpleGameName, nextGameName).
// Any thread.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Foundation/Value.h"

namespace yrk {

class YRKLTInterface204SubType1100;

class YRKLTQuick3Note {
 public:
  virtual ~YRKLTQuick3Note() = default;
  int32_t quick3GameDetailType = 0;
  int32_t buttonTag = 0;
  std::optional<std::string> betNumber;
  int32_t amount = 0;
  bool showAmount = false;
  int32_t miss = 0;
  bool hasMissString = false;
  std::array<int32_t, 5> jetonArray{};
  std::optional<std::string> gameName;

  virtual int32_t getTotalMoney() const { return 2 * jetonArray[0] + 10 * jetonArray[1] + 50 * jetonArray[3]; }
  virtual std::shared_ptr<YRKLTQuick3Note> copy() const { return std::make_shared<YRKLTQuick3Note>(*this); }

  fnd::Value dictionaryValue() const;
  static YRKLTQuick3Note fromDictionary(const fnd::Value& dictionary);
};

class YRKLTPoker3Node : public YRKLTQuick3Note {
 public:
  int32_t thePoker3GameType = 0;
  int32_t getTotalMoney() const override { return 2 * jetonArray[0]; }
  std::shared_ptr<YRKLTQuick3Note> copy() const override { return std::make_shared<YRKLTPoker3Node>(*this); }
};

class YRKLTBetQuick3SepcialUtil {
 public:
  YRKLTBetQuick3SepcialUtil() = delete;
  static std::optional<std::string> getQuick3FirstNumbersBetParameter(const YRKLTQuick3Note* note);
  static std::optional<std::string> getQuick3SecondNumbersBetParameter(const YRKLTQuick3Note* note);
  // The first numbers of one play's bet number (none reads as empty).
  static std::string getQuick3SumValueFirstParameter(const std::optional<std::string>& number);
  static std::string getQuick3TwoSameSingleFirstParameter(const std::optional<std::string>& number);
  static std::string getQuick3TwoSamePluralFirstParameter(const std::optional<std::string>& number);
  static std::string getQuick3ThreeSameSingleFirstParameter(const std::optional<std::string>& number);
  static std::string getQuick3ThreeSameAllFirstParameter(const std::optional<std::string>& number);
  static std::string getQuick3ThreeDifferentFirstParameter(const std::optional<std::string>& number);
  static std::string getQuick3ThreeSequentialAllFirstParameter(const std::optional<std::string>& number);
  static std::string getQuick3TwoDifferentFirstParameter(const std::optional<std::string>& number);
  static std::string getQuick3TwoSameSingleSecondParameter(const std::optional<std::string>& number);
  static bool isParameterValueValid(const std::string& text);
  static bool checkActiveTime(const YRKLTInterface204SubType1100* reply);
  static bool checkActiveTime(const std::optional<std::string>& serverTime, const std::optional<std::string>& deadLine);
  static int convertPageType(int play);
  static int convertPageTypeForPoker3(int play);
  static std::string getSimpleGameName(const std::optional<std::string>& name);
  static std::optional<std::string> nextGameName(const std::optional<std::string>& name);
};

}  // namespace yrk
