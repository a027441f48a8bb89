/*
 * Turns chosen lottery numbers back into confirmation lines and builds the page that shows them.
 * linesOf formats each number item by its game's rules, taking the type code from buyTypeOf and
 * passing each text through addIssueResultToArray, which drops empty ones.
 * createIssueViewController takes such lines with a service type of the kind serviceOf gives,
 * creates the page by the class name from confirmationPage, and hands the lines over before the
 * delayed issue request.
 */
#include "YRKLTReSelectTheProject.h"

#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "YRKLTIssueLinesReceiver.h"
#include "YRKLTPlanReplies.h"

namespace yrk {

namespace YRKLTReSelectTheProject_detail {

// confirmationText applies this twice, commas first: "01,02|03" becomes "01 02|03" and then "01
// 02,03". In the other order the new commas would turn into spaces as well.
std::string replaced(std::string text, char from, const std::string& to) {
  std::string out;
  for (char c : text) out += c == from ? to : std::string(1, c);
  return out;
}

// "," to " ", then "|" to ",".
std::string confirmationText(const std::string& text) { return replaced(replaced(text, ',', " "), '|', ","); }

// Splits by UTF-16 unit and not by byte, so a character of several UTF-8 bytes that fits one unit
// stays whole.
std::vector<std::string> charactersOf(const std::string& text) {
  std::vector<std::string> out;
  const std::u16string u = fnd::text::toUtf16(text);
  for (size_t i = 0; i < u.size(); ++i) out.push_back(fnd::text::fromUtf16(u.substr(i, 1)));
  return out;
}

// "123" becomes "1 | 2 | 3"; an empty text stays empty and is dropped when added.
std::string digitsJoined(const std::string& digits) {
  std::string out;
  for (const auto& c : charactersOf(digits)) out += (out.empty() ? "" : " | ") + c;
  return out;
}

}  // namespace YRKLTReSelectTheProject_detail

namespace RSP = YRKLTReSelectTheProject_detail;

namespace YRKLTReSelectTheProject {

// The names must match those in the class registry, since the page is created from the text alone.
const char* confirmationPage(int64_t game) {
  switch (game) {
    case 2: return "YRKLTDoubleColorBallIssueVC";
    case 3: return "YRKLTSevenHappyBetIssueVC";
    case 4: return "YRKLTBigHappyBetlIssueVC";
    case 1: return "YRKLTWelFare3DIssueViewController";
    case 5: return "YRKLTRankThreeIssueViewController";
    case 6: return "YRKLTRankFiveIssueViewController";
    case 7: return "YRKLTSevenStarIssueViewController";
    default: return "";
  }
}

int serviceOf(int64_t game) {
  if (game >= 2 && game <= 4) return 205;
  if (game == 1 || (game >= 5 && game <= 7)) return 204;
  return 0;
}

// Games 2 to 4 have a base code that b = 1 and 2 share, and b = 3 takes the next one: game 3 gives
// 20, 20 and 21. Games 1 and 5 to 7 ignore b and give 1; any other pairing gives 0.
int buyTypeOf(int64_t game, int64_t b) {
  const int single = game == 2 ? 16 : game == 3 ? 20 : game == 4 ? 18 : 0;
  if (single != 0) return b == 1 || b == 2 ? single : b == 3 ? single + 1 : 0;
  return game == 1 || (game >= 5 && game <= 7) ? 1 : 0;
}

void addIssueResultToArray(std::vector<YRKLTLuckyNumbers::Line>& array, const std::string& text, uint64_t selectNum,
                           int buyType) {
  if (text.empty()) return;
  array.push_back({text, buyType, selectNum});
}

// Keeps the items' order, skips null ones and gives no lines for a game outside 1 to 7. One item
// may become several lines.
std::vector<YRKLTLuckyNumbers::Line> linesOf(int64_t game, const std::vector<std::shared_ptr<YRKLTNumberItem>>& numbers) {
  std::vector<YRKLTLuckyNumbers::Line> out;
  for (const auto& line : numbers) {
    if (!line) continue;
    const int buyType = buyTypeOf(game, line->betTypeId);
    const auto strings = line->numberStrings();
    if (game >= 2 && game <= 4) {
      if (line->betTypeId == 1) {
        // Each string becomes a line of its own, carrying the item's full quantity.
        for (const auto& s : strings) addIssueResultToArray(out, RSP::confirmationText(s), line->quntity, buyType);
        continue;
      }
      std::string text;
      const bool banker = !line->prevDan.empty() || !line->backDan.empty();
      // Empty parts keep their separators so that each part holds its place: in game 4, "01",
      // "02,03", nothing and "05,06" join to "01|02,03||05,06" and end as "01,02 03,,05 06".
      if (banker)
        text = game == 2 ? line->prevDan + "|" + line->prevTuo + "|" + line->backTuo
                         : line->prevDan + "|" + line->prevTuo + "|" + line->backDan + "|" + line->backTuo;
      else
        text = game == 3 ? line->prevTuo : line->prevTuo + "|" + line->backTuo;
      // Separators alone mean that all joined parts were empty; clearing the text lets the next
      // call drop the line.
      if (text == "|" || text == "||" || text == "|||") text.clear();
      addIssueResultToArray(out, RSP::confirmationText(text), line->quntity, buyType);
    } else if (game == 1 || game == 5) {
      // Also keeps the division below from dividing by zero.
      if (strings.empty()) continue;
      // Here the quantity covers all strings together, so it is shared out: 6 over three strings
      // gives 2 a line.
      const uint64_t notes = line->quntity / strings.size();
      for (const auto& s : strings) addIssueResultToArray(out, RSP::digitsJoined(s), notes, buyType);
    } else if (game == 6 || game == 7) {
      if (line->betTypeId == 1) {
        for (const auto& s : strings) addIssueResultToArray(out, RSP::digitsJoined(s), line->quntity, buyType);
        continue;
      }
      std::string text;
      // Stays true only until the first character of the whole line, not of each string: "12" and
      // "3" give "1 2 | 3".
      bool veryFirst = true;
      for (size_t i = 0; i < strings.size(); ++i) {
        if (i > 0) text += " |";
        for (const auto& c : RSP::charactersOf(strings[i])) {
          text += (veryFirst ? "" : " ") + c;
          veryFirst = false;
        }
      }
      addIssueResultToArray(out, text, line->quntity, buyType);
    }
  }
  return out;
}

ui::ViewControllerPtr createIssueViewController(const std::vector<YRKLTLuckyNumbers::Line>& resultArray, int serviceType,
                                                int64_t gameId, const std::string& gameName) {
  if (resultArray.empty()) return nullptr;
  auto page = fnd::ClassRegistry::shared().createAs<ui::ViewController>(confirmationPage(gameId));
  auto receiver = std::dynamic_pointer_cast<YRKLTIssueLinesReceiver>(page);
  // Also covers a page that could not be created, as casting a null pointer gives null.
  if (!receiver) return nullptr;
  // The confirmation drops what was saved for the game and takes these lines in their place.
  receiver->creatIssueResultArrayWith(static_cast<int>(gameId), serviceType, resultArray, "", gameName);
  // The waiting block holds the page weakly, so it does not keep a dismissed page alive; if the
  // page is gone after 0.2 seconds, the request is skipped.
  std::weak_ptr<ui::ViewController> weak = page;
  fnd::DispatchQueue::mainQueue().after(0.2, [weak] {
    if (auto receiver = std::dynamic_pointer_cast<YRKLTIssueLinesReceiver>(weak.lock())) receiver->requestIssueInformation();
  });
  return page;
}

}  // namespace YRKLTReSelectTheProject
}  // namespace yrk
