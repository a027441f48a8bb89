#include "UIImageView+YRKURLCache.h"

namespace yrk::UIImageView_YRKURLCache {

namespace image_view_url_cache_detail {

constexpr const char* kTaskKey = "yrk_task";
// The URL the view shows or loads now; callbacks of an earlier URL compare against it.
constexpr const char* kURLKey = "yrk_url";

bool stillWants(const ui::ImageView& view, const std::string& url) { return view.associatedValue(kURLKey).str() == url; }

}  // namespace image_view_url_cache_detail

YRKURLImageTaskPtr yrk_task(const ui::ImageView& view) {
  return view.associatedValue(image_view_url_cache_detail::kTaskKey).objectAs<YRKURLImageTask>();
}

void setYrk_task(ui::ImageView& view, const YRKURLImageTaskPtr& task) {
  view.setAssociatedValue(image_view_url_cache_detail::kTaskKey, task ? fnd::Value(task) : fnd::Value());
}

void yrk_setImageWithURL(const std::shared_ptr<ui::ImageView>& view, const std::string& url,
                         const gfx::Image& placeholder, Completed completed,
                         const std::shared_ptr<YRKURLCacheManager>& manager) {
  namespace d = image_view_url_cache_detail;
  if (!view) return;
  if (auto task = yrk_task(*view)) {
    task->cancel();
    setYrk_task(*view, nullptr);
  }
  view->setAssociatedValue(d::kURLKey, url.empty() ? fnd::Value() : fnd::Value(url));
  if (url.empty()) {
    view->setImage(placeholder);
    return;
  }
  YRKURLCacheManager& m = manager ? *manager : YRKURLCacheManager::sharedYRKURLCacheManager();
  std::weak_ptr<ui::ImageView> weakView = view;
  m.downloadImageWithURL(
      url, view,
      [weakView, url, placeholder, completed](const gfx::Image& image) {
        auto v = weakView.lock();
        if (!v || !d::stillWants(*v, url)) return;
        if (image) {
          v->setImage(image);
          if (completed) completed(image, std::nullopt, url);
        } else {
          v->setImage(placeholder);
        }
      },
      [weakView, url, placeholder, completed](const gfx::Image& image, const std::optional<fnd::Bytes>&,
                                              const std::optional<YRKURLError>& error) {
        auto v = weakView.lock();
        if (!v || !d::stillWants(*v, url)) return;
        v->setImage(image ? image : placeholder);
        if (completed) completed(v->image(), error, url);
      });
}

}  // namespace yrk::UIImageView_YRKURLCache
