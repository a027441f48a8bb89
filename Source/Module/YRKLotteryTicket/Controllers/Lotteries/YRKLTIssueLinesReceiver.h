#pragma once
// YRKLTIssueLinesReceiver: what a number game's confirmation page (made by its class name from
// the class registry) takes from a page that drew ready lines for it, such as the lucky numbers:
// the lines (one note each unless a line says more) and the issue they are bet on. The lines replace what was saved for
// the game; the page is filled and ready to be pushed once the call returns.

#include <string>
#include <vector>

#include "YRKLTLuckyNumbers.h"

namespace yrk {

class YRKLTIssueLinesReceiver {
 public:
  virtual ~YRKLTIssueLinesReceiver() = default;
  virtual void creatIssueResultArrayWith(int game, int service, const std::vector<YRKLTLuckyNumbers::Line>& lines,
                                         const std::string& gameId, const std::string& gameName) = 0;
  // Asks the server for the issue on sale (a page given lines without one).
  virtual void requestIssueInformation() {}
};

}  // namespace yrk
