#pragma once
// CMHomeNewsCell: one market-view news entry in a dark list: the white title on top, the reply
// count ("回复：N") at the lower left and the view count ("浏览：N") at the lower right, both grey.
// A missing count shows its prefix alone. Main thread only.

#include <memory>
#include <string>

#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"

namespace yrk {

class YDGCDetailNewsData;

class CMHomeNewsCell : public ui::TableViewCell {
  FND_CLASS(CMHomeNewsCell)

 public:
  explicit CMHomeNewsCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
                          std::string reuseIdentifier = {});
  void setData(const std::shared_ptr<YDGCDetailNewsData>& item);

  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<ui::Label>& replayLabel() const { return replayLabel_; }
  const std::shared_ptr<ui::Label>& browserLabel() const { return browserLabel_; }

 private:
  std::shared_ptr<ui::Label> titleLabel_, replayLabel_, browserLabel_;
};

}  // namespace yrk
