#pragma once
// YRKLTSportsLotteryOptimizeDetailCell: one optimised bet line on the optimisation page (and the
// star-plan betting page): the detail (the pass, then the option texts two to a line joined by
// "×"; an "other" score "胜其它"/"平其它"/"负其它" stands on a line of its own), the number of bets
// and the theoretical bonus ("%.2f", 12 points past 100000000). The row is 40 high and 15 more for
// each line break between option texts. setEntity lays the row out only when the line changes.
#include <memory>
#include <string>
#include <vector>

#include "UIKit/Label.h"
#include "UIKit/Layer.h"
#include "UIKit/TableView.h"
#include "UIKit/TableViewCell.h"
#include "YRKLTSportsLotteryOptimizeEntity.h"

namespace yrk {

class YRKLTSportsLotteryOptimizeDetailCell : public ui::TableViewCell {
  FND_CLASS(YRKLTSportsLotteryOptimizeDetailCell)

 public:
  YRKLTSportsLotteryOptimizeDetailCell(ui::TableViewCellStyle style, const std::string& reuseIdentifier);

  static double heightForOptimizeDetailCell(const YRKLTSportsLotteryOptimizeEntity& entity);
  // The detail text of a line, and the line breaks it puts between option texts.
  static std::string calculateStr(const YRKLTSportsLotteryOptimizeEntity& entity);
  static int64_t getAdditionLineNumber(const YRKLTSportsLotteryOptimizeEntity& entity);

  // The list's rows as both pages show them: the title row ("单注", "注数", "理论奖金" over a
  // table `width` wide, labels `labelHeight` high) and a line's row on `ground`, reused from
  // `table` when it has one.
  static ui::TableViewCellPtr titleRow(ui::TableView& table, double width, double labelHeight);
  static std::shared_ptr<YRKLTSportsLotteryOptimizeDetailCell> lineRow(ui::TableView& table, gfx::Color ground,
                                                                      const YRKLTOptimizeEntityPtr& entity);

  void setEntity(const YRKLTOptimizeEntityPtr& entity);
  const YRKLTOptimizeEntityPtr& entity() const { return entity_; }

  const std::shared_ptr<ui::Label>& detailLabel() const { return detailLabel_; }
  const std::shared_ptr<ui::Label>& unitsLabel() const { return unitsLabel_; }
  const std::shared_ptr<ui::Label>& bonusLabel() const { return bonusLabel_; }

 private:
  YRKLTOptimizeEntityPtr entity_;
  std::shared_ptr<ui::Label> detailLabel_, unitsLabel_, bonusLabel_;
  std::shared_ptr<ui::Layer> line_;
};

}  // namespace yrk
