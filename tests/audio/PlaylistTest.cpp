// The music playlist: which track plays next, the pending mark, the player's news and the Music
// option, on a recording music player.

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

class PlaylistTest : public ::testing::Test {
 protected:
  void Start(const std::vector<int>& present) {
    for (const int entry : present) dir.Write("Zorvani" + std::to_string(entry) + ".mid", "MThd");
    auto player = std::make_unique<FakeMusicPlayer>(log);
    music = player.get();
    audio = std::make_unique<GameAudio>(dir.Path(), kDefaultSkinPrefix, messages, posted.Poster(),
                                        std::make_unique<FakeSoundChannel>(log), std::move(player));
    audio->BuildMusicList();
  }
  // The track being played reaches its end and the window thread hears of it.
  void PlayToEnd() {
    music->EndTrack();
    posted.RunAll();
  }
  // Several ticks of the window's 100 ms timer.
  void Ticks(int count = 3) {
    for (int i = 0; i < count; ++i) audio->StartPendingTrack();
  }
  std::vector<std::string> Opened() const { return log.Matching("Open"); }

  TempDir dir;
  fakes::CallLog log;
  fakes::FakeMessages messages{log};
  PostedWork posted;
  FakeMusicPlayer* music = nullptr;
  std::unique_ptr<GameAudio> audio;
};

struct RotationCase {
  const char* name;
  std::vector<int> present;
  std::vector<std::string> opened;  // over four tracks' worth of ticks and ends
};
void PrintTo(const RotationCase& c, std::ostream* out) {
  *out << c.name;
}

class PlaylistRotationTest : public PlaylistTest,
                             public ::testing::WithParamInterface<RotationCase> {};

TEST_P(PlaylistRotationTest, PlaysThePresentEntriesInTurn) {
  const RotationCase& c = GetParam();
  Start(c.present);
  for (int entry = 0; entry < kMusicEntries; ++entry) {
    const bool listed = std::find(c.present.begin(), c.present.end(), entry) != c.present.end();
    EXPECT_EQ(audio->MusicFiles()[static_cast<std::size_t>(entry)].empty(), !listed) << entry;
  }

  audio->StartFirstTrack();
  for (int track = 0; track < 4; ++track) {
    Ticks();
    if (!c.present.empty()) PlayToEnd();
  }
  EXPECT_EQ(Opened(), c.opened);
  EXPECT_EQ(log.Count("Message"), 0);
  if (c.present.empty()) {
    EXPECT_EQ(audio->CurrentTrack(), 9);
  }
}

INSTANTIATE_TEST_SUITE_P(Entries, PlaylistRotationTest,
                         ::testing::Values(RotationCase{"ZeroThreeSeven",
                                                        {0, 3, 7},
                                                        {"Open Zorvani0.mid", "Open Zorvani3.mid",
                                                         "Open Zorvani7.mid", "Open Zorvani0.mid"}},
                                           RotationCase{"OnlyNine",
                                                        {9},
                                                        {"Open Zorvani9.mid", "Open Zorvani9.mid",
                                                         "Open Zorvani9.mid", "Open Zorvani9.mid"}},
                                           RotationCase{"None", {}, {}}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(PlaylistTest, PendingTrackStartsOnceAtTheNextTickAndTheNextOneAfterItsEnd) {
  Start({3, 7});
  audio->StartFirstTrack();
  EXPECT_EQ(audio->CurrentTrack(), 13);
  EXPECT_TRUE(Opened().empty());

  Ticks();
  EXPECT_EQ(audio->CurrentTrack(), 3);
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Open Zorvani3.mid", "Play"}));

  log.Clear();
  PlayToEnd();
  EXPECT_EQ(audio->CurrentTrack(), 17);
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"Close"});
  Ticks();
  EXPECT_EQ(audio->CurrentTrack(), 7);
  EXPECT_EQ(Opened(), std::vector<std::string>{"Open Zorvani7.mid"});
}

TEST_F(PlaylistTest, FirstTrackWaitsForTheMusicOption) {
  Start({0, 3});
  audio->ToggleMusic();
  audio->StartFirstTrack();
  Ticks();
  EXPECT_EQ(audio->CurrentTrack(), 0);
  EXPECT_TRUE(Opened().empty());
}

TEST_F(PlaylistTest, NextTrackSeesFilesRemovedButNotFilesAddedAfterTheListWasBuilt) {
  Start({0, 3, 7});
  audio->StartFirstTrack();
  Ticks();
  std::filesystem::remove(dir.Path() + "Zorvani3.mid");
  dir.Write("Zorvani5.mid", "MThd");
  PlayToEnd();
  Ticks();
  EXPECT_EQ(Opened(), (std::vector<std::string>{"Open Zorvani0.mid", "Open Zorvani7.mid"}));
}

struct NotifyCase {
  const char* name;
  MediaNotifyResult result;
  int currentTrack;
  bool closes;
};
void PrintTo(const NotifyCase& c, std::ostream* out) {
  *out << c.name;
}

class PlaylistNotifyTest : public PlaylistTest, public ::testing::WithParamInterface<NotifyCase> {};

