// The five sound effects on a recording channel: the Sound option, the win sound's wait, and
// loading the two sounds held in memory.

#include <gtest/gtest.h>

#include <filesystem>

#include "AudioTestSupport.h"
#include "FakeMessages.h"
#include "GameAudio.h"

namespace zorvani {
namespace {

using testing::FakeMusicPlayer;
using testing::FakeSoundChannel;
using testing::PostedWork;
using testing::TempDir;

// Fixture for the sound effects: each test builds one GameAudio with Make, and its fake sound
// channel and fake music player both write into `log`, so a test checks what reached the channel
// by comparing the logged lines.
class SoundEffectsTest : public ::testing::Test {
 protected:
  // Replaces any earlier GameAudio, so the returned reference lasts until the next Make or the end
  // of the test. The prefix picks the file names looked for in `dir`: with "Lucky", the coin sound
  // is Lucky1.wav.
  GameAudio& Make(const std::string& prefix = kDefaultSkinPrefix) {
    audio = std::make_unique<GameAudio>(dir.Path(), prefix, messages, posted.Poster(),
                                        std::make_unique<FakeSoundChannel>(log),
                                        std::make_unique<FakeMusicPlayer>(log));
    return *audio;
  }

  TempDir dir;
  fakes::CallLog log;
  // Built from `log`, so it must stay declared after `log`: members are initialised in declaration
  // order.
  fakes::FakeMessages messages{log};
  PostedWork posted;
  std::unique_ptr<GameAudio> audio;
};

// One row per effect: `play` calls it, `line` is what the channel should log for it, and
// `playsWithSoundOff` marks the one effect the Sound option does not silence.
struct EffectCase {
  const char* name;
  void (*play)(GameAudio&);
  const char* line;
  bool playsWithSoundOff;
};

// ReelStop and Count are logged as PlayHeld, played from memory; the other three are logged as
// PlayFile with a file name built from the prefix and a number.
const EffectCase kEffects[] = {
    {"ReelStop", [](GameAudio& a) { a.PlayReelStopSound(); }, "PlayHeld ReelStop", false},
    {"Count", [](GameAudio& a) { a.PlayCountSound(); }, "PlayHeld Count", false},
    {"Coin", [](GameAudio& a) { a.PlayCoinSound(); }, "PlayFile Zorvani1.wav", false},
    {"Start", [](GameAudio& a) { a.PlayStartSound(); }, "PlayFile Zorvani7.wav", false},
    {"Win", [](GameAudio& a) { a.PlayWinSound(false); }, "PlayFile ZorvaniWin.wav", true},
};

TEST_F(SoundEffectsTest, SoundOptionSilencesEverythingButTheWinSound) {
  GameAudio& game = Make();
  ASSERT_TRUE(game.SoundOn());
  for (const EffectCase& effect : kEffects) {
    log.Clear();
    effect.play(game);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{effect.line})
        << effect.name << " with sound on";
  }

  game.ToggleSound();
  ASSERT_FALSE(game.SoundOn());
  for (const EffectCase& effect : kEffects) {
    log.Clear();
    effect.play(game);
    // Counts the one expected line instead of comparing the whole log, so with Sound off the check
    // asks only whether that line appeared once or not at all.
    EXPECT_EQ(log.Count(effect.line), effect.playsWithSoundOff ? 1 : 0)
        << effect.name << " with sound off";
  }

  game.ToggleSound();
  EXPECT_TRUE(game.SoundOn());
}

TEST_F(SoundEffectsTest, WinSoundWaitsOnlyWhenAskedTo) {
  GameAudio& game = Make();
  // The window gets its chance to show what was drawn before the game stands still.
  game.SetBeforeWaiting([this] { log.Add("window shown"); });
  // Without a wait, the before-waiting hook is not called; with one, the expected lines show the
  // hook running after the play and before WaitUntilSilent.
  game.PlayWinSound(false);
  game.PlayWinSound(true);
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"PlayFile ZorvaniWin.wav", "window shown",
                                                   "PlayFile ZorvaniWin.wav", "WaitUntilSilent"}));
}

TEST_F(SoundEffectsTest, SoundFilesAreFoundWithTheSkinPrefixWithoutRegardToCase) {
  dir.Write("LUCKY1.WAV", testing::ToneWav(10));
  GameAudio& game = Make("Lucky");
  game.PlayCoinSound();
  game.PlayStartSound();
  // Only LUCKY1.WAV exists, and it is found despite its case; the start sound has no file, yet the
  // channel is still given Lucky7.wav, the name built from the prefix.
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"PlayFile LUCKY1.WAV", "PlayFile Lucky7.wav"}));
}

TEST_F(SoundEffectsTest, HeldSoundsAreReadOnceIntoMemory) {
  const auto reelStop = testing::ToneWav(40);
  const auto count = testing::ToneWav(20);
  dir.Write("Zorvani0.wav", reelStop);
  dir.Write("Zorvani3.wav", count);
  GameAudio& game = Make();
  game.LoadSounds();
  // Replacing the files afterwards changes nothing: the sounds play from memory.
  std::filesystem::remove(dir.Path() + "Zorvani0.wav");
  game.PlayReelStopSound();

  EXPECT_EQ(game.ReelStopSound(), reelStop);
  EXPECT_EQ(game.CountSound(), count);
  // Each Hold line carries the byte count of the sound taken into memory, which shows the whole
  // file was read.
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                             "Hold ReelStop " + std::to_string(reelStop.size()),
                             "Hold Count " + std::to_string(count.size()), "PlayHeld ReelStop"}));
}

struct UnreadableCase {
  const char* name;
  const char* badFile;
  bool asFolder;  // a folder where the file should be, else no file at all
  const char* error;
};
void PrintTo(const UnreadableCase& c, std::ostream* out) {
  *out << c.name;
}

class UnreadableSoundTest : public SoundEffectsTest,
                            public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableSoundTest, IsReportedOnceAndTheOtherSoundStillLoads) {
  const UnreadableCase& c = GetParam();
  for (const char* name : {"Zorvani0.wav", "Zorvani3.wav"}) {
    if (std::string(name) != c.badFile) dir.Write(name, testing::ToneWav(20));
  }
  if (c.asFolder) std::filesystem::create_directory(dir.Path() + c.badFile);

  Make().LoadSounds();
  // For MissingCount this expects "Message File not found: " followed by the folder and
  // Zorvani3.wav, and only the reel stop's Hold.
  EXPECT_EQ(log.Matching("Message"), std::vector<std::string>{std::string("Message ") + c.error +
                                                              ": " + dir.Path() + c.badFile});
  EXPECT_EQ(log.Count("Hold"), 1);
}

// The lambda names each instance after its case, and PrintTo prints that same name in failure
// output.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableSoundTest,
    ::testing::Values(UnreadableCase{"MissingReelStop", "Zorvani0.wav", false, "File not found"},
                      UnreadableCase{"MissingCount", "Zorvani3.wav", false, "File not found"},
                      UnreadableCase{"FolderInsteadOfCount", "Zorvani3.wav", true,
                                     "Is a directory"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace zorvani
