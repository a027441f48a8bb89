#pragma once
// ui::TableViewCell: one row of a table view. Subviews of a cell go into contentView. A table
// keeps cells that scrolled out of sight in a pool per reuse identifier and hands them out again
// from dequeueReusableCellWithIdentifier, after prepareForReuse.
//
// The styles place their parts inside contentView: the image view (only when it has an image) at
// the left, then textLabel; detailTextLabel (made by the Value1, Value2 and Subtitle styles, null
// for Default) sits at the right (Value1), after a fixed-width text label (Value2) or below the
// text label (Subtitle).

#include <string>

#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/View.h"

namespace ui {

enum class TableViewCellStyle : int64_t { Default = 0, Value1, Value2, Subtitle };
enum class TableViewCellAccessoryType : int64_t { None = 0, DisclosureIndicator, DetailDisclosureButton, Checkmark, DetailButton };
enum class TableViewCellSelectionStyle : int64_t { None = 0, Blue, Gray, Default };
enum class TableViewCellEditingStyle : int64_t { None = 0, Delete, Insert };

class TableViewCell : public View {
  FND_CLASS(TableViewCell)

 public:
  explicit TableViewCell(TableViewCellStyle style = TableViewCellStyle::Default, std::string reuseIdentifier = {});

  const std::string& reuseIdentifier() const { return reuseIdentifier_; }
  TableViewCellStyle style() const { return style_; }
  const ViewPtr& contentView() const { return contentView_; }
  const std::shared_ptr<Label>& textLabel() const { return textLabel_; }
  const std::shared_ptr<Label>& detailTextLabel() const { return detailTextLabel_; }
  const std::shared_ptr<ImageView>& imageView() const { return imageView_; }

  TableViewCellAccessoryType accessoryType() const { return accessoryType_; }
  void setAccessoryType(TableViewCellAccessoryType t) { accessoryType_ = t; }
  TableViewCellSelectionStyle selectionStyle() const { return selectionStyle_; }
  void setSelectionStyle(TableViewCellSelectionStyle s) { selectionStyle_ = s; }
  ViewPtr selectedBackgroundView() const { return selectedBackgroundView_; }
  void setSelectedBackgroundView(ViewPtr v);
  ViewPtr backgroundView() const { return backgroundView_; }
  void setBackgroundView(ViewPtr v);

  bool isSelected() const { return selected_; }
  void setSelected(bool selected) { setSelected(selected, false); }
  // Shows the selected background (unless the selection style is None).
  virtual void setSelected(bool selected, bool animated);
  bool isHighlighted() const { return highlighted_; }
  void setHighlighted(bool highlighted) { setHighlighted(highlighted, false); }
  virtual void setHighlighted(bool highlighted, bool animated);
  bool isEditing() const { return editing_; }
  virtual void setEditing(bool editing, bool animated);
  bool showsReorderControl() const { return showsReorderControl_; }
  void setShowsReorderControl(bool on) { showsReorderControl_ = on; }

  // Called before the table hands this cell out again: clears selection and highlight.
  virtual void prepareForReuse();

  void layoutSubviews() override;

 private:
  void updateSelectedBackground();

  TableViewCellStyle style_;
  std::string reuseIdentifier_;
  ViewPtr contentView_;
  std::shared_ptr<Label> textLabel_;
  std::shared_ptr<Label> detailTextLabel_;
  std::shared_ptr<ImageView> imageView_;
  ViewPtr backgroundView_;
  ViewPtr selectedBackgroundView_;
  TableViewCellAccessoryType accessoryType_ = TableViewCellAccessoryType::None;
  TableViewCellSelectionStyle selectionStyle_ = TableViewCellSelectionStyle::Default;
  bool selected_ = false;
  bool highlighted_ = false;
  bool editing_ = false;
  bool showsReorderControl_ = false;
};

using TableViewCellPtr = std::shared_ptr<TableViewCell>;

}  // namespace ui
