// The view layer; one file per facility.
namespace ui {}
