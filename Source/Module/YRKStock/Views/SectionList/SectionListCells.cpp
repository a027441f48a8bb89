/*
 * Builds the rows of the sectioned overviews. The two cell classes create their labels once, in
 * the constructor, with no place or text; whoever shows a row then sets frames, texts and colours
 * through the setters, so a reused cell keeps its old values until they are set again. The board
 * line works the other way: its constructor makes all boards from the list it is given and has no
 * way to refill them, so new data needs a new line. The helpers at the top give both cells the
 * same labels, width and selection colour.
 */
#include "SectionListCells.h"

#include "CMMatrixCellView.h"
#include "MarketDataUtiles.h"
#include "UIKit/Screen.h"

namespace yrk {

namespace SectionListCells_detail {

std::shared_ptr<ui::Label> addLabel(ui::View& content, double fontSize, gfx::TextAlignment alignment,
                                    double smallestSize = 0) {
  // A smallest size of 0 leaves shrinking alone. Otherwise long text may shrink to that size,
  // which the label takes as a ratio: 13 of 18 points gives a scale of about 0.72.
  auto label = ui::makeLabel({}, gfx::Font::systemFont(fontSize), gfx::Color::black(), {}, alignment);
  if (smallestSize > 0) {
    label->setAdjustsFontSizeToFitWidth(true);
    label->setMinimumScaleFactor(smallestSize / fontSize);
  }
  content.addSubview(label);
  return label;
}

void prepareCell(ui::TableViewCell& cell) {
  cell.setBackgroundColor(gfx::Color::clear());
  auto frame = cell.frame();
  cell.setFrame({frame.x(), frame.y(), ui::Screen::main().bounds().width(), frame.height()});
}

ui::ViewPtr selectedBackground() {
  auto view = std::make_shared<ui::View>(gfx::Rect{});
  view->setBackgroundColor(matrixThemeColor(CMStockListViewCell::kSelectedBackgroundColorID));
  return view;
}

}  // namespace SectionListCells_detail

namespace CellsD = SectionListCells_detail;

CMStockListViewCell::CMStockListViewCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  CellsD::prepareCell(*this);
  resetSelectedBackground();
  auto& content = *contentView();
  nameLabel_ = CellsD::addLabel(content, matrixSizeForDevice(18, 17, 16), gfx::TextAlignment::Left, 13);
  priceLabel_ = CellsD::addLabel(content, matrixSizeForDevice(22, 21, 17), gfx::TextAlignment::Right, 13.5);
  zfLabel_ = CellsD::addLabel(content, matrixSizeForDevice(20, 19, 17), gfx::TextAlignment::Right, 13.5);
  lendingLabel_ = CellsD::addLabel(content, 9, gfx::TextAlignment::Left);
  mineLabel_ = CellsD::addLabel(content, 20, gfx::TextAlignment::Left);
}

// Makes a new view at each call, so the colour is looked up again and a call after a theme change
// picks up the new one.
void CMStockListViewCell::resetSelectedBackground() { setSelectedBackgroundView(CellsD::selectedBackground()); }

// Empty text drops the border, but a later text does not bring it back: that takes a call of
// setLendingLabelClr. On a reused row, set the colour whenever the badge is to show.
void CMStockListViewCell::setLendingLabelStr(const std::string& text) {
  lendingLabel_->setText(text);
  if (!text.empty()) return;
  lendingLabel_->layer()->setBorderWidth(0);
  lendingLabel_->layer()->setBorderColor(gfx::Color::clear());
}

void CMStockListViewCell::setLendingLabelClr(gfx::Color color) {
  lendingLabel_->setTextColor(color);
  lendingLabel_->layer()->setBorderWidth(1);
  lendingLabel_->layer()->setBorderColor(color);
}

HSPlantListViewCell::HSPlantListViewCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  CellsD::prepareCell(*this);
  resetSelectedBackground();
  auto& content = *contentView();
  codeName_ = CellsD::addLabel(content, matrixSizeForDevice(18, 17, 16), gfx::TextAlignment::Left);
  codeName_->setTextColor(matrixThemeColor(YRKListItemColor::kText));
  zflabel_ = CellsD::addLabel(content, matrixSizeForDevice(22, 21, 17), gfx::TextAlignment::Right);
  zflabel_->setTextColor(gfx::Color::white());
  plateLeaderBGView_ = std::make_shared<ui::View>(gfx::Rect{});
  content.addSubview(plateLeaderBGView_);
  plantName_ = CellsD::addLabel(content, 13, gfx::TextAlignment::Center);
  plantName_->setTextColor(gfx::Color::white());
  plantZDAndZF_ = CellsD::addLabel(content, 13, gfx::TextAlignment::Center);
  plantZDAndZF_->setTextColor(gfx::Color::white());
}

void HSPlantListViewCell::resetSelectedBackground() { setSelectedBackgroundView(CellsD::selectedBackground()); }

// The colour is read before the base call and put back after it, so nothing the base does to
// backgrounds while highlighting reaches the leader box. setSelected does the same.
void HSPlantListViewCell::setHighlighted(bool highlighted, bool animated) {
  const auto keep = plateLeaderBGView_->backgroundColor();
  ui::TableViewCell::setHighlighted(highlighted, animated);
  plateLeaderBGView_->setBackgroundColor(keep);
}

void HSPlantListViewCell::setSelected(bool selected, bool animated) {
  const auto keep = plateLeaderBGView_->backgroundColor();
  ui::TableViewCell::setSelected(selected, animated);
  plateLeaderBGView_->setBackgroundColor(keep);
}

IndexBoardLineView::IndexBoardLineView(const gfx::Rect& frame,
                                       const std::vector<std::shared_ptr<YRKStockListItem>>& data,
                                       std::optional<ui::IndexPath> indexPath,
                                       std::weak_ptr<CMStockBoardDelegate> delegate)
    : ui::View({0, 0, frame.width(), frame.height()}) {
  setBackgroundColor(gfx::Color::clear());
  if (data.empty()) return;
  // Row 2 starts at item 6; with 8 items it gets boards for items 6 and 7 and leaves the third
  // column empty. A negative row counts as row 0.
  const size_t first = indexPath ? size_t(std::max<int64_t>(0, indexPath->row)) * 3 : 0;
  const double w = frame.width();
  const double h = frame.height();
  for (size_t i = first; i < data.size() && i < first + 3; ++i) {
    const size_t column = i % 3;
    // The line stands at the right edge of the first two columns, whether or not a board follows:
    // a single item still gets one line at a third of the width.
    if (column < 2) {
      auto line = std::make_shared<ui::View>(
          gfx::Rect{double(column + 1) * w / 3, double(32.4f), 0.5, double(43.2f)});
      line->setBackgroundColor(matrixThemeColor(kSeparatorColorID));
      addSubview(line);
      separators_.push_back(line);
    }
    auto board = CMStockBoard::create(gfx::Rect{double(column) * w / 3 + 8, 0, w / 3, h},
                                      MarketDataUtiles::fillStockRow(data[i], {0, 4, -100, -27}), 3);
    board->setCode(data[i] ? data[i]->code() : std::string());
    // The tag carries only the section, so section 3 gives 30000 whatever the row; the tap handler
    // divides by 10000 to get it back. A line made without an index path sets no tag.
    if (indexPath) board->setTag(indexPath->section * 10000);
    board->setDelegate(delegate);
    addSubview(board);
    boards_.push_back(board);
  }
}

}  // namespace yrk
