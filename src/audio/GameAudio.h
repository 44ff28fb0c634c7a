#pragma once
// The game's sounds and music: the Sound and Music options, the five sound effects on one
// channel, and the playlist of up to ten MIDI tracks, played in turn. Files are found with the
// skin prefix in their names, beside the program or in the installed data folder.
//
// Everything here runs on the window thread. The end of a track and the loss of the audio device
// are noticed on the audio thread and handed over through `postToWindowThread`. Without an audio
// device everything runs silently; a device lost while the game runs is opened again when the
// window asks (RecoverDevice), and the music goes on with the track it was playing.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Messages.h"
#include "MusicPlayer.h"
#include "AudioDevice.h"
#include "SoundChannel.h"
#include "Sounds.h"

namespace zorvani {

inline constexpr const char* kDefaultSkinPrefix = "Zorvani";
inline constexpr int kMusicEntries = 10;
// CurrentTrack at or above this marks entry CurrentTrack - kPendingMark as waiting to start.
inline constexpr int kPendingMark = 10;

// How a track's playing came to an end.
enum class MediaNotifyResult { Successful, Superseded, Aborted, Failure };

class GameAudio : public Sounds {
 public:
  using PostToWindowThread = std::function<void(std::function<void()>)>;

  // Plays through the machine's audio device, named to the desktop's mixer by `identity`.
  // `programDir` ends with '/'; `postToWindowThread` must queue its work for the window thread
  // (it is called from the audio thread).
  GameAudio(std::string programDir, std::string skinPrefix, Messages& messages,
            PostToWindowThread postToWindowThread, StreamIdentity identity = {});
  // Plays through the given channel and music player.
  GameAudio(std::string programDir, std::string skinPrefix, Messages& messages,
            PostToWindowThread postToWindowThread, std::unique_ptr<SoundChannel> channel,
            std::unique_ptr<MusicPlayer> music);
  ~GameAudio() override;
  GameAudio(const GameAudio&) = delete;
  GameAudio& operator=(const GameAudio&) = delete;

  // Reads the reel-stop ("0.wav") and count ("3.wav") sounds into memory, once, at start-up. A
  // file that cannot be read is reported in a message box and that sound stays silent.
  void LoadSounds();
  // Finds the tracks "0.mid" to "9.mid", once, at start-up.
  void BuildMusicList();

  // The files of a chosen skin: named with `skinPrefix`, looked for beside the program first
  // (or in the installed data folder) and then in `skinDir` (ending in '/'; empty for the built-in
  // skin). Takes effect for the sounds played from now on; LoadSounds and BuildMusicList read the
  // rest again.
  void SetSkinFiles(std::string skinDir, std::string skinPrefix);
  // Changes to another skin while the game runs: its held sounds and music list are read, the
  // playing track stops and the new list's first track starts at the next StartPendingTrack.
  void SwitchSkin(std::string skinDir, std::string skinPrefix);
  const std::string& SkinPrefix() const { return skinPrefix_; }

  bool SoundOn() const { return soundOn_; }
  bool MusicOn() const { return musicOn_; }
  void ToggleSound() { soundOn_ = !soundOn_; }
  // Music off stops the track at once; music on starts the current track from its beginning.
  void ToggleMusic();

  // Moves CurrentTrack to the next entry whose file exists now, wrapping after 9; to 9 when none.
  void NextTrack();
  // The news from the music player; only a track that played to its end moves the playlist on,
  // and the next track starts at the next StartPendingTrack.
  void OnTrackNotify(MediaNotifyResult result);

  const std::array<std::string, kMusicEntries>& MusicFiles() const { return musicFiles_; }
  int CurrentTrack() const { return currentTrack_; }
  const std::vector<std::uint8_t>& ReelStopSound() const { return reelStopSound_; }
  const std::vector<std::uint8_t>& CountSound() const { return countSound_; }

