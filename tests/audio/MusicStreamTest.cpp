// Music rendered ahead: the ring between the two threads, and the stream's filling, playing and
// end of track, driven step by step from the test (the reader's pulls are the clock), with a
// source that numbers its frames.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <numeric>
#include <vector>

#include "FrameRing.h"
#include "MusicStream.h"

namespace zorvani {
namespace {

using Samples = std::vector<std::int16_t>;

// Frames first..first+count-1, each frame holding its number on the left and its negative on
// the right.
Samples Numbered(int first, int count) {
  Samples out;
  for (int frame = first; frame < first + count; ++frame) {
    out.push_back(static_cast<std::int16_t>(frame));
    out.push_back(static_cast<std::int16_t>(-frame));
  }
  return out;
}

TEST(FrameRingTest, FramesComeOutInOrderAcrossTheWrapAndNeverOverfill) {
  FrameRing ring(100);
  ASSERT_EQ(ring.Capacity(), 128);
  // Chunks of sizes that share no factor with the capacity, so that they straddle its end at
  // every offset; the reader lags the writer by a varying amount.
  int written = 0, read = 0;
  for (int round = 0; round < 200; ++round) {
    const int in = 1 + round * 7 % 61;
    const Samples chunk = Numbered(written % 20000, in);
    written += ring.Write(chunk.data(), in);
    Samples out(static_cast<std::size_t>(2 * (1 + round * 5 % 53)));
    const int got = ring.Read(out.data(), static_cast<int>(out.size() / 2));
    out.resize(static_cast<std::size_t>(2 * got));
    ASSERT_EQ(out, Numbered(read % 20000, got)) << "round " << round;
    read += got;
    ASSERT_EQ(ring.Filled(), written - read);
    ASSERT_LE(ring.Filled(), ring.Capacity());
  }
  EXPECT_GT(read, 3 * ring.Capacity());

  // Full: the rest of a write is refused, and an empty ring gives nothing.
  const Samples many = Numbered(0, 200);
  const int space = ring.Capacity() - ring.Filled();
  EXPECT_EQ(ring.Write(many.data(), 200), space);
  EXPECT_EQ(ring.Filled(), 128);
  EXPECT_EQ(ring.Write(many.data(), 1), 0);
  ring.Clear();
  Samples none(2);
  EXPECT_EQ(ring.Read(none.data(), 1), 0);
  EXPECT_EQ(ring.Written(), 0u);
}

// A track of `endFrame` frames numbered from 0, rendered on demand; it counts what it rendered.
struct NumberedTrack {
  int endFrame;
  int rendered = 0;
  MusicStream::Source Source() {
    return [this](std::int16_t* out, int frames) {
      const Samples piece = Numbered(rendered, frames);
      std::copy(piece.begin(), piece.end(), out);
      rendered += frames;
      return rendered >= endFrame;
    };
  }
};

class MusicStreamTest : public ::testing::Test {
 protected:
  static constexpr int kAhead = 400;
  static constexpr int kLow = 200;
  static constexpr int kPiece = 50;

  Samples Pull(int frames, MusicStream::Pulled* pulled = nullptr) {
    Samples out(static_cast<std::size_t>(2 * frames), 7);  // anything but silence
    const MusicStream::Pulled result = stream.Pull(out.data(), frames);
    if (pulled != nullptr) *pulled = result;
    return out;
  }

  MusicStream stream{kAhead, kLow, kPiece};
  std::atomic<bool> stop{false};
};

TEST_F(MusicStreamTest, PlaysWhatWasRenderedWithoutAGapAndSilenceOnlyWhereNothingWas) {
  NumberedTrack track{100000};
  EXPECT_EQ(Pull(30), Samples(60, 0)) << "nothing rendered yet: silence";
  EXPECT_EQ(stream.Fill(track.Source(), stop), kAhead);
  EXPECT_EQ(stream.Fill(track.Source(), stop), 0) << "already full";

  // Pulls of the audio callback's odd sizes, filled again each time it asks.
  int played = 0, fills = 0;
  for (int callback = 0; callback < 100; ++callback) {
    const int frames = 37 + callback % 5;
    MusicStream::Pulled pulled;
    ASSERT_EQ(Pull(frames, &pulled), Numbered(played, frames)) << "callback " << callback;
    played += frames;
    if (pulled.wantsMore) {
      ++fills;
      EXPECT_GT(stream.Fill(track.Source(), stop), kAhead - kLow - kPiece);
    }
  }
  // Filled in a few large steps, not once a callback.
  EXPECT_GE(fills, played / kAhead);
  EXPECT_LE(fills, played / (kAhead - kLow - kPiece) + 1);

  // The writer falls behind: silence, then the music goes on where it stopped.
  const int left = track.rendered - played;
  Samples tail = Pull(left + 20);
  EXPECT_EQ(Samples(tail.begin(), tail.begin() + 2 * left), Numbered(played, left));
  EXPECT_EQ(Samples(tail.begin() + 2 * left, tail.end()), Samples(40, 0));
  stream.Fill(track.Source(), stop);
  EXPECT_EQ(Pull(10), Numbered(track.rendered - kAhead, 10));
}

TEST_F(MusicStreamTest, TheEndIsToldOnceWhenItsFrameIsPlayedNotWhenRendered) {
  NumberedTrack track{230};  // ends inside the fifth piece, frames 200 to 249
  stream.Fill(track.Source(), stop);
  MusicStream::Pulled pulled;
  Pull(249, &pulled);
  EXPECT_FALSE(pulled.ended) << "told before the end was played";
  Pull(1, &pulled);
  EXPECT_TRUE(pulled.ended);
  // The voices ring on after the end; the end is not told again.
  for (int callback = 0; callback < 20; ++callback) {
    Pull(40, &pulled);
    EXPECT_FALSE(pulled.ended);
    if (pulled.wantsMore) stream.Fill(track.Source(), stop);
  }

  // A new track: nothing of the old one is left, and its own end is told.
  stream.Reset();
  NumberedTrack next{60};
  EXPECT_EQ(Pull(10), Samples(20, 0));
  stream.Fill(next.Source(), stop);
  EXPECT_EQ(Pull(99, &pulled), Numbered(0, 99));
  EXPECT_FALSE(pulled.ended);
  Pull(1, &pulled);
  EXPECT_TRUE(pulled.ended);
}

TEST_F(MusicStreamTest, MoreIsAskedForOnceBelowTheLowMarkAndAFillingStopsWhenTold) {
  NumberedTrack track{100000};
  MusicStream::Pulled pulled;
  Pull(1, &pulled);
  EXPECT_TRUE(pulled.wantsMore) << "an empty stream asks at once";
  Pull(1, &pulled);
  EXPECT_FALSE(pulled.wantsMore) << "asked again before any filling";
  stream.Fill(track.Source(), stop);
  Pull(kAhead - kLow, &pulled);
  EXPECT_FALSE(pulled.wantsMore) << "at the low mark";
  Pull(1, &pulled);
  EXPECT_TRUE(pulled.wantsMore);
  Pull(1, &pulled);
  EXPECT_FALSE(pulled.wantsMore);

  // A filling told to stop renders nothing more (the player closing the track).
  int pieces = 0;
  const MusicStream::Source stopAfterTwo = [&](std::int16_t* out, int frames) {
    std::fill(out, out + 2 * frames, std::int16_t{0});
    if (++pieces == 2) stop = true;
    return false;
  };
  EXPECT_EQ(stream.Fill(stopAfterTwo, stop), 2 * kPiece);
  EXPECT_EQ(stream.Fill(stopAfterTwo, stop), 0);
}

}  // namespace
}  // namespace zorvani
