// Core helpers of the application; one file per helper class.
namespace yrk {}
