#pragma once
// CMTilePanelView: a panel of columns x rows equal tiles (width / columns by height / rows),
// built column by column; the owner fills each tile before it is added, either as the delegate
// (cmTilePanelViewDoRenderTileView) or through a render callback given when the panel is made.
// Only the one the chosen maker takes is set. A tile knows its column and row. The delegate is
// not kept alive; the callback is kept with the panel.
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>

#include "UIKit/View.h"

namespace yrk {

class CMTilePanelView;

class CMTileView : public ui::View {
  FND_CLASS(CMTileView)

 public:
  CMTileView(const gfx::Rect& frame, int64_t numCol, int64_t numRow) : ui::View(frame), numRow_(numRow), numCol_(numCol) {}
  int64_t numRow() const { return numRow_; }
  int64_t numCol() const { return numCol_; }

 private:
  int64_t numRow_;
  int64_t numCol_;
};

class CMTilePanelViewDelegate {
 public:
  virtual ~CMTilePanelViewDelegate() = default;
  virtual void cmTilePanelViewDoRenderTileView(CMTilePanelView& panel, const std::shared_ptr<CMTileView>& tile) {}
};

class CMTilePanelView : public ui::View {
  FND_CLASS(CMTilePanelView)

 public:
  using RenderCallback = std::function<void(CMTilePanelView& panel, const std::shared_ptr<CMTileView>& tile)>;

  CMTilePanelView(const gfx::Rect& frame, int64_t numCols, int64_t numRows, CMTilePanelViewDelegate* delegate);
  CMTilePanelView(const gfx::Rect& frame, int64_t numCols, int64_t numRows, RenderCallback renderCallback);
  // Build the tiles; call once the panel is held by a shared pointer.
  static std::shared_ptr<CMTilePanelView> initWithFrame(const gfx::Rect& frame, int64_t numCols, int64_t numRows,
                                                        CMTilePanelViewDelegate* delegate);
  static std::shared_ptr<CMTilePanelView> initWithFrame(const gfx::Rect& frame, int64_t numCols, int64_t numRows,
                                                        RenderCallback renderCallback);
  int64_t numCols() const { return numCols_; }
  int64_t numRows() const { return numRows_; }
  CMTilePanelViewDelegate* delegate() const { return delegate_; }
  const RenderCallback& renderCallback() const { return renderCallback_; }
  // The tile at (row, column), or null.
  std::shared_ptr<CMTileView> tileAt(int64_t row, int64_t col) const;

 private:
  void build();

  int64_t numCols_;
  int64_t numRows_;
  CMTilePanelViewDelegate* delegate_ = nullptr;
  RenderCallback renderCallback_;
};

}  // namespace yrk
