#pragma once
// The drawing tree of the chart kit: every chart is a tree of drawings painted immediate-mode
// into one view. Drawings keep no data between paints; at each paint a drawing pulls the items
// to paint for the rectangle it was given from its data source, so a chart is redrawn simply by
// invalidating its root view.
//
//   YRKDrawing            one drawing: a virtual frame, a tag, a data source, a delegate
//   YRKDrawingContainer   a drawing that holds drawings, painted in array order
//   YRKDrawingDataSource  answers the items of a drawing for its real rectangle
//   YRKDrawingDelegate    hooks right before and after a drawing paints
//   YRKDrawingBase        the base of every leaf drawing (line width, data pull)
//   YRKContainer          the plain group
//   YRKViewRootContainer, YRKScrollContainer (YRKRootContainers.h)  the roots in a view
//
// Frames are virtual and nest: a drawing's frame is relative to the origin of the rectangle its
// parent was painted in; the real rectangle is the frame moved by that origin. An empty frame
// (zero or negative width or height) hides a drawing: no hook, no data pull, no paint. A fixed
// drawing takes its frame as a real rectangle and is culled against the parent's rectangle.
//
// Ownership: a container owns its sub-drawings; the back reference to the container is cleared
// when the container goes away; data sources and delegates are not owned (weak).
//
// Main thread only, like the views that paint the tree.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Object.h"
#include "Graphics/Geometry.h"
#include "YRKDrawingItems.h"

namespace gfx {
class Context;
}

namespace yrk {

class YRKDrawing;
class YRKDrawingContainer;

class YRKDrawingDataSource {
 public:
  virtual ~YRKDrawingDataSource() = default;
  // The items `drawing` paints in the real rectangle `rect` (they stay valid until that paint
  // returns); empty for nothing. Drawings tell themselves apart by drawingTag.
  virtual YRKDrawingDatas datasForDrawing(YRKDrawing& drawing, const gfx::Rect& rect) = 0;
};

class YRKDrawingDelegate {
 public:
  virtual ~YRKDrawingDelegate() = default;
  virtual void prepareDrawing(YRKDrawing& drawing, const gfx::Rect& rect) {}
  virtual void completeDrawing(YRKDrawing& drawing, const gfx::Rect& rect) {}
};

class YRKDrawing {
 public:
  virtual ~YRKDrawing();

  // The container holding this drawing; null once that container is gone.
  YRKDrawingContainer* container() const;
  void setContainer(YRKDrawingContainer* container);

  virtual gfx::Rect drawingFrame() const { return virtualFrame_; }
  virtual void setDrawingFrame(const gfx::Rect& frame) { virtualFrame_ = frame; }

  bool isFixed() const { return isFixed_; }
  void setIsFixed(bool fixed) { isFixed_ = fixed; }
  int64_t drawingTag() const { return drawingTag_; }
  void setDrawingTag(int64_t tag) { drawingTag_ = tag; }

  // Fixed data painted instead of asking the data source (none: ask it).
  bool hasDrawingDatas() const { return drawingDatas_.has_value(); }
  const std::vector<std::shared_ptr<YRKDrawingItem>>* drawingDatas() const {
    return drawingDatas_ ? &*drawingDatas_ : nullptr;
  }
  void setDrawingDatas(std::optional<std::vector<std::shared_ptr<YRKDrawingItem>>> datas);

  std::shared_ptr<YRKDrawingDataSource> drawingDataSource() const { return dataSource_.lock(); }
  void setDrawingDataSource(const std::shared_ptr<YRKDrawingDataSource>& dataSource) { dataSource_ = dataSource; }
  std::shared_ptr<YRKDrawingDelegate> drawingDelegate() const { return delegate_.lock(); }
  void setDrawingDelegate(const std::shared_ptr<YRKDrawingDelegate>& delegate) { delegate_ = delegate; }

  // Paints into `ctx` inside the real rectangle `rect`.
  virtual void drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) = 0;

 protected:
  // What the drawing paints for its real rectangle: the fixed data when set, else the data
  // source's answer, else nothing.
  YRKDrawingDatas pullDatas(const gfx::Rect& rect);

  gfx::Rect virtualFrame_;

