/*
 * Keeps the installed routes as a raw pointer in a function-local static that both accessors reach
 * by reference; while it is null, shared() answers one static base object.
 */
#include "YRKQuoteListRoutes.h"

namespace yrk {

namespace YRKQuoteListRoutes_detail {
YRKQuoteListRoutes*& installed() {
  static YRKQuoteListRoutes* routes = nullptr;
  return routes;
}
}  // namespace YRKQuoteListRoutes_detail

YRKQuoteListRoutes& YRKQuoteListRoutes::shared() {
  static YRKQuoteListRoutes none;
  YRKQuoteListRoutes* routes = YRKQuoteListRoutes_detail::installed();
  return routes ? *routes : none;
}

void YRKQuoteListRoutes::setShared(YRKQuoteListRoutes* routes) { YRKQuoteListRoutes_detail::installed() = routes; }

}  // namespace yrk
