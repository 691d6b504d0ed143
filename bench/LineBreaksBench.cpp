// AdjustLineBreaks on 64 MiB inputs, beside memcpy and memchr of a buffer of the same size.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>

#include "storage/LineBreaks.h"
#include "tests/fixtures/CodePage932LeadBytes.h"

namespace {

// 67,108,864 bytes, a multiple of 8, so the eight-byte steps in RandomBytes fill the buffer
// exactly.
constexpr std::size_t TextSize = 64 << 20;

// Repeats a 61-byte sentence plus its line break, then cuts at TextSize. With CR LF a line has 63
// bytes and the cut leaves a rest of 4, so no pair is split.
AnsiString Lines(const char* lineBreak) {
  const AnsiString line = AnsiString("The quick brown fox jumps over the lazy dog, again and again.") + lineBreak;
  AnsiString text;
  // The loop overshoots by less than one line, so this room spares any reallocation.
  text.reserve(TextSize + line.size());
  while (text.size() < TextSize) text += line;
  text.resize(TextSize);
  return text;
}

AnsiString RandomBytes() {
  AnsiString text(TextSize, '\0');
  // The fixed seed gives the same bytes on every run, which keeps results comparable.
  std::mt19937_64 random(42);
  for (std::size_t at = 0; at + 8 <= TextSize; at += 8) {
    const std::uint64_t bits = random();
    std::memcpy(&text[at], &bits, 8);
  }
  return text;
}

// The first call builds all four inputs, 256 MiB together; later calls only hand out references.
// The index must stay within 0 to 3 and follows the order of KindNames.
const AnsiString& Input(int kind) {
  static const AnsiString inputs[] = {Lines("\r\n"), Lines("\n"), AnsiString(TextSize, 'x'), RandomBytes()};
  return inputs[kind];
}

const char* const KindNames[] = {"already CR LF", "LF only", "no line breaks", "random bytes"};

void ReportRate(benchmark::State& state) {
  // In units of 10^9 bytes: ten iterations are 0.67 GB, and over 0.1 s the counter shows 6.7.
  state.counters["GB/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * TextSize / 1e9,
                                              benchmark::Counter::kIsRate);
}

// The input is copied in before each run, untimed, and handed over with std::move as a loader does.
void Adjust(benchmark::State& state, const LeadByteTable& leadBytes) {
  const AnsiString& input = Input(static_cast<int>(state.range(0)));
  state.SetLabel(KindNames[state.range(0)]);
  for (auto _ : state) {
    state.PauseTiming();
    AnsiString text = input;
    state.ResumeTiming();
    AnsiString adjusted = AdjustLineBreaks(std::move(text), leadBytes);
    benchmark::DoNotOptimize(adjusted.data());
    state.PauseTiming();
    // Frees the result while the clock is stopped, so that the release does not count.
    adjusted = AnsiString();
    state.ResumeTiming();
  }
  ReportRate(state);
}

void AdjustSingleByte(benchmark::State& state) { Adjust(state, NoLeadBytes); }

void AdjustCodePage932(benchmark::State& state) {
  // Static, so that repeated calls of this benchmark build the table once.
  static const LeadByteTable leadBytes = CodePage932LeadBytes();
  Adjust(state, leadBytes);
}

void Memcpy(benchmark::State& state) {
  const AnsiString& input = Input(2);
  // Filling with zeros touches the pages beforehand; the loop then measures copying alone, unlike
  // MemcpyToNewBuffer.
  AnsiString copy(TextSize, '\0');
  for (auto _ : state) {
    std::memcpy(copy.data(), input.data(), TextSize);
    benchmark::DoNotOptimize(copy.data());
  }
  ReportRate(state);
}

// What any change that makes a new string pays: a fresh buffer, its pages touched the first time.
void MemcpyToNewBuffer(benchmark::State& state) {
  const AnsiString& input = Input(2);
  for (auto _ : state) {
    AnsiString copy = input;
    benchmark::DoNotOptimize(copy.data());
    state.PauseTiming();
    copy = AnsiString();
    state.ResumeTiming();
  }
  ReportRate(state);
}

void Memchr(benchmark::State& state) {
  // This input holds only 'x', so memchr finds no LF and has to scan all of it.
  const AnsiString& input = Input(2);
  for (auto _ : state) benchmark::DoNotOptimize(std::memchr(input.data(), '\n', TextSize));
  ReportRate(state);
}

BENCHMARK(Memcpy)->Unit(benchmark::kMillisecond);
BENCHMARK(MemcpyToNewBuffer)->Unit(benchmark::kMillisecond);
BENCHMARK(Memchr)->Unit(benchmark::kMillisecond);
BENCHMARK(AdjustSingleByte)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
// Only the CR LF and LF inputs run here, kinds 0 and 1.
BENCHMARK(AdjustCodePage932)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