TEST_P(PlaylistNotifyTest, OnlyASuccessfulEndMovesOn) {
  Start({0, 3});
  audio->StartFirstTrack();
  Ticks();
  log.Clear();
  audio->OnTrackNotify(GetParam().result);
  EXPECT_EQ(audio->CurrentTrack(), GetParam().currentTrack);
  EXPECT_EQ(log.Count("Close"), GetParam().closes ? 1 : 0);
  EXPECT_TRUE(Opened().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Results, PlaylistNotifyTest,
    ::testing::Values(NotifyCase{"Successful", MediaNotifyResult::Successful, 13, true},
                      NotifyCase{"Superseded", MediaNotifyResult::Superseded, 0, false},
                      NotifyCase{"Aborted", MediaNotifyResult::Aborted, 0, false},
                      NotifyCase{"Failure", MediaNotifyResult::Failure, 0, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(PlaylistTest, MusicOffStopsAtOnceAndOnRestartsTheSameTrack) {
  Start({0, 3, 7});
  audio->StartFirstTrack();
  Ticks();
  PlayToEnd();
  Ticks();  // track 3 playing
  log.Clear();

  audio->ToggleMusic();
  EXPECT_FALSE(audio->MusicOn());
  // Stopped, and the synthesizer let go of while Music stays off.
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"Release"});
  Ticks();
  EXPECT_TRUE(Opened().empty());

  log.Clear();
  audio->ToggleMusic();
  EXPECT_TRUE(audio->MusicOn());
  EXPECT_EQ(audio->CurrentTrack(), 3);
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Open Zorvani3.mid", "Play"}));
}

TEST_F(PlaylistTest, PendingTrackWaitsWhileMusicIsOffAndStartsWithIt) {
  Start({0, 3});
  audio->StartFirstTrack();
  Ticks();
  PlayToEnd();  // track 3 pending
  log.Clear();
  audio->ToggleMusic();
  Ticks();  // the window's timer goes on ticking while Music is off
  EXPECT_EQ(log.Count("Open"), 0);
  EXPECT_EQ(log.Count("Play"), 0);
  EXPECT_EQ(audio->CurrentTrack(), 13);
  log.Clear();
  audio->ToggleMusic();
  EXPECT_EQ(audio->CurrentTrack(), 3);
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Open Zorvani3.mid", "Play"}));
  Ticks();
  EXPECT_EQ(log.Count("Open"), 1);
}

// The window polls StartPendingTrack only between a call of the waiting hook and the tick that
// finds nothing (more) to start.
TEST_F(PlaylistTest, WaitingHookAndStateFollowThePendingTrack) {
  Start({0, 3});
  int calls = 0;
  audio->SetOnTrackWaiting([&] { ++calls; });
  EXPECT_FALSE(audio->TrackWaiting());
  audio->StartFirstTrack();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(audio->TrackWaiting());
  Ticks(1);
  EXPECT_FALSE(audio->TrackWaiting());

  PlayToEnd();
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(audio->TrackWaiting());
  audio->ToggleMusic();  // off: the track stays pending, but nothing is waiting to start
  EXPECT_FALSE(audio->TrackWaiting());
  audio->ToggleMusic();  // on: it starts at once, without a tick
  EXPECT_FALSE(audio->TrackWaiting());
  EXPECT_EQ(Opened(), (std::vector<std::string>{"Open Zorvani0.mid", "Open Zorvani3.mid"}));

  // A track ending while Music is off cannot happen (off stops it); a stale end is ignored.
  audio->ToggleMusic();
  PlayToEnd();
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(audio->TrackWaiting());
}

TEST_F(PlaylistTest, EndOfATrackHeardAfterItWasStoppedIsIgnored) {
  Start({0, 3});
  audio->StartFirstTrack();
  Ticks();
  audio->ToggleMusic();
  PlayToEnd();  // the audio thread's news was already on its way
  Ticks();
  EXPECT_EQ(audio->CurrentTrack(), 0);
  EXPECT_EQ(Opened(), std::vector<std::string>{"Open Zorvani0.mid"});
}

TEST_F(PlaylistTest, TrackThatCannotBeOpenedIsReportedOnceAndKeepsItsPlace) {
  Start({0, 3});
  music->openErrors["Zorvani0.mid"] = "Not a Standard MIDI file: Zorvani0.mid";
  audio->StartFirstTrack();
  Ticks(10);
  EXPECT_EQ(log.Matching("Message"),
            std::vector<std::string>{"Message Not a Standard MIDI file: Zorvani0.mid"});
  EXPECT_EQ(log.Count("Play"), 0);
  EXPECT_EQ(audio->CurrentTrack(), 0);
}

// A chosen skin's folder fills in the tracks that are not beside the program; those beside it win.
TEST_F(PlaylistTest, TracksBesideTheProgramComeBeforeTheChosenSkinsOwn) {
  Start({});
  TempDir skin;
  dir.Write("Neon0.mid", "MThd");
  skin.Write("neon0.MID", "MThd");
  skin.Write("Neon2.mid", "MThd");
  audio->SetSkinFiles(skin.Path(), "Neon");
  audio->BuildMusicList();
  EXPECT_EQ(audio->MusicFiles()[0], dir.Path() + "Neon0.mid");
  EXPECT_EQ(audio->MusicFiles()[1], "");
  EXPECT_EQ(audio->MusicFiles()[2], skin.Path() + "Neon2.mid");
  EXPECT_EQ(audio->SkinPrefix(), "Neon");
}

}  // namespace
}  // namespace zorvani
