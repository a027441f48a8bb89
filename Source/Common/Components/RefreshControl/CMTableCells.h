#pragma once
// Small table pieces shared by list pages:
//
// HorizontalTableView: a table turned on its side, its rows running left to right: the layer's
// anchor is its top-left corner and the view is turned a quarter counter-clockwise about it, with
// no vertical indicator; the frame asked for is the frame it covers. HorizontalTableViewCell turns
// its content back (a quarter clockwise) so that what it shows stands upright, and shows a dark
// grey (54, 54, 54) selected background.
//
// CustomVirudTableCell: a cell that keeps the inset look of grouped tables: clear, a selected
// background in theme colour 17, and `sideInset` 10 points at the left and right. Laid out in a
// table W wide, a frame wider than W - 2 * sideInset is moved to x = sideInset and made exactly
// that wide; without a superview the inset is taken off the width asked for; narrower frames are
// kept.
//
// hasDetailLabelCell / hasDetailLabelVirudCell: a subject line, a symbol, a detail line and a
// small lending mark ("R", centred), each a clear label the caller places. They differ in:
//                        hasDetailLabelCell                  hasDetailLabelVirudCell
//   base                 plain cell                          CustomVirudTableCell (side insets)
//   selected background  theme colour 353, follows theme     (54, 54, 54)
//   fonts                subject bold 20, symbol bold 19,    subject bold 19, symbol bold 19,
//                        detail 14, lending 9                detail 14, lending 12
//   setLendingTextColor  text colour                         text colour and a 1-point border
//   setLendingBGColor    the lending label's layer colour    -
//   theme change         subject text in theme colour 12     -
// The cell style asked for is not used: both are always of the default style.

#include <memory>
#include <string>

#include "Graphics/AttributedString.h"
#include "Graphics/Font.h"
#include "UIKit/Label.h"
#include "UIKit/TableView.h"
#include "UIKit/TableViewCell.h"

namespace yrk {

class HorizontalTableView : public ui::TableView {
  FND_CLASS(HorizontalTableView)

 public:
  static std::shared_ptr<HorizontalTableView> initWithFrame(const gfx::Rect& frame);
  explicit HorizontalTableView(const gfx::Rect& frame = {});
};

class HorizontalTableViewCell : public ui::TableViewCell {
  FND_CLASS(HorizontalTableViewCell)

 public:
  static constexpr gfx::Color kSelectedColor = gfx::Color::fromRGB(54, 54, 54);
  explicit HorizontalTableViewCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
                                   std::string reuseIdentifier = {});
};

class CustomVirudTableCell : public ui::TableViewCell {
  FND_CLASS(CustomVirudTableCell)

 public:
  static constexpr double kSideInset = 10;
  explicit CustomVirudTableCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
                                std::string reuseIdentifier = {});
  void setFrame(const gfx::Rect& frame) override;
  double sideInset() const { return sideInset_; }
  void setSideInset(double inset) { sideInset_ = inset; }

 private:
  double sideInset_ = kSideInset;
};

// The four labels and their setters, shared by the two labelled cells.
class DetailLabels {
 public:
  const std::shared_ptr<ui::Label>& mLabelText() const { return subject_; }
  const std::shared_ptr<ui::Label>& mInfoMineSymbol() const { return symbol_; }
  const std::shared_ptr<ui::Label>& mDetailText() const { return detail_; }
  const std::shared_ptr<ui::Label>& mLendingText() const { return lending_; }

  void setSubjectLabelFrame(const gfx::Rect& f) { subject_->setFrame(f); }
  void setDetailLabelFrame(const gfx::Rect& f) { detail_->setFrame(f); }
  void setLendingLabelFrame(const gfx::Rect& f) { lending_->setFrame(f); }
  void setSubjectText(std::string t) { subject_->setText(std::move(t)); }
  void setDetailText(std::string t) { detail_->setText(std::move(t)); }
  void setLendingText(std::string t) { lending_->setText(std::move(t)); }
  void setSubjectInfoFont(const gfx::Font& f) { subject_->setFont(f); }
  void setDetailInfoFont(const gfx::Font& f) { detail_->setFont(f); }
  void setLendingInfoFont(const gfx::Font& f) { lending_->setFont(f); }
  void setSubjectTextColor(gfx::Color c) { subject_->setTextColor(c); }
  void setDetailTextColor(gfx::Color c) { detail_->setTextColor(c); }
  virtual void setLendingTextColor(gfx::Color c) { lending_->setTextColor(c); }
  void setSubjectTextAlignment(gfx::TextAlignment a) { subject_->setTextAlignment(a); }
  void setDetailTextAlignment(gfx::TextAlignment a) { detail_->setTextAlignment(a); }
  void setLendingTextAlignment(gfx::TextAlignment a) { lending_->setTextAlignment(a); }
  void setSubjectNumberLines(int64_t n) { subject_->setNumberOfLines(n); }
  void setSubjectLineBreaMode(gfx::LineBreakMode m) { subject_->setLineBreakMode(m); }
  void setSubjectAutoResizeMask(ui::AutoresizingMask m) { subject_->setAutoresizingMask(m); }

 protected:
  virtual ~DetailLabels() = default;
  // Makes the four labels in the content view in the order subject, symbol, detail, lending.
  void makeLabels(ui::TableViewCell& cell, double subjectSize, double lendingSize);

  std::shared_ptr<ui::Label> subject_, symbol_, detail_, lending_;
};

class hasDetailLabelCell : public ui::TableViewCell, public DetailLabels {
  FND_CLASS(hasDetailLabelCell)

 public:
  explicit hasDetailLabelCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
                              std::string reuseIdentifier = {});
  ~hasDetailLabelCell() override;
  // The given view becomes the cell's background view.
  void setCellImage(const ui::ViewPtr& view) { setBackgroundView(view); }
  void setLendingBGColor(gfx::Color c);
  // The theme changed: the subject text takes theme colour 12.
  void themeDidChange();

 private:
  std::shared_ptr<fnd::Object> themeObserver_;
};

class hasDetailLabelVirudCell : public CustomVirudTableCell, public DetailLabels {
  FND_CLASS(hasDetailLabelVirudCell)

 public:
  explicit hasDetailLabelVirudCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
                                   std::string reuseIdentifier = {});
  void setCellImage(const ui::ViewPtr& view) { setBackgroundView(view); }
  // Text colour, and a 1-point border of the same colour round the mark.
  void setLendingTextColor(gfx::Color c) override;
};

}  // namespace yrk
