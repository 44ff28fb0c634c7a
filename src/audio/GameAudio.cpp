#include "GameAudio.h"

#include <algorithm>
#include <cstdio>

#include "AudioDevice.h"
#include "DataFolders.h"
#include "FileSearch.h"
#include "FluidMusicPlayer.h"
#include "MixerChannel.h"
#include "WholeFile.h"

namespace zorvani {

GameAudio::GameAudio(std::string programDir, std::string skinPrefix, Messages& messages,
                     PostToWindowThread postToWindowThread, StreamIdentity identity)
    : GameAudio(std::move(programDir), std::move(skinPrefix), messages,
                std::move(postToWindowThread), nullptr, nullptr) {
  device_ = std::make_unique<AudioDevice>(std::move(identity));
  channel_ = std::make_unique<MixerChannel>(*device_);
  music_ = std::make_unique<FluidMusicPlayer>(*device_);
  device_->SetOnRemoved([post = postToWindowThread_, self = std::weak_ptr<GameAudio*>(self_)] {
    post([self] {
      if (const std::shared_ptr<GameAudio*> alive = self.lock()) (*alive)->OnDeviceRemoved();
    });
  });
  // A machine without sound is no fault of the game: one line for whoever looks, no message box.
  if (!device_->IsOpen()) {
    std::fprintf(stderr, "Playing without sound: %s\n", device_->Error().c_str());
  }
}

GameAudio::GameAudio(std::string programDir, std::string skinPrefix, Messages& messages,
                     PostToWindowThread postToWindowThread, std::unique_ptr<SoundChannel> channel,
                     std::unique_ptr<MusicPlayer> music)
    : programDir_(std::move(programDir)),
      skinPrefix_(std::move(skinPrefix)),
      messages_(messages),
      postToWindowThread_(std::move(postToWindowThread)),
      channel_(std::move(channel)),
      music_(std::move(music)),
      self_(std::make_shared<GameAudio*>(this)) {}

// The music player goes before the channel, and both before the device they play on.
GameAudio::~GameAudio() {
  if (device_) device_->SetOnRemoved(nullptr);
}

std::string GameAudio::DataFile(const std::string& suffix) const {
  const std::string name = skinPrefix_ + suffix;
  // Beside the program (or installed with it) wins over the chosen skin's folder.
  if (std::string found = FindDataFile(programDir_, name); !found.empty()) return found;
  if (!skinDir_.empty()) {
    if (std::string inSkin = FindFileNoCase(skinDir_, name); !inSkin.empty()) return inSkin;
  }
  return DataFileOrBeside(programDir_, name);
}

void GameAudio::SetSkinFiles(std::string skinDir, std::string skinPrefix) {
  skinDir_ = std::move(skinDir);
  skinPrefix_ = std::move(skinPrefix);
}

void GameAudio::SwitchSkin(std::string skinDir, std::string skinPrefix) {
  SetSkinFiles(std::move(skinDir), std::move(skinPrefix));
  LoadSounds();
  BuildMusicList();
  CloseTrack();
  StartFirstTrack();
}

void GameAudio::LoadSounds() {
  WakeDevice();  // sounds are decoded for the open device
  LoadHeldSound(HeldSound::ReelStop, "0.wav", reelStopSound_);
  LoadHeldSound(HeldSound::Count, "3.wav", countSound_);
}

void GameAudio::LoadHeldSound(HeldSound which, const std::string& suffix,
                              std::vector<std::uint8_t>& into) {
  const std::string path = DataFile(suffix);
  FileBytes file = ReadWholeFile(path, kLargestSoundFile);
  if (!file.error.empty()) {
    messages_.ShowInformation(file.error);
    return;
  }
  into = std::move(file.bytes);
  if (const std::string error = channel_->Hold(which, into); !error.empty()) {
    messages_.ShowInformation(error + ": " + path);
  }
}

void GameAudio::PlayReelStopSound() {
  if (!soundOn_) return;
  WakeDevice();
  channel_->PlayHeld(HeldSound::ReelStop);
}

void GameAudio::PlayCountSound() {
  if (!soundOn_) return;
  WakeDevice();
  channel_->PlayHeld(HeldSound::Count);
}

void GameAudio::PlayCoinSound() {
  if (!soundOn_) return;
  WakeDevice();
  channel_->PlayFile(DataFile("1.wav"));
}

void GameAudio::PlayStartSound() {
  if (!soundOn_) return;
  WakeDevice();
  channel_->PlayFile(DataFile("7.wav"));
}

void GameAudio::PlayWinSound(bool wait) {
  // Everything drawn so far is shown before the game stands still for the sound.
  if (wait && beforeWaiting_) beforeWaiting_();
  WakeDevice();
  channel_->PlayFile(DataFile("Win.wav"));
  if (wait) channel_->WaitUntilSilent();
}

void GameAudio::BuildMusicList() {
  for (int entry = 0; entry < kMusicEntries; ++entry) {
    const std::string path = DataFile(std::to_string(entry) + ".mid");
    musicFiles_[static_cast<std::size_t>(entry)] = FileExists(path) ? path : std::string();
  }
}

void GameAudio::NextTrack() {
  // Files may come and go while the game runs, so presence is tested afresh on every call.
  std::array<bool, kMusicEntries> present{};
  bool any = false;
  for (std::size_t entry = 0; entry < present.size(); ++entry) {
    present[entry] = FileExists(musicFiles_[entry]);
    any = any || present[entry];
  }
  if (!any) {
    currentTrack_ = kMusicEntries - 1;
    return;
  }
  int next = currentTrack_ + 1;
  if (next > kMusicEntries - 1) next = 0;
  while (!present[static_cast<std::size_t>(next)]) next = (next + 1) % kMusicEntries;
  currentTrack_ = next;
}

void GameAudio::StartFirstTrack() {
  if (!musicOn_) return;
  currentTrack_ = -1;
  NextTrack();
  MarkPending();
}

void GameAudio::MarkPending() {
  currentTrack_ += kPendingMark;
  if (TrackWaiting() && onTrackWaiting_) onTrackWaiting_();
}

void GameAudio::StartPendingTrack() {
  // With Music off the track stays pending; switching Music on starts it.
  if (!TrackWaiting()) return;
  // The mark goes before anything can go wrong, so a failing track is tried once, not on every
  // tick of the timer.
  while (currentTrack_ >= kPendingMark) currentTrack_ -= kPendingMark;
  PlayCurrentTrack();
}

void GameAudio::OnTrackNotify(MediaNotifyResult result) {
  if (result != MediaNotifyResult::Successful) return;
  NextTrack();
  CloseTrack();
  MarkPending();
}

void GameAudio::ToggleMusic() {
  musicOn_ = !musicOn_;
  if (!musicOn_) {
    // Off may last the whole game: the synthesizer and its soundfont go too.
    ++trackSerial_;
    music_->Release();
    if (onActivity_) onActivity_();  // the device may rest once the last sound has played
    return;
  }
  if (currentTrack_ >= kPendingMark) currentTrack_ %= kPendingMark;
  PlayCurrentTrack();
}

void GameAudio::PlayCurrentTrack() {
  if (currentTrack_ < 0 || currentTrack_ >= kMusicEntries) return;
  const std::string& path = musicFiles_[static_cast<std::size_t>(currentTrack_)];
  // An empty entry means there is no music at all: nothing to play and nothing to report.
  if (path.empty()) return;
  WakeDevice();
  const std::uint64_t serial = ++trackSerial_;
  if (const std::string error = music_->Open(path); !error.empty()) {
    messages_.ShowInformation(error);
    return;
  }
  music_->Play([post = postToWindowThread_, self = std::weak_ptr<GameAudio*>(self_), serial] {
    post([self, serial] {
      const std::shared_ptr<GameAudio*> alive = self.lock();
      if (!alive) return;
      GameAudio& audio = **alive;
      audio.OnTrackNotify(serial == audio.trackSerial_ ? MediaNotifyResult::Successful
                                                       : MediaNotifyResult::Aborted);
    });
  });
}

void GameAudio::CloseTrack() {
  ++trackSerial_;
  music_->Close();
}

void GameAudio::WakeDevice() {
  if (device_ && device_->IsResting()) {
    device_->Wake();
    // The sound server may have gone while the device rested.
    if (device_->IsLost()) ReportLost();
  }
  if (onActivity_) onActivity_();
}

void GameAudio::WakeForPress() {
  WakeDevice();
}

void GameAudio::OnDeviceRemoved() {
  if (!device_ || !device_->IsOpen()) return;  // news of a device already closed
  // The track stops with its device and starts again from its beginning when the device is back.
  const bool trackPlaying = currentTrack_ >= 0 && currentTrack_ < kMusicEntries;
  CloseTrack();
  device_->MarkLost();
  if (trackPlaying) currentTrack_ += kPendingMark;
  ReportLost();
}

void GameAudio::ReportLost() {
  std::fprintf(stderr, "The sound device is gone (%s); trying to open it again\n",
               device_->Error().empty() ? "removed" : device_->Error().c_str());
  if (onDeviceLost_) onDeviceLost_();
}

bool GameAudio::RecoverDevice() {
  if (!device_ || !device_->IsLost()) return true;
  if (!device_->Reopen()) return false;
  std::fprintf(stderr, "The sound device is open again (%s)\n", device_->Driver().c_str());
  // A track cut off by the loss, or started while the device was away, plays again.
  if (currentTrack_ >= 0 && currentTrack_ < kMusicEntries) currentTrack_ += kPendingMark;
  if (TrackWaiting() && onTrackWaiting_) onTrackWaiting_();
  if (onActivity_) onActivity_();
  return true;
}

bool GameAudio::RestIfSilent() {
  if (!device_ || !device_->IsOpen()) return true;
  const bool musicToPlay =
      musicOn_ && std::any_of(musicFiles_.begin(), musicFiles_.end(),
                              [](const std::string& file) { return !file.empty(); });
  if (musicToPlay || channel_->IsPlaying()) return false;
  device_->Rest();
  return true;
}

}  // namespace zorvani
