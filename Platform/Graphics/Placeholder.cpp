// Drawing library; its sources are added one file per facility.
namespace gfx {}
