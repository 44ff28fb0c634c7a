/*
 * Builds audio test inputs and fakes that record what they are asked to do. ToneWav and NoteMidi
 * assemble a mono 16-bit 44100 Hz WAV and a one-track MIDI file from the byte writers below, and
 * TempDir puts such bytes in a fresh folder that is removed with it. PostedWork queues work handed
 * to its Poster under a mutex and runs it on whichever thread calls RunAll or WaitAndRun.
 * FakeSoundChannel and FakeMusicPlayer add a line to their log for each call; Open also answers
 * with the error that openErrors maps the file's name to.
 */
#include "AudioTestSupport.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace zorvani::testing {
namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint32_t value, bool bigEndian) {
  const auto hi = static_cast<std::uint8_t>(value >> 8);
  const auto lo = static_cast<std::uint8_t>(value);
  out.insert(out.end(), bigEndian ? std::initializer_list<std::uint8_t>{hi, lo}
                                  : std::initializer_list<std::uint8_t>{lo, hi});
}

// The high half comes first for big endian: 0x12345678 is written 12 34 56 78, and little endian
// 78 56 34 12.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t value, bool bigEndian) {
  if (bigEndian) {
    Put16(out, value >> 16, true);
    Put16(out, value & 0xFFFF, true);
  } else {
    Put16(out, value & 0xFFFF, false);
    Put16(out, value >> 16, false);
  }
}

void PutText(std::vector<std::uint8_t>& out, const char* text) {
  for (; *text != '\0'; ++text) out.push_back(static_cast<std::uint8_t>(*text));
}

// Seven bits a byte, most significant group first, with the top bit set on every byte but the
// last. Groups are collected lowest first and then inserted reversed: 200 gives groups {0x48,
// 0x81} and is written 81 48, while 0 gives the single byte 00.
void PutVarLength(std::vector<std::uint8_t>& out, std::uint32_t value) {
  std::vector<std::uint8_t> groups{static_cast<std::uint8_t>(value & 0x7F)};
  while ((value >>= 7) != 0) groups.push_back(static_cast<std::uint8_t>(0x80 | (value & 0x7F)));
  out.insert(out.end(), groups.rbegin(), groups.rend());
}

}  // namespace

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zorvani-audio-XXXXXX").string();
  // mkdtemp fills in the XXXXXX in place, so pattern then names the created folder; the trailing
  // slash lets Write simply append a file name.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern + "/";
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The error_code overload keeps the destructor from throwing when removal fails.
  std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
  const std::string path = path_ + name;
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return path;
}

