// The built-in pictures rendered for a cabinet 1920 and 3840 pixels wide (what the worker thread
// does once per size), and the same pictures read back from the disk cache (what it does on every
// later start at that size).

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "ArtCache.h"
#include "BuiltInArtSpec.h"
#include "RenderedArt.h"
#include "ScreenScale.h"

namespace zorvani {
namespace {

ArtSpec SpecFor(int width) {
  return BuiltInArtSpec(ScreenScale(width), 1.0);
}

void BM_RenderArt(benchmark::State& state) {
  const ArtSpec spec = SpecFor(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::optional<RenderedArt> art = RenderArt(spec);
    if (!art) state.SkipWithError("rendering failed");
    benchmark::DoNotOptimize(art);
  }
}
BENCHMARK(BM_RenderArt)->Arg(1920)->Arg(3840)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadCachedArt(benchmark::State& state) {
  const ArtSpec spec = SpecFor(static_cast<int>(state.range(0)));
  QTemporaryDir folder;
  const ArtCache cache(folder.path());
  if (!cache.Store(*RenderArt(spec))) state.SkipWithError("cannot store");
  for (auto _ : state) {
    std::optional<RenderedArt> art = cache.Load(spec);
    if (!art) state.SkipWithError("cache miss");
    benchmark::DoNotOptimize(art);
  }
}
BENCHMARK(BM_LoadCachedArt)->Arg(1920)->Arg(3840)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace zorvani
