#pragma once
// A cabinet painted offscreen at a chosen screen width from the built-in artwork (plus any
// replacement files put in a temporary program directory), with a machine on fake sound, clock
// and messages.

#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "CabinetPainter.h"
#include "CallLog.h"
#include "FakeEventPump.h"
#include "FakeMessages.h"
#include "FakeSounds.h"
#include "SkinAssets.h"

namespace zorvani::testing {

struct CabinetFixture {
  explicit CabinetFixture(int screenWidth, const QString& programDir = {}, uint32_t seed = 1) {
    const QString dir = programDir.isEmpty() ? empty.path() + QLatin1Char('/') : programDir;
    folders = {dir.toStdString()};
    assets.LoadSkinPictures(folders, QStringLiteral("Zorvani"), messages);
    assets.PrepareReelArtwork(screenWidth, folders, QStringLiteral("Zorvani"), messages);
    painter = std::make_unique<CabinetPainter>(
        assets, state,
        CabinetPainter::Hooks{[this](const QRect& r) { updated = updated.united(r); },
                              [this](bool on) { flashing = on; }});
    machine = std::make_unique<SlotMachine>(state, EnginePorts{*painter, sounds, pump, messages},
                                            Random(seed));
    machine->SetReelGeometry(assets.Scale, assets.Geometry.BlurStripHeight);
    painter->SetMachine(machine.get());
    machine->ChooseStripsForNextRun();
    state.Spinning = false;
  }

  const QImage& Surface() const { return painter->Surface(); }
  // What a window shows: the surface with the rolling cells in it.
  QImage Shown() const { return painter->Composed(); }

  // The cabinet drawn again at another width, as the window does after a change of size.
  void Resize(int width) {
    assets.PrepareReelArtwork(width, folders, QStringLiteral("Zorvani"), messages);
    machine->SetReelGeometry(assets.Scale, assets.Geometry.BlurStripHeight);
    painter->PreparePictures();
    painter->Redraw();
  }

  QTemporaryDir empty;
  std::vector<std::string> folders;
  fakes::CallLog log;
  fakes::FakeMessages messages{log};
  fakes::FakeSounds sounds{log};
  fakes::FakeEventPump pump;
  SkinAssets assets;
  GameState state;
  std::unique_ptr<CabinetPainter> painter;
  std::unique_ptr<SlotMachine> machine;
  QRect updated;
  bool flashing = false;
};

}  // namespace zorvani::testing
