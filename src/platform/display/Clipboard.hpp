#pragma once
// The system clipboard, as far as the client writes to it.
#include "platform/display/Bitmap.hpp"

namespace platform::display {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // Replaces the clipboard's content with the bitmap (not serialisable: the
  // content does not outlive the application).
  virtual void setBitmap(const Bitmap& bitmap) = 0;

 protected:
  Clipboard() = default;
  Clipboard(const Clipboard&) = default;
  Clipboard& operator=(const Clipboard&) = default;
};

}  // namespace platform::display