  void PlayReelStopSound() override;
  void PlayCountSound() override;
  void PlayCoinSound() override;
  void PlayStartSound() override;
  // Plays whatever the Sound option says. With wait, `beforeWaiting` runs first (the window
  // shows what has been drawn, since it cannot repaint while the game waits).
  void PlayWinSound(bool wait) override;
  void SetBeforeWaiting(std::function<void()> beforeWaiting) {
    beforeWaiting_ = std::move(beforeWaiting);
  }
  void StartFirstTrack() override;
  // Starts the track marked as pending, once; while Music is off it stays pending.
  void StartPendingTrack() override;
  // Whether the next StartPendingTrack would start a track: one is pending, Music is on, and the
  // device is not lost (a track waits for its return).
  bool TrackWaiting() const {
    return musicOn_ && currentTrack_ >= kPendingMark && !DeviceLost();
  }
  // Called whenever a track becomes pending with Music on, so that the window polls
  // StartPendingTrack only while there is something to start (an idle game sleeps).
  void SetOnTrackWaiting(std::function<void()> onTrackWaiting) {
    onTrackWaiting_ = std::move(onTrackWaiting);
  }

  // Lets the audio device rest when nothing sounds and no music is to play (Music off, or no
  // tracks): no mixing thread then wakes the machine while the game stands still. The next sound
  // or track wakes it. False while a sound still plays or music is on: ask again later.
  bool RestIfSilent();
  // Called whenever something starts to sound or Music is switched off: the window asks
  // RestIfSilent a while after the last of these.
  void SetOnActivity(std::function<void()> onActivity) { onActivity_ = std::move(onActivity); }

  // A press that is about to play (SPIN, a bet, Sound or Music switched on): a resting device
  // opens now, so that the sounds that follow start on time and whole.
  void WakeForPress();

  // The audio device went away (its sound server stopped): it is closed, one line says so, and
  // `onDeviceLost` tells the window to call RecoverDevice until it is back.
  void OnDeviceRemoved();
  void SetOnDeviceLost(std::function<void()> onDeviceLost) {
    onDeviceLost_ = std::move(onDeviceLost);
  }
  // Tries to open a lost device again; true when there is nothing more to try (it is open, or
  // was never lost). The music starts again with the track it was playing.
  bool RecoverDevice();
  bool DeviceLost() const { return device_ && device_->IsLost(); }

 private:
  // The file skin prefix + `suffix`: a data file, else the chosen skin's; when there is none,
  // its path beside the program.
  std::string DataFile(const std::string& suffix) const;
  void LoadHeldSound(HeldSound which, const std::string& suffix, std::vector<std::uint8_t>& into);
  void PlayCurrentTrack();
  void CloseTrack();
  // Before anything sounds: the device wakes if it rests, and the window hears of it.
  void WakeDevice();
  // The device could not be opened, or went away.
  void ReportLost();
  void MarkPending();

  std::string programDir_;
  std::string skinDir_;
  std::string skinPrefix_;
  Messages& messages_;
  PostToWindowThread postToWindowThread_;
  std::function<void()> onTrackWaiting_;
  std::function<void()> onActivity_;
  std::function<void()> onDeviceLost_;
  std::unique_ptr<AudioDevice> device_;
  std::unique_ptr<SoundChannel> channel_;
  std::unique_ptr<MusicPlayer> music_;

  bool soundOn_ = true;
  bool musicOn_ = true;
  std::function<void()> beforeWaiting_;
  std::vector<std::uint8_t> reelStopSound_;
  std::vector<std::uint8_t> countSound_;
  std::array<std::string, kMusicEntries> musicFiles_;
  int currentTrack_ = 0;

  // Counts the tracks started and closed, so that news of a track's end that arrives after it
  // was closed or replaced is recognised as stale.
  std::uint64_t trackSerial_ = 0;
  // Work handed to the window thread reaches this object only while it lives.
  std::shared_ptr<GameAudio*> self_;
};

}  // namespace zorvani
