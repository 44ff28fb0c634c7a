// The synthesizer rendering a track offline, as the rendering thread does, and that thread.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "AudioTestSupport.h"
#include "FluidMusicPlayer.h"
#include "MusicSynth.h"
#include "RenderThread.h"

namespace zorvani {
namespace {

constexpr int kRate = 22050;
constexpr int kPiece = 256;

class MusicSynthTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string font = FluidMusicPlayer::FindSoundfont();
    if (font.empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
    synth = std::make_unique<MusicSynth>(font, SynthSettings{});
    ASSERT_EQ(synth->Start(), "");
  }

  // Renders until the synthesizer tells the end (or `limitMs`); returns the frame where it did,
  // or -1, and keeps the loudest sample.
  int RenderToEnd(int limitMs) {
    std::vector<float> piece(2 * kPiece);
    peak = 0;
    for (int frame = 0; frame < kRate * limitMs / 1000; frame += kPiece) {
      const bool ended = synth->Render(piece.data(), kPiece);
      for (const float sample : piece) peak = std::max(peak, std::abs(sample));
      if (ended) return frame + kPiece;
    }
    return -1;
  }

  std::unique_ptr<MusicSynth> synth;
  float peak = 0;
};

TEST_F(MusicSynthTest, EachTrackSoundsAndItsEndIsToldWithinOnePieceOfItsLastEvent) {
  struct Case {
    int trackMs;
    int program;  // General MIDI, zero-based
  };
  // One track after another on the same synthesizer, as a skin's replacement files would be.
  for (const Case c : {Case{600, 4}, Case{1500, 73}, Case{250, 0}}) {
    SCOPED_TRACE(c.trackMs);
    ASSERT_TRUE(synth->Load(testing::NoteMidi(c.trackMs, c.program, 72, c.trackMs / 2)));
    const int endFrame = RenderToEnd(5000);
    ASSERT_GE(endFrame, 0) << "the end was never told";
    EXPECT_GE(endFrame, kRate * c.trackMs / 1000);
    EXPECT_LE(endFrame, kRate * c.trackMs / 1000 + kPiece);
    EXPECT_GT(peak, 0.01) << "the note was not heard";
    EXPECT_LT(peak, 1.0);
  }
}

TEST_F(MusicSynthTest, AnUnloadedTrackIsCutOffAndTellsNoEnd) {
  ASSERT_TRUE(synth->Load(testing::NoteMidi(400, 73, 72, 400)));
  RenderToEnd(200);
  const float playing = peak;
  ASSERT_GT(playing, 0.01);
  synth->Unload();
  EXPECT_FALSE(synth->HasTrack());
  EXPECT_EQ(RenderToEnd(1000), -1);
  // Only the reverberation of what was played dies away; the note itself stopped.
  std::vector<float> piece(2 * kPiece);
  synth->Render(piece.data(), kPiece);
  float after = 0;
  for (const float sample : piece) after = std::max(after, std::abs(sample));
  EXPECT_LT(after, playing / 20);
}

TEST(RenderThreadTest, RunsOnceAtItsStartAndAgainForAWakeEvenOneThatCameWhileItWorked) {
  std::mutex mutex;
  std::condition_variable changed;
  int runs = 0;
  bool released = false;
  const auto waitForRuns = [&](int count) {
    std::unique_lock lock(mutex);
    // A bound for a broken thread only: a working one gets there as soon as it is scheduled.
    return changed.wait_for(lock, std::chrono::seconds(30), [&] { return runs == count; });
  };
  {
    RenderThread thread([&] {
      std::unique_lock lock(mutex);
      ++runs;
      changed.notify_all();
      // The first run holds on until the test has woken the thread.
      changed.wait(lock, [&] { return runs > 1 || released; });
    });
    ASSERT_TRUE(waitForRuns(1));
    thread.Wake();
    {
      const std::lock_guard lock(mutex);
      released = true;
    }
    changed.notify_all();
    ASSERT_TRUE(waitForRuns(2)) << "a wake while it worked was lost";
    thread.Wake();
    ASSERT_TRUE(waitForRuns(3));
  }  // ends the thread: no hang, and nothing runs after
  EXPECT_LE(runs, 4);
}

}  // namespace
}  // namespace zorvani
