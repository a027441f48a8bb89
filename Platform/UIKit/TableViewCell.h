#pragma once
// ui::TableViewCell: one row of a table view. Subviews of a cell go into contentView. A table
// keeps cells that scrolled out of sight in a pool per reuse identifier and hands them out again
// from dequeueReusableCellWithIdentifier, after prepareForReuse.
//
// The styles place their parts inside contentView: the image view (only when it has an image) at
// the left, then textLabel; detailTextLabel (made by the Value1, Value2 and Subtitle styles, null
// for Default) sits at the right (Value1), after a fixed-width text label (Value2) or below the
// text label (Subtitle).
//
// Editing: while editing, a row with the Delete style shows the red delete control at its left
// (Insert: the green insert control) and, when the table lets it move, the reorder grip at its
// right; contentView makes room for them. The delete confirmation is the red "删除" button at the
// right edge (shown by the table after a touch on the delete control or a swipe to the left).
// The separator is a hairline along the bottom edge, inset by separatorInset (the cell's own,
// else the table's).

#include <optional>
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
  // The disclosure indicator draws a grey chevron at the right; every accessory but None
  // narrows contentView by kAccessoryWidth (not while editing).
  void setAccessoryType(TableViewCellAccessoryType t);
  const ViewPtr& accessoryIndicator() const { return accessoryIndicator_; }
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
  void setShowsReorderControl(bool on);
  // Set by the table from its delegate.
  TableViewCellEditingStyle editingStyle() const { return editingStyle_; }
  void setEditingStyle(TableViewCellEditingStyle style);
  bool showsDeleteConfirmation() const { return showsDeleteConfirmation_; }
  void setShowsDeleteConfirmation(bool on);
  // The delete confirmation's text ("删除" unless the table's delegate names another).
  const std::string& deleteConfirmationTitle() const { return deleteTitle_; }
  void setDeleteConfirmationTitle(std::string title);
  // Where the edit parts are, in the cell's bounds (the null rectangle when not shown).
  gfx::Rect editingControlRect() const;
  gfx::Rect reorderControlRect() const;
  gfx::Rect deleteConfirmationRect() const;

  // The cell's own separator inset; unset: the table's.
  const std::optional<gfx::EdgeInsets>& separatorInset() const { return separatorInset_; }
  void setSeparatorInset(std::optional<gfx::EdgeInsets> inset) { separatorInset_ = inset; setNeedsLayout(); }
  // The separator the table asks for (hidden when `show` is false).
  void setSeparator(bool show, gfx::Color color, gfx::EdgeInsets tableInset);
  const ViewPtr& separatorView() const { return separatorView_; }

  static constexpr double kEditingControlWidth = 38;
  static constexpr double kReorderControlWidth = 38;
  static constexpr double kDeleteButtonWidth = 74;
  static constexpr double kAccessoryWidth = 33;
  static constexpr double kAccessoryMargin = 15;
  static constexpr gfx::Size kDisclosureSize{8, 13};

  // Called before the table hands this cell out again: clears selection and highlight.
  virtual void prepareForReuse();

  void layoutSubviews() override;

 private:
  void updateSelectedBackground();
  void updateEditingViews();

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
  bool showsDeleteConfirmation_ = false;
  TableViewCellEditingStyle editingStyle_ = TableViewCellEditingStyle::Delete;
  std::optional<gfx::EdgeInsets> separatorInset_;
  gfx::EdgeInsets tableSeparatorInset_;
  ViewPtr separatorView_;
  ViewPtr editingControl_, reorderControl_;
  ViewPtr accessoryIndicator_;
  std::shared_ptr<Label> deleteButton_;
  std::string deleteTitle_ = "删除";
};

using TableViewCellPtr = std::shared_ptr<TableViewCell>;

}  // namespace ui
