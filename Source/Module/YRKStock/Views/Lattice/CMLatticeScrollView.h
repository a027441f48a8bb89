#pragma once
// CMLatticeScrollView: one lattice inside a scroll view (the data-side detail page). The lattice
// (frame (0, 0, width, height), no tap areas, margin 5, system font 13) asks the scroll view,
// which passes every question on to its own delegate with itself as the first argument; a
// delegate that does not override the optional questions answers centred and white.
// resetScrollViewContentsize sets the content size (own width, height) and redraws the lattice;
// so does every display of the scroll view itself (setNeedsDisplay).
// No row taps reach the delegate (the lattice has no tap areas). Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "CMLatticeBaseView.h"
#include "UIKit/ScrollView.h"

namespace yrk {

class CMLatticeScrollView;

class CMLatticeScrollViewDelegate {
 public:
  virtual ~CMLatticeScrollViewDelegate() = default;
  virtual int64_t latticeScrollViewRows(CMLatticeScrollView& view) = 0;
  virtual int64_t latticeScrollViewColumes(CMLatticeScrollView& view) = 0;
  virtual double latticeScrollViewCellLatticeScrollViewHeightWithRow(CMLatticeScrollView& view, int64_t row) = 0;
  virtual double latticeScrollViewCellLatticeScrollViewColumnWithColumn(CMLatticeScrollView& view, int64_t column) = 0;
  virtual std::string latticeScrollViewCellTitleForLatticeScrollViewWithRowAndColumn(CMLatticeScrollView& view,
                                                                                     int64_t row, int64_t column) = 0;
  // Optional.
  virtual gfx::TextAlignment latticeScrollViewCellLatticeScrollViewContentAlignmentWithRowAndColumn(
      CMLatticeScrollView&, int64_t, int64_t) {
    return gfx::TextAlignment::Center;
  }
  virtual gfx::Color latticeScrollViewCellTitleColorForLatticeScrollViewWithRowAndColumn(CMLatticeScrollView&, int64_t,
                                                                                         int64_t) {
    return gfx::Color::white();
  }
};

class CMLatticeScrollView : public ui::ScrollView {
  FND_CLASS(CMLatticeScrollView)

 public:
  static constexpr double kLatticeSpaceWith = 5;
  static constexpr double kLatticeFontSize = 13;

  CMLatticeScrollView(const gfx::Rect& frame, std::weak_ptr<CMLatticeScrollViewDelegate> delegate);
  ~CMLatticeScrollView() override;

  void resetScrollViewContentsize(double height);
  // Drawing the scroll view reads its lattice's layout again (reDrawView).
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

  const std::shared_ptr<CMLatticeBaseView>& latticeView() const { return latticeView_; }
  std::shared_ptr<CMLatticeScrollViewDelegate> latticeScrollViewDelegate() const { return delegate_.lock(); }
  void setLatticeScrollViewDelegate(std::weak_ptr<CMLatticeScrollViewDelegate> d) { delegate_ = std::move(d); }

 private:
  class Forwarder;

  std::weak_ptr<CMLatticeScrollViewDelegate> delegate_;
  // The lattice's delegate: owned here, it passes the questions to this view's delegate.
  std::shared_ptr<Forwarder> forwarder_;
  std::shared_ptr<CMLatticeBaseView> latticeView_;
};

}  // namespace yrk
