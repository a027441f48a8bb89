#pragma once
// CMIndexExtendObject: market-wide rankings as two tall rows: a ranking board with two lists side
// by side (row 0, 340 points) and the index contribution board (row 1, 640 points: the 20
// securities that lift the market's index most on the left, the 20 that press it most on the
// right). The index type decides what is asked (2955 lists, 2929 contributions, one group sent
// together) and how the ranking board is labelled:
//   4 stock rise/fall: plates by change (10) | stocks by five-minute change (10), and the
//     contributions of the market of `code` (its two-letter prefix; no code, no contributions);
//   5 five-minute: stocks by five-minute change, highest | lowest (20 each, 10 shown);
//   6 plate rise/fall: plates by change, highest | lowest (20 each, 10 shown).
// Each valid reply replaces its list and calls the load's success (reloading the page); a reply
// of another class changes nothing. A board shows nothing, not even its headers, and takes no
// touches until both its lists hold a full set of rows. A tap on a board row opens that security
// on the stock page within its list (type 6 ranking rows: the plate's stock list); header rows do
// nothing. clearAllData drops the replies on their way; a memory warning drops the lists.
//
// CMIndexSideCell (11 x 4 labels) and CMIndexContributeCell (21 x 6 labels): the fixed grids,
// two bordered frames of the board grey with one button per half-row.
// Main thread (the request object answers on the main queue).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CMextendBaseObject.h"
#include "IndexGXItem.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"
#include "YRKSocketDataRequest.h"
#include "YRKStockListItem.h"

namespace yrk {

class CMIndexSideCell;
class CMIndexContributeCell;

// What a ranking board asks of its owner: the colour of a label (`lattice` the half, 0 left, 1
// right; `row` the board row; `column` within the half: 0 name, 1 value) and a tapped row (the
// index path's row is the board row, its section the half).
class CMIndexSideCellDelegate {
 public:
  virtual ~CMIndexSideCellDelegate() = default;
  virtual void indexSideCellDidSelectWithIndexPath(CMIndexSideCell& cell, const ui::IndexPath& indexPath) = 0;
  virtual gfx::Color indexSideCellWithLatticeCellTitleColorWithRowColumn(int32_t lattice, int64_t row,
                                                                         int64_t column) = 0;
};

// The same for the contribution board (columns within a half: 0 name, 1 change, 2 points).
class CMIndexContributeCellDelegate {
 public:
  virtual ~CMIndexContributeCellDelegate() = default;
  virtual void indexContributeCellDidSelectWithIndexPath(CMIndexContributeCell& cell,
                                                         const ui::IndexPath& indexPath) = 0;
  virtual gfx::Color indexContributeCellWithLatticeCellTitleColorWithRowColumn(int32_t lattice, int64_t row,
                                                                               int64_t column) = 0;
};

// The grid of a board: R rows of C labels (C / 2 a half) in a frame of height H. The two boards
// differ in their size and in the delegate they answer to.
class CMIndexBoardCell : public ui::TableViewCell {
  FND_CLASS(CMIndexBoardCell)

 public:
  using Entries = std::vector<std::vector<std::string>>;
  // Blanks every label and takes the touches away.
  void resetContent();
  // `left` fills the left half, `right` the right half (header first).
  void setRightListDataArrayLeftListDataArray(Entries left, Entries right);
  // A tap on the button of (row, half).
  void buttonClick(int64_t row, int64_t half);

  // The lists given last: the first (shown left) and the second (shown right).
  const Entries& rightListArray() const { return rightListArray_; }
  const Entries& leftListArray() const { return leftListArray_; }
  const std::vector<std::shared_ptr<ui::Label>>& viewArray() const { return viewArray_; }
  const std::vector<std::shared_ptr<ui::Button>>& buttons() const { return buttons_; }
  size_t lineCount() const { return lines_; }
  int32_t rows() const { return rows_; }
  int32_t columns() const { return columns_; }
  // The text of the label at (row, column).
  std::string textAt(int32_t row, int32_t column) const;

 protected:
  CMIndexBoardCell(std::string reuseIdentifier, int32_t rows, int32_t columns, double height);
  // The delegate's colour of a label; none without a delegate.
  virtual std::optional<gfx::Color> delegateColor(int32_t half, int64_t row, int64_t column) = 0;
  // Tells the delegate (when there is one) of a tapped row.
  virtual void reportSelection(const ui::IndexPath& indexPath) = 0;

 private:
  void fillCellContent();

  int32_t rows_, columns_;
  Entries rightListArray_, leftListArray_;  // shown left, shown right (the names are the originals')
  std::vector<std::shared_ptr<ui::Label>> viewArray_;
  std::vector<std::shared_ptr<ui::Button>> buttons_;
  size_t lines_ = 0;
};

class CMIndexSideCell : public CMIndexBoardCell {
  FND_CLASS(CMIndexSideCell)

