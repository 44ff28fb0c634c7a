// The sounds and music through SDL's dummy audio driver, which plays in real time without a
// sound card: one channel, the win sound's wait, a machine without any audio device, music files
// that cannot be played, how soon the end of a track is noticed, and our generated recordings.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <thread>

#include "AudioDevice.h"
#include "AudioTestSupport.h"
#include "FakeMessages.h"
#include "FluidMusicPlayer.h"
#include "GameAudio.h"
#include "MixerChannel.h"

namespace zorvani {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using testing::PostedWork;
using testing::TempDir;

long long MsSince(Clock::time_point start) {
  return std::chrono::duration_cast<milliseconds>(Clock::now() - start).count();
}

class DeviceTest : public ::testing::Test {
 protected:
  GameAudio& Make(const std::string& programDir) {
    audio = std::make_unique<GameAudio>(programDir, kDefaultSkinPrefix, messages, posted.Poster());
    return *audio;
  }
  GameAudio& Make() { return Make(dir.Path()); }
  void WriteSounds(int winMs = 1500) {
    dir.Write("Zorvani0.wav", testing::ToneWav(40));
    dir.Write("Zorvani3.wav", testing::ToneWav(30));
    dir.Write("Zorvani1.wav", testing::ToneWav(200));
    dir.Write("Zorvani7.wav", testing::ToneWav(200));
    dir.Write("ZorvaniWin.wav", testing::ToneWav(winMs));
  }

