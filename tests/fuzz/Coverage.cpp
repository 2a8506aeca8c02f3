// Lets libFuzzer follow code that g++ compiled. g++ only calls a function in every block, so the edges are counted
// here, in the section that libFuzzer reads for counters that are not its own.
#include <cstdint>

namespace {

constexpr std::uintptr_t CounterCount = 1 << 16;

[[gnu::used, gnu::section("__libfuzzer_extra_counters")]] std::uint8_t counters[CounterCount];
thread_local std::uintptr_t previousBlock = 0;

} // namespace

extern "C" void __wrap___sanitizer_cov_trace_pc() {
    const auto block = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    std::uint8_t& counter = counters[(block ^ previousBlock) % CounterCount];
    if (counter < UINT8_MAX) ++counter;
    previousBlock = block >> 1;
}
