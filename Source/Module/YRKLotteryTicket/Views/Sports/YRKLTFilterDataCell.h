#pragma once
// YRKLTFilterDataCell: one filter condition of a sports plan on the plan page's "过滤详情": the
// row number (red, in a 30-point column edged by lines), the condition's name, and one 30-point
// line per sub-condition: its name, its description ("子条件数%d" when it has none but has
// sub-conditions of its own) and "是"/"否" for faults allowed; 30 × (sub-conditions + 1) high.
// updateData does nothing when given the condition it shows.
//
// Mended: a cell given another condition kept the lines of the one before under the new ones;
// its lines are now replaced.

#include <cstdint>
#include <memory>
#include <vector>

#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"

namespace yrk {

struct YRKLTFilteringCondition;

class YRKLTFilterDataCell : public ui::TableViewCell {
  FND_CLASS(YRKLTFilterDataCell)

 public:
  YRKLTFilterDataCell(ui::TableViewCellStyle style, const std::string& reuseIdentifier);

  static double getHeightWithData(const std::shared_ptr<YRKLTFilteringCondition>& condition);
  void updateData(const std::shared_ptr<YRKLTFilteringCondition>& condition, int32_t index);

  const std::shared_ptr<ui::Label>& numberLabel() const { return numberLabel_; }
  const std::shared_ptr<ui::Label>& conditonTitleLabel() const { return conditonTitleLabel_; }
  // The sub-conditions' line views, in order, and their texts (name, description, faults).
  const std::vector<std::shared_ptr<ui::View>>& itemViews() const { return items_; }
  static std::vector<std::string> itemTexts(const YRKLTFilteringCondition& sub);

 private:
  void drawFilterDataItem(const YRKLTFilteringCondition& sub, const std::shared_ptr<ui::View>& view, int32_t index);
  void edgeNumberLabel();
  std::shared_ptr<YRKLTFilteringCondition> curData_;
  std::shared_ptr<ui::Label> numberLabel_, conditonTitleLabel_;
  std::vector<std::shared_ptr<ui::View>> items_;
};

}  // namespace yrk
