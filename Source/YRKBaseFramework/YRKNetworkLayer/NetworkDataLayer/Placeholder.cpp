// Sources of this library are added one file per class.
namespace {}
