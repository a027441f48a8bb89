#pragma once
// YRKLTJJYHCell: one optimised bet of a stored plan (the plan page's "优化详情"), laid out as the
// optimisation page's line row: the detail (the line's "GgType", then its options "[<match no.>,
// <option label>]" two to a line joined by "×", an "other" score on a line of its own), the number
// of bets ("BeiShu") and the theoretical bonus, centred: the product of every odds of every bet's
// SP list × "BeiShu" × 2 ("%.2f"). The row is 40 high and 15 more for each line break between
// option texts; a line view (224, 187, 137) along its bottom. update does nothing when given the
// line it shows.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"

namespace yrk {

struct YRKLTJJYHBet;
struct YRKLTJJYHData;

class YRKLTJJYHCell : public ui::TableViewCell {
  FND_CLASS(YRKLTJJYHCell)

 public:
  YRKLTJJYHCell(ui::TableViewCellStyle style, const std::string& reuseIdentifier);

  // The option texts of a line's bets ("[周四001,3]", the mixed play's codes by their own play).
  static std::vector<std::string> initMatchesWithOptimizationMatchItems(const std::vector<std::shared_ptr<YRKLTJJYHBet>>& bets,
                                                                        int64_t gameTypeId);
  static double heightForOptimizeDetailCell(const std::vector<std::string>& matches);
  static double bonusOf(const YRKLTJJYHData& line);

  void update(const std::shared_ptr<YRKLTJJYHData>& line, int64_t gameTypeId);
  const std::vector<std::string>& curMatches() const { return curMatches_; }
  const std::shared_ptr<ui::Label>& detailLabel() const { return detailLabel_; }
  const std::shared_ptr<ui::Label>& unitsLabel() const { return unitsLabel_; }
  const std::shared_ptr<ui::Label>& bonusLabel() const { return bonusLabel_; }

 private:
  std::shared_ptr<YRKLTJJYHData> line_;
  std::vector<std::string> curMatches_;
  std::shared_ptr<ui::Label> detailLabel_, unitsLabel_, bonusLabel_;
  std::shared_ptr<ui::ImageView> bottom_;
};

}  // namespace yrk
