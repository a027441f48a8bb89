#pragma once
// YRKLTReSelectTheProject: a number plan's lines (games 1-7) made again into the bet lines of the
// game's confirmation page ("继续投注本次号码").
//
// Buy type of a line of bet type b: double colour ball 16 (b 1, 2) or 17 (b 3), seven happy 20/21,
// big happy 18/19, other b 0; rank five, seven star, 3D and rank three 1.
// Line texts: games 2-4 bet type 1 the number string; other bet types "banker|drag|back drag"
// (game 2), "banker|drag|back banker|back drag" (3, 4) when a banker is set, else the drag (3) or
// "drag|back drag" (2, 4); then "," becomes " " and "|" becomes ",". 3D and rank three: each
// number string a line of its own, its digits joined by " | ", notes = quntity / strings. Rank
// five and seven star: bet type 1 the digits joined by " | "; other bet types each string a
// position ("1 2 | 3 | 4 5"). A line whose text comes out empty adds nothing.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/ViewController.h"
#include "YRKLTLuckyNumbers.h"

namespace yrk {

struct YRKLTNumberItem;

namespace YRKLTReSelectTheProject {

// The confirmation page and its service for a game ("" and 0 outside 1-7).
const char* confirmationPage(int64_t game);
int serviceOf(int64_t game);
int buyTypeOf(int64_t game, int64_t betTypeId);
// Appends a line of the text, notes and buy type (nothing for an empty text).
void addIssueResultToArray(std::vector<YRKLTLuckyNumbers::Line>& array, const std::string& text, uint64_t selectNum,
                           int buyType);
std::vector<YRKLTLuckyNumbers::Line> linesOf(int64_t game, const std::vector<std::shared_ptr<YRKLTNumberItem>>& numbers);
// The game's confirmation page made by name and given the lines (null when it is not there or
// there are no lines); it asks for its issue 0.2 s later.
ui::ViewControllerPtr createIssueViewController(const std::vector<YRKLTLuckyNumbers::Line>& resultArray, int serviceType,
                                                int64_t gameId, const std::string& gameName);

}  // namespace YRKLTReSelectTheProject
}  // namespace yrk
