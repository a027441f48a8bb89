/*
 * Explicitly instantiates the order-form templates for three page bases, giving extern
 * declarations definitions to link to.
 */
#include "WTOrderFormBaseImpl.h"
#include "WTSubMenus.h"

namespace yrk {

// Instantiating a derived template does not explicitly instantiate its base, hence the pairs.
template class WTOrderFormBase<WTViewBaseController>;
template class WTQuotedOrderForm<WTViewBaseController>;
template class WTOrderFormBase<WTCommonQuickJumpViewController>;
template class WTQuotedOrderForm<WTCommonQuickJumpViewController>;
template class WTOrderFormBase<WTQuickJumpViewController>;
template class WTQuotedOrderForm<WTQuickJumpViewController>;

}  // namespace yrk
