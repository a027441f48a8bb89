#pragma once
// WTAssetsTableDataSource: what a two-column assets summary (the collection-plan and OTC panels,
// the connect capital summary) asks of its page: the text of one field, by the field tag the
// summary's item shows. A source that does not answer leaves every value as it was.

#include <optional>
#include <string>

#include "UIKit/View.h"

namespace yrk {

class WTAssetsTableDataSource {
 public:
  virtual ~WTAssetsTableDataSource() = default;
  // Whether assetsTable:valueOfIdentifier: is answered.
  virtual bool answersValueOfIdentifier() const { return true; }
  virtual std::optional<std::string> assetsTableValueOfIdentifier(ui::View& table, const std::string& identifier) {
    return std::nullopt;
  }
};

}  // namespace yrk
