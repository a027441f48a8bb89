/*
 * Prepares the high-probability list of the Quick3 game and the bets and requests that start from
 * it. A list item's code gives its label and its key into the theory table; rowDisplay joins the
 * item with that entry to fill one row and the starting values for a chase.
 * betQuick3FromHighProbability cuts the number out of the item's name and builds a note together
 * with its bet text, which getRequestOrderStr can carry as the order's description. The remaining
 * functions build header and data pairs for the service calls.
 */
#include "YRKLTHighProbability.h"

#include <cmath>

#include "DLUserManagement.h"
#include "Foundation/Text.h"
#include "JSONFormatFunc/JSONFormatFunc.h"
#include "YRKAppContext.h"
#include "YRKLTAccountRequests.h"
#include "YRKLTBallGameRules.h"
#include "YRKLTDigitalReplies.h"
#include "YRKLTRequestOrderData.h"

namespace yrk {

namespace YRKLTHighProbability_detail {

// The figures stay texts because entryText accepts strings only and treats any other type as
// absent.
struct TheoryRow {
  const char* key;
  const char* theory;
  const char* period;
  const char* profit;
};

// The keys must equal what theoryKey returns: the full name for each sum, the kind's label for the
// rest. There is no "顺子" entry, so theoryKey sends code 4 to "三不同".
constexpr TheoryRow kTheory[] = {
    {"和值3", "216", "100", "0.3"},   {"和值4", "72", "72", "0.1"},     {"和值5", "36", "36", "0.2"},
    {"和值6", "21.6", "30", "0.1"},   {"和值7", "14.4", "20", "0.1"},   {"和值8", "10.29", "18", "0.1"},
    {"和值9", "8.64", "15", "0.03"},  {"和值10", "8", "12", "0.03"},    {"和值11", "8", "12", "0.03"},
    {"和值12", "8.64", "15", "0.03"}, {"和值13", "10.29", "18", "0.1"}, {"和值14", "14.4", "20", "0.1"},
    {"和值15", "21.6", "30", "0.1"},  {"和值16", "36", "36", "0.2"},    {"和值17", "72", "72", "0.1"},
    {"和值18", "216", "100", "0.3"},  {"豹子", "216", "100", "0.3"},    {"对子", "13.5", "20", "0.1"},
    {"二不同", "7.2", "12", "0.05"},  {"三不同", "36", "36", "0.2"},
};

// A text of the theory entry (empty when absent).
std::string entryText(const fnd::Value& entry, const char* key) {
  const fnd::Value& v = entry[key];
  return v.isString() ? v.str() : std::string();
}

// The name from its `from`th character (UTF-16 units, as the names are counted) on; none when the
// name has fewer than `need` characters.
std::optional<std::string> tailOf(const std::string& name, size_t from, size_t need) {
  // Lengths are counted in UTF-16 units because a Chinese character takes several bytes in UTF-8.
  // "和值10" has length 4, and from 2 on it gives "10"; "和值" alone is shorter than a need of 3 and
  // gives none.
  const size_t length = fnd::text::utf16Length(name);
  if (length < need) return std::nullopt;
  return fnd::text::utf16Substring(name, from, length - from);
}

fnd::Value text(const std::optional<std::string>& s) {
  return JSONFormatFunc::formatJsonStrData(s ? fnd::Value(*s) : fnd::Value());
}

// Turns an empty text into none, so that the header passes a null value to the formatter for a
// missing channel or version instead of an empty string.
std::optional<std::string> optional(const std::string& s) {
  return s.empty() ? std::nullopt : std::optional<std::string>(s);
}

fnd::Value header(const char* service, bool withSecret) {
  auto& app = YRKAppContext::sharedInstance();
  fnd::Value h = fnd::Value::dictionary({{"service", text(std::string(service))},
                                         {"channelNum", text(optional(app.channelNo()))}});
  if (withSecret) h.set("isSecret", text(std::string("0")));
  h.set("client", text(std::string("54")));
  h.set("clientVersion", text(optional(app.currentVersionNum())));
  h.set("apiVersion", text(std::string("1.0")));
  return h;
}

}  // namespace YRKLTHighProbability_detail

namespace YHP = YRKLTHighProbability_detail;

fnd::Value YRKLTHighProbabilityRules::theoryTable() {
  fnd::Value table = fnd::Value::dictionary();
  for (const auto& row : YHP::kTheory)
    table.set(row.key, fnd::Value::dictionary(
                           {{"theoryValue", row.theory}, {"recommendPeriod", row.period}, {"recommendProfit", row.profit}}));
  return table;
}

std::string YRKLTHighProbabilityRules::getTypeFromName(int64_t code) {
  switch (code) {
    case 1: return "和值";
    case 2: return "豹子";
    case 3: return "对子";
    case 4: return "顺子";
    case 5: return "二不同";
    case 6: return "三不同";
    default: return {};
  }
}

// Each sum has its own theory entry, so code 1 uses the item's name, such as "和值10"; other kinds
// share one entry per label. An unknown code gives an empty key.
std::string YRKLTHighProbabilityRules::theoryKey(const YRKLTHighProbabilityListItem& item) {
  switch (item.code) {
    case 1: return item.name;
    case 4: return "三不同";
    default: return getTypeFromName(item.code);
  }
}

YRKLTHighProbabilityRowDisplay YRKLTHighProbabilityRules::rowDisplay(const YRKLTHighProbabilityListItem& item,
                                                                     const fnd::Value& theory) {
  YRKLTHighProbabilityRowDisplay d;
  d.kindLabel = getTypeFromName(item.code);
  const size_t labelLength = fnd::text::utf16Length(d.kindLabel);
  const size_t nameLength = fnd::text::utf16Length(item.name);
  // The label is removed by length, without comparing it to the name: "和值10" leaves "10". An
  // unknown code has an empty label, so the whole name stays; a name shorter than its label leaves
  // nothing.
  d.valueText = labelLength <= nameLength ? fnd::text::utf16Substring(item.name, labelLength, nameLength - labelLength)
                                          : std::string();
  d.currentMiss = item.currentMiss;
  d.avgMiss = item.avgMiss;
  d.maxMiss = item.maxMiss;
  d.projectBetTypeName = theoryKey(item);
  const fnd::Value entry = theory[d.projectBetTypeName];
  const std::string theoryValue = YHP::entryText(entry, "theoryValue");
  // Overdue starts at three times the theory value: with "8" for "和值10", a current miss of 24
  // qualifies. Without the empty test, a missing entry would count as 0 and mark rows that have no
  // theory value.
  d.overdue = !theoryValue.empty() && fnd::text::doubleValue(item.currentMiss) >= 3 * fnd::text::doubleValue(theoryValue);
  d.recommend = YHP::entryText(entry, "recommendPeriod");
  d.issueTotal = fnd::text::intValue(d.recommend);
  d.lowGainRate = static_cast<float>(fnd::text::doubleValue(YHP::entryText(entry, "recommendProfit")));
  // The percentage itself, in yuan, taken in single precision.
  const float percent = d.lowGainRate * 100.0f;
  // The cast drops any fraction, so the float product matters: 0.03f * 100.0f rounds to exactly 3,
  // while the same float multiplied in double gives 2.9999999 and would be cut to 2.
  d.lowGainMoney = static_cast<int32_t>(percent);
  return d;
}

int32_t YRKLTHighProbabilityRules::convertGameSubType(int32_t play, const std::string& betNumber) {
  switch (play) {
    // The two extreme sums share code 93 with play 3. The comparison is on text, so "03" would get
    // 91. No other play looks at the number.
    case 0: return betNumber == "3" || betNumber == "18" ? 93 : 91;
    case 1: return 97;
    case 2: return 96;
    case 3: return 93;
    case 4: return 92;
    case 5: return 94;
    case 6: return 94;
    case 7: return 95;
    case 8: return 98;
    default: return 0;
  }
}

int32_t YRKLTHighProbabilityRules::getAmount(const std::string& betNumber, int32_t play) {
  static constexpr int32_t kSums[] = {238, 78, 38, 23, 14, 10, 8, 7, 7, 8, 10, 14, 23, 38, 78, 238};
  switch (play) {
    case 0: {
      const int32_t s = fnd::text::intValue(betNumber);
      // The table starts at sum 3, so sum 10 reads index 7 and gives 7. The range test guards the
      // index; a sum outside 3 to 18 gives -2, like an unknown play.
      return s >= 3 && s <= 18 ? kSums[s - 3] : -2;
    }
    case 1: return 78;
    case 2: return 13;
    case 3: return 238;
    case 4: return 38;
    case 5: return 38;
    case 6: return 38;
    case 7: return 8;
    case 8: return 6;
    default: return -2;
  }
}

std::optional<YRKLTHighProbabilityBet> YRKLTHighProbabilityRules::betQuick3FromHighProbability(
    const YRKLTHighProbabilityListItem& item, int32_t play) {
  std::optional<std::string> number;
  // The play fixes how long the label in the name is: two characters for 0, 2, 3 and 6, three for
  // 5 and 8. At least one character must follow it. Plays 1, 4 and 7 set no number and so yield no
  // bet.
  switch (play) {
    case 0:
    case 3:
    case 6: number = YHP::tailOf(item.name, 2, 3); break;
    case 2:
      number = YHP::tailOf(item.name, 2, 3);
      // The star becomes part of the number before the note is filled, so the note and the bet
      // text both carry it: "11" becomes "11*".
      if (number) *number += "*";
      break;
    case 5:
    case 8: number = YHP::tailOf(item.name, 3, 4); break;
    default: break;
  }
  if (!number) return std::nullopt;
  // The note must be filled completely before the bet text is built, because both the
  // first-numbers parameter and the total money are taken from it. SelfMultiple is half that
  // total, so a total of 2 gives 1.
  auto note = std::make_shared<YRKLTQuick3Note>();
  note->quick3GameDetailType = play;
  note->betNumber = *number;
  note->amount = getAmount(*number, play);
  note->showAmount = true;
  note->jetonArray[0] = 1;
  const std::string first = YRKLTBetQuick3SepcialUtil::getQuick3FirstNumbersBetParameter(note.get()).value_or("");
  const std::string entry = YRKLTBallGames::BetObjectWriter()
                                .text("__type", "NmgksFushi", ": ")
                                .raw("SscGameType", std::to_string(convertGameSubType(play, *number)))
                                .raw("BetCount", "1")
                                .text("FirstNums", first)
                                .raw("SelfMultiple", std::to_string(note->getTotalMoney() / 2))
                                .done();
  // The brackets make the single object a list. The note goes back with the text so the caller
  // holds the same record the text was built from.
  return YRKLTHighProbabilityBet{"[" + entry + "]", note};
}

YRKLTHighProbabilityRules::Request YRKLTHighProbabilityRules::doReq205() {
  return {YHP::header("206", true), fnd::Value::dictionary({{"type", int64_t{205100}}})};
}

YRKLTHighProbabilityRules::Request YRKLTHighProbabilityRules::request205148() {
  return {YHP::header("206", true), fnd::Value::dictionary({{"type", int64_t{205148}}})};
}

YRKLTHighProbabilityRules::Request YRKLTHighProbabilityRules::doRequest207SubType111WithFollowed(bool followingNow) {
  // The argument is the present state and the value sent is the wanted one, its opposite: someone
  // following now sends "0".
  return {YRKLTAccountRequests::noticeSettingsHeader(),
          YRKLTAccountRequests::noticeSettingsChangeData(
              fnd::Value::dictionary({{"remind_top_205", YHP::text(std::string(followingNow ? "0" : "1"))}}))};
}

YRKLTHighProbabilityRules::Request YRKLTHighProbabilityRules::doRequest207SubType139() {
  return {YRKLTAccountRequests::noticeSettingsHeader(), YRKLTAccountRequests::noticeSettingsReadData()};
}

std::shared_ptr<YRKLTRequestOrderData> YRKLTHighProbabilityRules::getRequestOrderStr(
    const std::string& buyToken, int32_t service, const std::string& description, const YRKLTInterface204SubType1100* home) {
  (void)service;  // the order is always Quick3's, under the high-frequency service
  // One note, one multiple, one issue, stopping after a win: the chase page sets the issues.
  YRKLTDigitalOrderMath math;
  math.notes = 1;
  YRKLTOrderFill fill;
  fill.lotterTypeId = 205;
  fill.buyToken = buyToken;
  // Without a home reply or its model, the game id and name keep the defaults of the fill record
  // and the order is still built.
  if (home && home->model) {
    fill.gameId = home->model->gameId;
    fill.gameName = home->model->gameName;
  }
  fill.afterWinStop = true;
  fill.betDescription = description;
  return makeDigitalOrder(math, fill);
}

}  // namespace yrk
