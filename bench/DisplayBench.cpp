// One animation step of the cabinet: nine rolling reels drawn into the window surface, at several
// cabinet widths; and the cabinet prepared again for a new size.

#include <benchmark/benchmark.h>


#include "CabinetPainter.h"
#include "NullPorts.h"

namespace zorvani {
namespace {

using namespace headless;

void BM_RollingStep(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  NullMessages messages;
  NullSounds sounds;
  JumpingClock pump;
  SkinAssets assets;
  assets.PrepareReelArtwork(width, {}, QStringLiteral("Zorvani"), messages);
  GameState game;
  CabinetPainter painter(assets, game, {});
  SlotMachine machine(game, EnginePorts{painter, sounds, pump, messages}, Random(3));
  painter.SetMachine(&machine);
  painter.PaintCabinet();
  const int height = assets.Geometry.BlurStripHeight;
  const int advance = assets.Scale(61);
  int offset = 0;
  for (auto _ : state) {
    for (int cell = 0; cell < 9; ++cell) {
      painter.DrawSpinningReel(cell, (offset + cell * 97) % height);
    }
    offset = (offset + height - advance) % height;
  }
}
BENCHMARK(BM_RollingStep)->Arg(800)->Arg(1920)->Arg(3840)->Unit(benchmark::kMicrosecond);

// Everything a change of the window's size costs: the reel artwork, the background, the buttons
// and the fonts made for the new width, and the whole cabinet painted again.
void BM_PrepareCabinet(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  NullMessages messages;
  NullSounds sounds;
  JumpingClock pump;
  SkinAssets assets;
  assets.PrepareReelArtwork(800, {}, QStringLiteral("Zorvani"), messages);
  GameState game;
  CabinetPainter painter(assets, game, {});
  SlotMachine machine(game, EnginePorts{painter, sounds, pump, messages}, Random(3));
  painter.SetMachine(&machine);
  for (auto _ : state) {
    assets.PrepareReelArtwork(width, {}, QStringLiteral("Zorvani"), messages);
    machine.SetReelGeometry(assets.Scale, assets.Geometry.BlurStripHeight);
    painter.PreparePictures();
    painter.Redraw();
  }
}
BENCHMARK(BM_PrepareCabinet)->Arg(1024)->Arg(1440)->Arg(2880)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvani
