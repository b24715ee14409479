#include "music/fluid_api.h"

#include <dlfcn.h>

#include <initializer_list>

namespace ulmir {
namespace {

const FluidApi* Load() {
  void* library = nullptr;
  for (const char* name : {"libfluidsynth.so.3", "libfluidsynth.so"}) {
    library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (library != nullptr) break;
  }
  if (library == nullptr) return nullptr;
  static FluidApi api;
  bool complete = true;
#define ULMIR_FLUID_RESOLVE(name)                                        \
  api.name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name)); \
  complete = complete && api.name != nullptr;
  ULMIR_FLUID_FUNCTIONS(ULMIR_FLUID_RESOLVE)
#undef ULMIR_FLUID_RESOLVE
  // The library stays loaded for the rest of the run: its audio threads may outlive any one device.
  if (!complete) return nullptr;
  for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level) api.fluid_set_log_function(level, nullptr, nullptr);
  return &api;
}

}  // namespace

const FluidApi* Fluid() {
  static const FluidApi* const api = Load();
  return api;
}

}  // namespace ulmir