 private:
  YRKDrawingContainer* container_ = nullptr;
  // Tells when a shared container went away while this drawing was elsewhere (removed drawings
  // keep their reference).
  std::weak_ptr<fnd::Object> containerLife_;
  bool containerShared_ = false;
  bool isFixed_ = false;
  int64_t drawingTag_ = 0;
  std::optional<std::vector<std::shared_ptr<YRKDrawingItem>>> drawingDatas_;
  std::vector<YRKDrawingItem*> drawingDataViews_;
  std::weak_ptr<YRKDrawingDataSource> dataSource_;
  std::weak_ptr<YRKDrawingDelegate> delegate_;
};

class YRKDrawingContainer : public virtual YRKDrawing {
 public:
  // Takes the drawing in (it becomes this container's) after the others: painted last.
  virtual void addDrawing(const std::shared_ptr<YRKDrawing>& drawing) = 0;
  virtual void removeAllDrawing() = 0;
  // Removes every occurrence; the drawing's container reference is left as it was.
  virtual void removeDrawing(const std::shared_ptr<YRKDrawing>& drawing) = 0;
  // Index 0 paints under all others; an index past the end appends.
  virtual void insertDrawing(const std::shared_ptr<YRKDrawing>& drawing, int64_t index) = 0;
  // The new drawing takes the old one's slot (its first occurrence); nothing when not held.
  virtual void replaceDrawing(const std::shared_ptr<YRKDrawing>& oldDrawing,
                              const std::shared_ptr<YRKDrawing>& newDrawing) = 0;
  // The virtual rectangle moved by the origin of visibleRect.
  virtual gfx::Rect realRectForVirtualRect(const gfx::Rect& rect) const = 0;
  virtual gfx::Rect visibleRect() const = 0;
  virtual void setVisibleRect(const gfx::Rect& rect) = 0;
  // In paint order.
  virtual const std::vector<std::shared_ptr<YRKDrawing>>& subDrawings() const = 0;
};

class YRKDrawingBase : public fnd::Object, public virtual YRKDrawing {
  FND_CLASS(YRKDrawingBase)

 public:
  explicit YRKDrawingBase(const gfx::Rect& frame = gfx::Rect::zero());

  double lineWidth() const { return lineWidth_; }
  void setLineWidth(double width) { lineWidth_ = width; }

  // The data a subclass paints for its real rectangle (see pullDatas). Every primitive calls it
  // first thing in its paint.
  YRKDrawingDatas dataForDrawingInRect(const gfx::Rect& rect) { return pullDatas(rect); }

  // Paints nothing; subclasses override it.
  void drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) override {}

  // "<address> <class> frame = (x y; w h)" with two decimals.
  std::string description() const override;

 private:
  double lineWidth_ = 1;
};

// The plain group. Painting stores the rectangle as visibleRect, then paints each sub-drawing
// with a non-empty frame in its real rectangle, between its delegate's hooks.
class YRKContainer : public YRKDrawingBase, public YRKDrawingContainer {
  FND_CLASS(YRKContainer)

 public:
  explicit YRKContainer(const gfx::Rect& frame = gfx::Rect::zero());
  ~YRKContainer() override;

  void addDrawing(const std::shared_ptr<YRKDrawing>& drawing) override;
  void removeAllDrawing() override;
  void removeDrawing(const std::shared_ptr<YRKDrawing>& drawing) override;
  void insertDrawing(const std::shared_ptr<YRKDrawing>& drawing, int64_t index) override;
  void replaceDrawing(const std::shared_ptr<YRKDrawing>& oldDrawing,
                      const std::shared_ptr<YRKDrawing>& newDrawing) override;
  gfx::Rect realRectForVirtualRect(const gfx::Rect& rect) const override;
  gfx::Rect visibleRect() const override { return visibleRect_; }
  void setVisibleRect(const gfx::Rect& rect) override { visibleRect_ = rect; }
  const std::vector<std::shared_ptr<YRKDrawing>>& subDrawings() const override { return drawings_; }

  void drawRectWithContext(const gfx::Rect& rect, gfx::Context& ctx) override;

 private:
  std::vector<std::shared_ptr<YRKDrawing>> drawings_;
  gfx::Rect visibleRect_;
};

// A frame with zero or negative width or height.
inline bool YRKDrawingFrameIsEmpty(const gfx::Rect& frame) {
  return !(frame.width() > 0) || !(frame.height() > 0);
}

// Paints `drawing` inside a parent painted at `parentRect`: steps of the container paint shared
// by the group and the roots (empty frame skipped, fixed culling, hooks around the paint).
void YRKPaintSubDrawing(YRKDrawing& drawing, const YRKDrawingContainer& parent, const gfx::Rect& parentRect,
                        gfx::Context& ctx);

}  // namespace yrk
