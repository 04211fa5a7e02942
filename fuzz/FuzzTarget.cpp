#include "FuzzEntries.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Built once per entry, with ZELMORA_FUZZ_ENTRY naming it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzEntry* const entry = FindFuzzEntry(ZELMORA_FUZZ_ENTRY);
    if (entry == nullptr)
        std::abort();
    entry->Feed({reinterpret_cast<const char*>(data), size});
    return 0;
}
