// Stands in for the disk layer's closing of a video file until that layer is merged.
#include "store/file_access.h"

namespace store {

int close_set(App&) {
  return 0;
}

}  // namespace store