std::string TempDir::Write(const std::string& name, const std::string& text) const {
  return Write(name, std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::vector<std::uint8_t> ToneWav(int ms, double hz, int amplitude) {
  constexpr std::uint32_t kRate = 44100;
  // For example, 250 ms gives 44100 * 250 / 1000 = 11025 frames.
  const auto frames = static_cast<std::uint32_t>(kRate * static_cast<std::uint32_t>(ms) / 1000);
  std::vector<std::uint8_t> wav;
  PutText(wav, "RIFF");
  // The RIFF size counts the 36 header bytes after this field before the samples, plus two bytes a
  // frame.
  Put32(wav, 36 + frames * 2, false);
  PutText(wav, "WAVEfmt ");
  Put32(wav, 16, false);
  Put16(wav, 1, false);  // PCM
  Put16(wav, 1, false);  // mono
  Put32(wav, kRate, false);
  Put32(wav, kRate * 2, false);
  Put16(wav, 2, false);
  Put16(wav, 16, false);
  PutText(wav, "data");
  Put32(wav, frames * 2, false);
  for (std::uint32_t i = 0; i < frames; ++i) {
    const double sample = amplitude * std::sin(2 * std::numbers::pi * hz * i / kRate);
    // Going through int16 keeps the two's complement bits of a negative sample in the unsigned
    // value Put16 takes.
    Put16(wav, static_cast<std::uint16_t>(static_cast<std::int16_t>(sample)), false);
  }
  return wav;
}

std::vector<std::uint8_t> NoteMidi(int ms) {
  return NoteMidi(ms, 4, 60, ms / 2);
}

std::vector<std::uint8_t> NoteMidi(int ms, int program, int note, int noteMs) {
  constexpr std::uint32_t kDivision = 480;  // ticks a beat; 500 ms a beat at 120 beats a minute
  // At 480 ticks for a 500 ms beat, 1000 ms ends at tick 960.
  const auto endTick = static_cast<std::uint32_t>(ms) * kDivision / 500;
  std::vector<std::uint8_t> track;
  const auto event = [&track](std::uint32_t delta, std::initializer_list<std::uint8_t> bytes) {
    PutVarLength(track, delta);
    track.insert(track.end(), bytes);
  };
  event(0, {0xFF, 0x51, 3, 0x07, 0xA1, 0x20});  // 500000 microseconds a beat
  const auto noteTick = static_cast<std::uint32_t>(noteMs) * kDivision / 500;
  const auto key = static_cast<std::uint8_t>(note);
  event(0, {0xC0, static_cast<std::uint8_t>(program)});
  event(0, {0x90, key, 70});
  event(noteTick, {0x80, key, 0});
  // The delta counts from the note-off, so the track ends at endTick when noteMs is no more than
  // ms.
  event(endTick - noteTick, {0xFF, 0x2F, 0});

  std::vector<std::uint8_t> midi;
  PutText(midi, "MThd");
  Put32(midi, 6, true);
  Put16(midi, 0, true);
  Put16(midi, 1, true);
  Put16(midi, kDivision, true);
  PutText(midi, "MTrk");
  Put32(midi, static_cast<std::uint32_t>(track.size()), true);
  midi.insert(midi.end(), track.begin(), track.end());
  return midi;
}

std::function<void(std::function<void()>)> PostedWork::Poster() {
  return [this](std::function<void()> work) {
    {
      const std::lock_guard lock(mutex_);
      queue_.push_back(std::move(work));
    }
    posted_.notify_all();
  };
}

int PostedWork::RunAll() {
  std::deque<std::function<void()>> ready;
  {
    const std::lock_guard lock(mutex_);
    // The queue is taken whole under the lock and run outside it, so work that posts more work
    // neither blocks on the mutex nor runs now; it waits for the next call.
    ready.swap(queue_);
  }
  for (auto& work : ready) work();
  return static_cast<int>(ready.size());
}

int PostedWork::WaitAndRun(std::chrono::milliseconds timeout) {
  {
    std::unique_lock lock(mutex_);
    // Returns once work is queued or the timeout passes; RunAll then reports how many items ran,
    // zero after a timeout.
    posted_.wait_for(lock, timeout, [this] { return !queue_.empty(); });
  }
  return RunAll();
}

namespace {
const char* Name(HeldSound which) {
  return which == HeldSound::ReelStop ? "ReelStop" : "Count";
}
std::string FileName(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}
}  // namespace

std::string FakeSoundChannel::Hold(HeldSound which, const std::vector<std::uint8_t>& wav) {
  log_.Add(std::string("Hold ") + Name(which) + " " + std::to_string(wav.size()));
  return {};
}

void FakeSoundChannel::PlayHeld(HeldSound which) {
  log_.Add(std::string("PlayHeld ") + Name(which));
}

void FakeSoundChannel::PlayFile(const std::string& path) {
  log_.Add("PlayFile " + FileName(path));
}

std::string FakeMusicPlayer::Open(const std::string& path) {
  log_.Add("Open " + FileName(path));
  // Errors are looked up by bare file name, so a test need not know the folder.
  const auto error = openErrors.find(FileName(path));
  return error == openErrors.end() ? std::string() : error->second;
}

void FakeMusicPlayer::Play(std::function<void()> ended) {
  log_.Add("Play");
  // Only the latest callback is kept; an earlier one is replaced.
  lastEnded_ = std::move(ended);
}

}  // namespace zorvani::testing
