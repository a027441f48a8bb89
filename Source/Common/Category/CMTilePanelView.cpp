#include "CMTilePanelView.h"

namespace yrk {

CMTilePanelView::CMTilePanelView(const gfx::Rect& frame, int64_t numCols, int64_t numRows,
                                 CMTilePanelViewDelegate* delegate)
    : ui::View(frame), numCols_(numCols < 0 ? 0 : numCols), numRows_(numRows < 0 ? 0 : numRows), delegate_(delegate) {}

CMTilePanelView::CMTilePanelView(const gfx::Rect& frame, int64_t numCols, int64_t numRows, RenderCallback renderCallback)
    : ui::View(frame),
      numCols_(numCols < 0 ? 0 : numCols),
      numRows_(numRows < 0 ? 0 : numRows),
      renderCallback_(std::move(renderCallback)) {}

std::shared_ptr<CMTilePanelView> CMTilePanelView::initWithFrame(const gfx::Rect& frame, int64_t numCols,
                                                                int64_t numRows, CMTilePanelViewDelegate* delegate) {
  auto panel = std::make_shared<CMTilePanelView>(frame, numCols, numRows, delegate);
  panel->build();
  return panel;
}

std::shared_ptr<CMTilePanelView> CMTilePanelView::initWithFrame(const gfx::Rect& frame, int64_t numCols,
                                                                int64_t numRows, RenderCallback renderCallback) {
  auto panel = std::make_shared<CMTilePanelView>(frame, numCols, numRows, std::move(renderCallback));
  panel->build();
  return panel;
}

void CMTilePanelView::build() {
  if (numCols_ == 0 || numRows_ == 0) return;
  const double w = frame().size.width / double(numCols_);
  const double h = frame().size.height / double(numRows_);
  for (int64_t col = 0; col < numCols_; ++col) {
    for (int64_t row = 0; row < numRows_; ++row) {
      auto tile = std::make_shared<CMTileView>(gfx::Rect{w * double(col), h * double(row), w, h}, col, row);
      if (delegate_) delegate_->cmTilePanelViewDoRenderTileView(*this, tile);
      if (renderCallback_) renderCallback_(*this, tile);
      addSubview(tile);
    }
  }
}

std::shared_ptr<CMTileView> CMTilePanelView::tileAt(int64_t row, int64_t col) const {
  for (const auto& v : subviews())
    if (auto tile = std::dynamic_pointer_cast<CMTileView>(v); tile && tile->numRow() == row && tile->numCol() == col)
      return tile;
  return nullptr;
}

}  // namespace yrk
