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
  explicit CabinetFixture(int screenWidth, const QString& programDir = {}) {
    const QString dir = programDir.isEmpty() ? empty.path() + QLatin1Char('/') : programDir;
    const std::vector<std::string> folders = {dir.toStdString()};
    assets.LoadSkinPictures(folders, QStringLiteral("Zorvani"), messages);
    assets.PrepareReelArtwork(screenWidth, folders, QStringLiteral("Zorvani"), messages);
    painter = std::make_unique<CabinetPainter>(
        assets, state,
        CabinetPainter::Hooks{[this](const QRect& r) { updated = updated.united(r); },
                              [this](bool on) { flashing = on; }});
    machine = std::make_unique<SlotMachine>(state, EnginePorts{*painter, sounds, pump, messages},
                                            Random(1));
    machine->SetReelGeometry(assets.Scale, assets.Geometry.BlurStripHeight);
    painter->SetMachine(machine.get());
    machine->LoadReelStrips();
    state.Spinning = false;
  }

  const QImage& Surface() const { return painter->Surface(); }

  QTemporaryDir empty;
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
