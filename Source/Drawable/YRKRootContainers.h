#pragma once
// The two roots that attach a drawing tree to a view: YRKViewRootContainer (a plain view) and
// YRKScrollContainer (a scroll view). They differ only in their base class.
//
// A root holds an inner YRKContainer of frame (0, 0, view width, view height) that carries the
// tree; the container operations are forwarded to it. When the view is painted, the root calls
// its delegate's prepare hook, paints the inner container in the rectangle the view layer passed
// (the view's bounds: in a scroll view its origin is the content offset, so frames stay put on
// screen while drawings placed by content x scroll), then the complete hook.
//
// Invalidate a root with setNeedsDisplay (any thread). Main thread otherwise.

#include <memory>
#include <vector>

#include "Graphics/Context.h"
#include "UIKit/ScrollView.h"
#include "UIKit/View.h"
#include "YRKDrawing.h"

namespace yrk {

template <class ViewBase>
class YRKRootContainer : public ViewBase, public YRKDrawingContainer {
 public:
  explicit YRKRootContainer(const gfx::Rect& frame)
      : ViewBase(frame),
        inner_(std::make_shared<YRKContainer>(gfx::Rect{0, 0, frame.width(), frame.height()})) {}

  // The UI layer's paint: the view's current context and rectangle.
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override { drawRectWithContext(rect, ctx); }

  void drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) override {
    if (auto delegate = drawingDelegate()) delegate->prepareDrawing(*this, rect);
    inner_->drawRectWithContext(rect, ctx);
    if (auto delegate = drawingDelegate()) delegate->completeDrawing(*this, rect);
  }

  const std::shared_ptr<YRKContainer>& innerContainer() const { return inner_; }

  void addDrawing(const std::shared_ptr<YRKDrawing>& drawing) override { inner_->addDrawing(drawing); }
  void removeAllDrawing() override { inner_->removeAllDrawing(); }
  void removeDrawing(const std::shared_ptr<YRKDrawing>& drawing) override { inner_->removeDrawing(drawing); }
  void insertDrawing(const std::shared_ptr<YRKDrawing>& drawing, int64_t index) override {
    inner_->insertDrawing(drawing, index);
  }
  void replaceDrawing(const std::shared_ptr<YRKDrawing>& oldDrawing,
                      const std::shared_ptr<YRKDrawing>& newDrawing) override {
    inner_->replaceDrawing(oldDrawing, newDrawing);
  }
  gfx::Rect realRectForVirtualRect(const gfx::Rect& rect) const override {
    return inner_->realRectForVirtualRect(rect);
  }
  const std::vector<std::shared_ptr<YRKDrawing>>& subDrawings() const override { return inner_->subDrawings(); }

  // The inner container's frame; set through setVirtualFrame.
  gfx::Rect drawingFrame() const override { return inner_->drawingFrame(); }
  void setDrawingFrame(const gfx::Rect& frame) override { virtualFrame_ = frame; }
  void setVirtualFrame(const gfx::Rect& frame) { inner_->setDrawingFrame(frame); }

  // Stored for the protocol; the root itself does not use it.
  gfx::Rect visibleRect() const override { return visibleRect_; }
  void setVisibleRect(const gfx::Rect& rect) override { visibleRect_ = rect; }

 private:
  std::shared_ptr<YRKContainer> inner_;
  gfx::Rect visibleRect_;
};

class YRKViewRootContainer : public YRKRootContainer<ui::View> {
  FND_CLASS(YRKViewRootContainer)

 public:
  explicit YRKViewRootContainer(const gfx::Rect& frame = {}) : YRKRootContainer(frame) {}
};

class YRKScrollContainer : public YRKRootContainer<ui::ScrollView> {
  FND_CLASS(YRKScrollContainer)

 public:
  explicit YRKScrollContainer(const gfx::Rect& frame = {}) : YRKRootContainer(frame) {}
};

}  // namespace yrk
