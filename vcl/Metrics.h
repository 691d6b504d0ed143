// Every size in a form description is in pixels of a 96-dpi screen; this is the one place where
// the library turns them into screen pixels.
#pragma once

inline int ToScreenPixels(int designPixels) { return designPixels; }