  TempDir dir;
  fakes::CallLog log;
  fakes::FakeMessages messages{log};
  PostedWork posted;
  std::unique_ptr<GameAudio> audio;
};

TEST_F(DeviceTest, MissingReelStopSoundIsReportedOnceAndTheGameGoesOn) {
  dir.Write("Zorvani3.wav", testing::ToneWav(60));
  dir.Write("Zorvani0.mid", testing::NoteMidi(3000));
  GameAudio& game = Make();
  game.LoadSounds();
  game.BuildMusicList();
  game.StartFirstTrack();
  game.StartPendingTrack();
  EXPECT_EQ(log.Lines(),
            std::vector<std::string>{"Message File not found: " + dir.Path() + "Zorvani0.wav"});
  EXPECT_EQ(game.CurrentTrack(), 0);

  game.PlayReelStopSound();
  EXPECT_EQ(Mix_Playing(0), 0);
  game.PlayCountSound();
  EXPECT_EQ(Mix_Playing(0), 1);
}

TEST_F(DeviceTest, SoundThatCannotBeDecodedIsReportedWithItsFileName) {
  dir.Write("Zorvani0.wav", "RIFF but nothing like a wave");
  dir.Write("Zorvani3.wav", testing::ToneWav(30));
  GameAudio& game = Make();
  game.LoadSounds();
  ASSERT_EQ(log.Count("Message"), 1);
  EXPECT_TRUE(log.Lines().front().ends_with(": " + dir.Path() + "Zorvani0.wav"))
      << log.Lines().front();
  game.PlayReelStopSound();
  EXPECT_EQ(Mix_Playing(0), 0);
}

TEST_F(DeviceTest, StartingASoundEndsTheOnePlaying) {
  WriteSounds(1500);
  GameAudio& game = Make();
  game.LoadSounds();
  game.PlayWinSound(false);
  ASSERT_EQ(Mix_Playing(0), 1);
  game.PlayCountSound();
  SDL_Delay(300);  // ten times the count tick, a fifth of the win sound
  EXPECT_EQ(Mix_Playing(0), 0);
}

TEST_F(DeviceTest, WinSoundWithWaitReturnsWhenItHasEnded) {
  WriteSounds(300);
  GameAudio& game = Make();
  const auto start = Clock::now();
  game.PlayWinSound(true);
  EXPECT_GE(MsSince(start), 250);
  EXPECT_EQ(Mix_Playing(0), 0);
}

TEST_F(DeviceTest, SoundFileThatCannotBeReadEndsTheOnePlaying) {
  struct Case {
    const char* name;
    bool garbage;  // a file that is not a wave, else no file at all
  };
  for (const Case c : {Case{"missing", false}, Case{"not a wave", true}}) {
    SCOPED_TRACE(c.name);
    WriteSounds(1500);
    std::filesystem::remove(dir.Path() + "Zorvani1.wav");
    if (c.garbage) dir.Write("Zorvani1.wav", "RIFF but nothing like a wave");
    GameAudio& game = Make();
    game.PlayStartSound();
    ASSERT_EQ(Mix_Playing(0), 1);
    game.PlayCoinSound();
    EXPECT_EQ(Mix_Playing(0), 0);
    EXPECT_TRUE(log.Lines().empty());  // played sounds are not reported
  }
}

TEST_F(DeviceTest, MissingWinSoundDoesNotWaitOnTheSoundBefore) {
  WriteSounds(300);
  dir.Write("Zorvani7.wav", testing::ToneWav(2500));
  std::filesystem::remove(dir.Path() + "ZorvaniWin.wav");
  GameAudio& game = Make();
  game.PlayStartSound();
  ASSERT_EQ(Mix_Playing(0), 1);
  const auto start = Clock::now();
  game.PlayWinSound(true);
  EXPECT_LT(MsSince(start), 200);
  EXPECT_EQ(Mix_Playing(0), 0);
}

// Whether SDL2_mixer has a device open (resting closes it). The one question that may be asked
// of it while closed: Mix_Playing and the like would read freed channels.
bool DeviceOpen() {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  return Mix_QuerySpec(&frequency, &format, &channels) != 0;
}

TEST_F(DeviceTest, DeviceRestsOnlyWhenSilentAndWakesForTheNextSound) {
  WriteSounds(300);
  GameAudio& game = Make();
  int activity = 0;
  game.SetOnActivity([&] { ++activity; });
  game.LoadSounds();
  game.BuildMusicList();  // no tracks: no music to keep the device awake
  game.PlayWinSound(false);
  EXPECT_FALSE(game.RestIfSilent()) << "rested while the win sound played";
  EXPECT_TRUE(DeviceOpen());
  SDL_Delay(450);
  EXPECT_TRUE(game.RestIfSilent());
  EXPECT_FALSE(DeviceOpen());
  EXPECT_TRUE(game.RestIfSilent()) << "resting again is harmless";
  game.PlayWinSound(true);  // a wait on a resting device neither hangs nor skips the sound
  game.PlayCountSound();    // a sound held since before the rest still plays
  EXPECT_TRUE(DeviceOpen());
  EXPECT_EQ(Mix_Playing(0), 1);
  EXPECT_EQ(activity, 4);  // LoadSounds, and each of the three sounds started
  game.ToggleSound();
  game.PlayReelStopSound();  // Sound off: nothing starts, nothing to report
  EXPECT_EQ(activity, 4);
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST_F(DeviceTest, MusicKeepsTheDeviceAwakeUntilItIsSwitchedOff) {
  dir.Write("Zorvani0.mid", testing::NoteMidi(400));
  GameAudio& game = Make();
  int activity = 0;
  game.SetOnActivity([&] { ++activity; });
  game.BuildMusicList();
  game.StartFirstTrack();
  game.StartPendingTrack();
  EXPECT_FALSE(game.RestIfSilent());
  ASSERT_EQ(posted.WaitAndRun(milliseconds(5000)), 1);
  EXPECT_FALSE(game.RestIfSilent()) << "rested between two tracks";
  game.ToggleMusic();  // off
  EXPECT_EQ(activity, 2);
  EXPECT_TRUE(game.RestIfSilent());
  EXPECT_FALSE(DeviceOpen());
  game.ToggleMusic();  // on again: the track plays to its end on the woken device
  EXPECT_TRUE(DeviceOpen());
  EXPECT_EQ(posted.WaitAndRun(milliseconds(5000)), 1) << "no music after the device woke";
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST_F(DeviceTest, WithoutAnAudioDeviceEverythingRunsSilently) {
  const ScopedEnv noDevice("SDL_AUDIODRIVER", "zorvani-no-such-driver");
  WriteSounds(1500);
  dir.Write("Zorvani0.mid", testing::NoteMidi(500));
  dir.Write("Zorvani1.mid", "not music");
  GameAudio& game = Make();
  game.LoadSounds();
  game.BuildMusicList();
  game.StartFirstTrack();
  for (int tick = 0; tick < 5; ++tick) game.StartPendingTrack();
  game.PlayReelStopSound();
  game.PlayCountSound();
  game.PlayCoinSound();
  game.PlayStartSound();
  const auto start = Clock::now();
  game.PlayWinSound(true);
  EXPECT_LT(MsSince(start), 1000) << "waited for a win sound nobody can hear";
  game.OnTrackNotify(MediaNotifyResult::Successful);
  game.StartPendingTrack();  // the unplayable track 1
  game.ToggleSound();
  game.ToggleMusic();
  game.ToggleMusic();
  EXPECT_FALSE(game.SoundOn());
  EXPECT_TRUE(game.MusicOn());
  EXPECT_EQ(posted.RunAll(), 0);
  EXPECT_TRUE(log.Lines().empty());
}

// What SDL sends on its audio thread when the open device goes away (the sound server stopped).
void PushDeviceRemoved(bool capture = false) {
  SDL_Event event{};
  event.type = SDL_AUDIODEVICEREMOVED;
  event.adevice.iscapture = capture ? 1 : 0;
  SDL_PushEvent(&event);
}

TEST_F(DeviceTest, LostDeviceIsOpenedAgainAndTheMusicGoesOn) {
  WriteSounds(300);
  dir.Write("Zorvani0.mid", testing::NoteMidi(400));
  GameAudio& game = Make();
  int lost = 0;
  game.SetOnDeviceLost([&] { ++lost; });
  game.LoadSounds();
  game.BuildMusicList();
  game.StartFirstTrack();
  game.StartPendingTrack();
  ASSERT_EQ(game.CurrentTrack(), 0);

  PushDeviceRemoved(true);  // a microphone is none of our business
  EXPECT_EQ(posted.RunAll(), 0);
  PushDeviceRemoved();
  EXPECT_EQ(posted.RunAll(), 1);
  EXPECT_EQ(lost, 1);
  EXPECT_TRUE(game.DeviceLost());
  EXPECT_FALSE(DeviceOpen());
  EXPECT_EQ(game.CurrentTrack(), 10) << "the track cut off is to start again";
  EXPECT_FALSE(game.TrackWaiting()) << "nothing to start before the device is back";
  game.PlayReelStopSound();  // silent meanwhile
  game.PlayWinSound(true);
  EXPECT_TRUE(game.RestIfSilent());

  {
    const ScopedEnv serverAway("SDL_AUDIODRIVER", "zorvani-no-such-driver");
    EXPECT_FALSE(game.RecoverDevice());
    EXPECT_TRUE(game.DeviceLost());
  }
  EXPECT_TRUE(game.RecoverDevice());
  EXPECT_FALSE(game.DeviceLost());
  EXPECT_TRUE(DeviceOpen());
  EXPECT_TRUE(game.RecoverDevice()) << "nothing more to do once open";
  EXPECT_EQ(lost, 1);

  ASSERT_TRUE(game.TrackWaiting());
  game.StartPendingTrack();
  EXPECT_EQ(game.CurrentTrack(), 0);
  EXPECT_EQ(posted.WaitAndRun(milliseconds(5000)), 1) << "the track did not play on";
  game.PlayCountSound();  // held from before the loss
  EXPECT_EQ(Mix_Playing(0), 1);
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST_F(DeviceTest, PressWakesARestingDeviceAndAFailedWakeCountsAsLost) {
  WriteSounds(300);
  GameAudio& game = Make();
  int lost = 0;
  game.SetOnDeviceLost([&] { ++lost; });
  game.LoadSounds();
  game.BuildMusicList();
  ASSERT_TRUE(game.RestIfSilent());
  ASSERT_FALSE(DeviceOpen());
  game.WakeForPress();
  EXPECT_TRUE(DeviceOpen());
  EXPECT_FALSE(game.DeviceLost());

  ASSERT_TRUE(game.RestIfSilent());
  {
    const ScopedEnv serverAway("SDL_AUDIODRIVER", "zorvani-no-such-driver");
    game.WakeForPress();
    EXPECT_TRUE(game.DeviceLost());
    EXPECT_EQ(lost, 1);
  }
  EXPECT_TRUE(game.RecoverDevice());
  game.PlayCountSound();
  EXPECT_EQ(Mix_Playing(0), 1);
}

TEST_F(DeviceTest, MusicFileThatCannotBePlayedIsReportedOnce) {
  dir.Write("Zorvani2.mid", "RIFF....WAVEfmt ");
  dir.Write("Zorvani5.mid", testing::NoteMidi(2000));
  GameAudio& game = Make();
  game.BuildMusicList();
  game.StartFirstTrack();
  for (int tick = 0; tick < 10; ++tick) game.StartPendingTrack();
  EXPECT_EQ(log.Lines(), std::vector<std::string>{
                             "Message Not a Standard MIDI file: " + dir.Path() + "Zorvani2.mid"});
  EXPECT_EQ(game.CurrentTrack(), 2);
}

TEST_F(DeviceTest, EndOfATrackIsNoticedAsItEnds) {
  constexpr int kTrackMs = 600;
  dir.Write("Zorvani0.mid", testing::NoteMidi(kTrackMs));
  dir.Write("Zorvani4.mid", testing::NoteMidi(kTrackMs));
  GameAudio& game = Make();
  game.BuildMusicList();
  game.StartFirstTrack();
  game.StartPendingTrack();
  ASSERT_TRUE(log.Lines().empty()) << log.Lines().front();
  const auto start = Clock::now();

  ASSERT_EQ(posted.WaitAndRun(milliseconds(5000)), 1) << "the end of the track was never noticed";
  const long long lateMs = MsSince(start) - kTrackMs;
  std::cout << "End of a " << kTrackMs << " ms track noticed " << lateMs
            << " ms after it (negative: before it)\n";
  RecordProperty("EndNoticedLateMs", std::to_string(lateMs));
  EXPECT_EQ(game.CurrentTrack(), 14);
  // Generous bounds for a loaded machine; the mixing call is a few milliseconds.
  EXPECT_GT(lateMs, -100) << "noticed before the track had played";
  EXPECT_LT(lateMs, 500);

  game.StartPendingTrack();
  EXPECT_EQ(game.CurrentTrack(), 4);
  EXPECT_EQ(posted.WaitAndRun(milliseconds(5000)), 1) << "the next track did not play to its end";
  EXPECT_EQ(game.CurrentTrack(), 10);
}

// Our recordings, where the build put them beside the program.
TEST(GeneratedRecordingsTest, SoundsHaveTheirLengthAndNoneClips) {
  struct Case {
    const char* file;
    int minMs;
    int maxMs;
  };
  // The count tick repeats every 75 ms; the win fanfare holds the game while it plays.
  const Case cases[] = {{"Zorvani0.wav", 60, 300},
                        {"Zorvani3.wav", 15, 75},
                        {"Zorvani1.wav", 150, 900},
                        {"Zorvani7.wav", 400, 2500},
                        {"ZorvaniWin.wav", 1200, 2000}};
  const AudioDevice device;
  ASSERT_TRUE(device.IsOpen()) << device.Error();
  for (const Case& c : cases) {
    const ChunkPtr chunk(Mix_LoadWAV((std::string(ZORVANI_BIN_DIR) + c.file).c_str()));
    ASSERT_TRUE(chunk) << c.file << ": " << Mix_GetError();
    // The device plays signed 16-bit stereo at 44.1 kHz; chunks are converted to it on loading.
    const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
    const std::size_t count = chunk->alen / sizeof(Sint16);
    const long long ms = static_cast<long long>(count) * 1000 / (AudioDevice::kFrequency * 2);
    int peak = 0;
    for (std::size_t i = 0; i < count; ++i) peak = std::max(peak, std::abs(int{samples[i]}));
    EXPECT_GE(ms, c.minMs) << c.file;
    EXPECT_LE(ms, c.maxMs) << c.file;
    EXPECT_LT(peak, 32000) << c.file << " clips";
    EXPECT_GT(peak, 4000) << c.file << " is hardly audible";
  }
}

TEST_F(DeviceTest, ReleasedMusicLetsGoOfTheSynthesizerAndPlaysAgainWhenOpened) {
  dir.Write("Zorvani0.mid", testing::NoteMidi(300));
  const AudioDevice device;
  ASSERT_TRUE(device.IsOpen()) << device.Error();
  FluidMusicPlayer player(device);
  std::atomic<int> ended{0};
  const std::string track = dir.Path() + "Zorvani0.mid";
  ASSERT_EQ(player.Open(track), "");
  player.Play([&] { ++ended; });
  EXPECT_TRUE(player.HoldsSynthesizer());
  player.Release();
  EXPECT_FALSE(player.HoldsSynthesizer());
  // Opened again, it reads the soundfont again and plays to the end.
  ASSERT_EQ(player.Open(track), "");
  player.Play([&] { ++ended; });
  const auto start = Clock::now();
  while (ended.load() == 0 && MsSince(start) < 5000) std::this_thread::sleep_for(milliseconds(10));
  EXPECT_EQ(ended.load(), 1);
}

TEST(GeneratedRecordingsTest, AtLeastFourMusicTracksOpen) {
  std::array<std::string, kMusicEntries> files;
  {
    fakes::CallLog log;
    fakes::FakeMessages messages(log);
    GameAudio game(ZORVANI_BIN_DIR, kDefaultSkinPrefix, messages, [](std::function<void()>) {});
    game.BuildMusicList();
    files = game.MusicFiles();
  }
  EXPECT_GE(std::count_if(files.begin(), files.end(), [](const auto& f) { return !f.empty(); }), 4);

  const AudioDevice device;
  ASSERT_TRUE(device.IsOpen()) << device.Error();
  FluidMusicPlayer player(device);
  for (const std::string& file : files) {
    if (!file.empty()) {
      EXPECT_EQ(player.Open(file), "") << file;
    }
  }
}

}  // namespace
}  // namespace zorvani
