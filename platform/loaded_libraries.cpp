#include "platform/loaded_libraries.h"

#include <dlfcn.h>
#include <link.h>

#include <cstddef>

namespace sys {

void keepLoadedLibraries() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) -> int {
        if (info->dlpi_name && info->dlpi_name[0] == '/') {
          // A second handle that is never closed, made permanent: the library stays mapped.
          dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        }
        return 0;
      },
      nullptr);
}

}  // namespace sys