 public:
  CMIndexSideCell(std::string reuseIdentifier, std::weak_ptr<CMIndexSideCellDelegate> delegate)
      : CMIndexBoardCell(std::move(reuseIdentifier), 11, 4, 330), delegate_(std::move(delegate)) {}
  std::shared_ptr<CMIndexSideCellDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<CMIndexSideCellDelegate> d) { delegate_ = std::move(d); }

 protected:
  std::optional<gfx::Color> delegateColor(int32_t half, int64_t row, int64_t column) override;
  void reportSelection(const ui::IndexPath& indexPath) override;

 private:
  std::weak_ptr<CMIndexSideCellDelegate> delegate_;
};

class CMIndexContributeCell : public CMIndexBoardCell {
  FND_CLASS(CMIndexContributeCell)

 public:
  CMIndexContributeCell(std::string reuseIdentifier, std::weak_ptr<CMIndexContributeCellDelegate> delegate)
      : CMIndexBoardCell(std::move(reuseIdentifier), 21, 6, 630), delegate_(std::move(delegate)) {}
  std::shared_ptr<CMIndexContributeCellDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<CMIndexContributeCellDelegate> d) { delegate_ = std::move(d); }

 protected:
  std::optional<gfx::Color> delegateColor(int32_t half, int64_t row, int64_t column) override;
  void reportSelection(const ui::IndexPath& indexPath) override;

 private:
  std::weak_ptr<CMIndexContributeCellDelegate> delegate_;
};

class CMIndexExtendObject : public CMextendBaseObject,
                            public CMIndexSideCellDelegate,
                            public CMIndexContributeCellDelegate {
  FND_CLASS(CMIndexExtendObject)

 public:
  using Success = std::function<void(const fnd::Value& reply)>;
  using Failure = std::function<void()>;

  static std::shared_ptr<CMIndexExtendObject> initWithIndexType(int32_t indexType);

  int32_t stockType() const { return stockType_; }
  const std::vector<std::shared_ptr<YRKStockListItem>>& upListArray() const { return upListArray_; }
  const std::vector<std::shared_ptr<YRKStockListItem>>& downListArray() const { return downListArray_; }
  const std::vector<std::shared_ptr<IndexGXItem>>& contributeLeftArray() const { return contributeLeftArray_; }
  const std::vector<std::shared_ptr<IndexGXItem>>& contributeRightArray() const { return contributeRightArray_; }

  void loadIndexDataSuccessFailure(Success success, Failure failure);
  // Takes one reply of the group (what a request's success does): `slot` 0 up, 1 down, 2
  // contribution right, 3 contribution left.
  void answered(int slot, const fnd::Value& reply, const Success& success = {});

  // Texts of a contribution item: its change ("1.23%") and its points ("-45.6"); the colour of
  // both, by the sign of its points.
  static std::string getZDFString(const IndexGXItem& item);
  static std::string getNumbersString(const IndexGXItem& item);
  static gfx::Color getValueColor(const IndexGXItem& item);

  int64_t numberOfSections() override { return 0; }
  int64_t numberOfRows(int64_t) override { return 2; }
  double heightForRowAtIndex(const ui::IndexPath& indexPath) override;
  double heightForSectionView(int64_t) override { return 30; }
  ui::TableViewCellPtr tableViewCellForRowAtIndex(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void loadData() override;
  void refreshExtendContent() override { loadData(); }
  void clearAllData() override;
  void onMemoryWarning() override;

  void indexSideCellDidSelectWithIndexPath(CMIndexSideCell& cell, const ui::IndexPath& indexPath) override;
  gfx::Color indexSideCellWithLatticeCellTitleColorWithRowColumn(int32_t lattice, int64_t row,
                                                                 int64_t column) override;
  void indexContributeCellDidSelectWithIndexPath(CMIndexContributeCell& cell, const ui::IndexPath& indexPath) override;
  gfx::Color indexContributeCellWithLatticeCellTitleColorWithRowColumn(int32_t lattice, int64_t row,
                                                                       int64_t column) override;

 private:
  // Opens the stock page at `list`[index] with the list to page through.
  static void openStockPage(const std::vector<std::shared_ptr<YRKStockListItem>>& list, size_t index);

  int32_t stockType_ = 0;
  std::shared_ptr<YRKSocketDataRequest> socketDataRequest_;
  std::vector<std::shared_ptr<YRKStockListItem>> upListArray_, downListArray_;
  std::vector<std::shared_ptr<IndexGXItem>> contributeLeftArray_, contributeRightArray_;
};

}  // namespace yrk
