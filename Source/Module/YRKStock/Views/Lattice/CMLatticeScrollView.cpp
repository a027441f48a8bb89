/*
 * Puts one lattice into a scroll view and routes its questions outward. The lattice asks the
 * forwarder, which locks the scroll view's weak delegate and repeats the question under its
 * scroll-view name, with the scroll view as sender. Because the delegate is looked up for each
 * question, a replaced delegate answers from the next layout read on. Both a reset of the content
 * size and a display pass end in the lattice's reDrawView.
 */
#include "CMLatticeScrollView.h"

namespace yrk {

// Answers the lattice with the scroll view's delegate. The scroll view owns it; the lattice holds
// it weakly, so a lattice kept by someone else after the scroll view went away asks nobody.
class CMLatticeScrollView::Forwarder : public CMLatticeBaseViewDelegate {
 public:
  explicit Forwarder(CMLatticeScrollView& owner) : owner_(owner) {}

  int64_t latticeBaseViewRows(CMLatticeBaseView&) override {
    // The locked pointer keeps the delegate alive until its answer is back; the methods below do
    // the same.
    auto d = owner_.delegate_.lock();
    // With no delegate left the grid counts as empty, so the next layout read gives the lattice
    // height 0 instead of keeping the old rows.
    return d ? d->latticeScrollViewRows(owner_) : 0;
  }
  int64_t latticeBaseViewColumes(CMLatticeBaseView&) override {
    auto d = owner_.delegate_.lock();
    return d ? d->latticeScrollViewColumes(owner_) : 0;
  }
  double latticeBaseViewCellLatticeBaseViewHeightWithRow(CMLatticeBaseView&, int64_t row) override {
    auto d = owner_.delegate_.lock();
    return d ? d->latticeScrollViewCellLatticeScrollViewHeightWithRow(owner_, row) : 0;
  }
  double latticeBaseViewCellLatticeBaseViewColumnWithColumn(CMLatticeBaseView&, int64_t column) override {
    auto d = owner_.delegate_.lock();
    return d ? d->latticeScrollViewCellLatticeScrollViewColumnWithColumn(owner_, column) : 0;
  }
  std::string latticeBaseViewCellTitleForLatticeBaseViewWithRowAndColumn(CMLatticeBaseView&, int64_t row,
                                                                         int64_t column) override {
    auto d = owner_.delegate_.lock();
    return d ? d->latticeScrollViewCellTitleForLatticeScrollViewWithRowAndColumn(owner_, row, column) : std::string();
  }
  gfx::TextAlignment latticeViewCellLatticeBaseViewContentAlignmentWithRowAndColumn(CMLatticeBaseView&, int64_t row,
                                                                                    int64_t column) override {
    auto d = owner_.delegate_.lock();
    return d ? d->latticeScrollViewCellLatticeScrollViewContentAlignmentWithRowAndColumn(owner_, row, column)
             : gfx::TextAlignment::Center;
  }
  gfx::Color latticeViewCellTitleColorForLatticeBaseViewWithRowAndColumn(CMLatticeBaseView&, int64_t row,
                                                                         int64_t column) override {
    auto d = owner_.delegate_.lock();
    return d ? d->latticeScrollViewCellTitleColorForLatticeScrollViewWithRowAndColumn(owner_, row, column)
             : gfx::Color::white();
  }

 private:
  CMLatticeScrollView& owner_;
};

// The lattice reads its layout while it is being created, so delegate_ and forwarder_ must be set
// first. The delegate is therefore asked during this constructor, when latticeView() is still
// null.
CMLatticeScrollView::CMLatticeScrollView(const gfx::Rect& frame, std::weak_ptr<CMLatticeScrollViewDelegate> delegate)
    : ui::ScrollView(frame), delegate_(std::move(delegate)), forwarder_(std::make_shared<Forwarder>(*this)) {
  latticeView_ = std::make_shared<CMLatticeBaseView>(gfx::Rect{0, 0, frame.width(), frame.height()}, forwarder_, false);
  latticeView_->setSpaceWith(kLatticeSpaceWith);
  latticeView_->setFont(gfx::Font::systemFont(kLatticeFontSize));
  addSubview(latticeView_);
}

CMLatticeScrollView::~CMLatticeScrollView() = default;

// The height is taken as given and not compared with the rows: five rows of 25 need 125 from the
// caller. Change the delegate's data before the call, since the layout is read here.
void CMLatticeScrollView::resetScrollViewContentsize(double height) {
  setContentSize({bounds().width(), height});
  latticeView_->reDrawView();
}

void CMLatticeScrollView::drawRect(gfx::Context&, const gfx::Rect&) { latticeView_->reDrawView(); }

}  // namespace yrk
