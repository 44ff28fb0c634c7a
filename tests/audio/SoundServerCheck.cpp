// The game's sounds on a real sound server: the real GameAudio on SDL's own driver (PulseAudio
// by default), a spin of the real engine in real time, and a recording of the server's null sink
// (`parec` of its monitor) read as it arrives. Run by sound-server.sh, which starts the private
// servers; every time compared here is taken from the recording itself: each block of samples
// is stamped on arrival, and the earliest arrival against its sample count fixes when sample 0
// was played.
//
// Checks, in one run: the stream's name, icon and role in the mixer; the reel stops of a spin
// with music playing, all present, in order and soon after their calls; the first reel stop of
// a spin started on a resting device on time and whole; the music playing; the sound server
// killed and started again (by --restart-command) and the sound back, music and reel stops.
// --measure SECONDS instead plays music with a spin every few seconds and reports the holes in
// the music and the reel stops' delays (for runs under load); --no-wake leaves out the press's
// wake-up. ZORVANI_KEEP_RECORDING=FOLDER keeps the recordings (raw 48 kHz mono s16) there, and
// ZORVANI_SHOW_STREAM=1 prints the stream as the mixer lists it.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <mutex>
#include <numbers>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "AudioTestSupport.h"
#include "CallLog.h"
#include "FakeCabinet.h"
#include "FakeMessages.h"
#include "GameAudio.h"
#include "SlotMachine.h"

extern char** environ;

namespace zorvani {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr int kRate = 48000;
// The test's sounds: pure tones far apart, so that each is found by its own frequency.
constexpr double kReelStopHz = 2500.0;
constexpr int kReelStopMs = 60;  // shorter than the 150 ms between two reels' stops
constexpr int kToneAmplitude = 12000;
// The music: a flute (nearly a pure tone) holding middle C for the whole track.
constexpr int kFluteProgram = 73;
constexpr int kMusicNote = 60;
constexpr double kMusicHz = 261.63;
constexpr int kTrackMs = 600000;
// A hole: this long without a sample off zero while the music plays.
constexpr int kHoleMs = 5;

double Seconds(Clock::time_point t) {
  static const Clock::time_point origin = Clock::now();
  return std::chrono::duration<double>(t - origin).count();
}
double Now() {
  return Seconds(Clock::now());
}

int failures = 0;
void Check(bool ok, const std::string& what) {
  std::printf("%s %s\n", ok ? "ok  " : "FAIL", what.c_str());
  std::fflush(stdout);
  if (!ok) ++failures;
}
void Figure(const std::string& name, double value, const char* unit) {
  std::printf("FIGURE %s: %.1f %s\n", name.c_str(), value, unit);
  std::fflush(stdout);
}

// One parec's recording; a restarted server is a new one. Each read is kept with the time it
// arrived: a block cannot arrive before its last sample was played, so near any sample the
// earliest arrival against the count read so far tells when the samples there were played. The
// estimate is local (reads within a second) since a busy server's clock may lose a little.
struct Segment {
  struct Read {
    double arrived;     // seconds
    std::size_t total;  // samples read with this block
  };
  std::vector<std::int16_t> samples;
  std::vector<Read> reads;

  // When sample `index` was played (s).
  double Time(std::size_t index) const {
    double zero = std::numeric_limits<double>::infinity();
    const double at = static_cast<double>(index) / kRate;
    for (const Read& read : reads) {
      const double end = static_cast<double>(read.total) / kRate;
      if (end < at - 0.1 || end > at + 1.0) continue;
      zero = std::min(zero, read.arrived - end);
    }
    if (!std::isfinite(zero)) {
      for (const Read& read : reads) {
        zero = std::min(zero, read.arrived - static_cast<double>(read.total) / kRate);
      }
    }
    return zero + at;
  }
  double Begin() const { return samples.empty() ? 0 : Time(0); }
  double End() const { return samples.empty() ? 0 : Time(samples.size()); }
  // The sample played at `t`, clamped into the segment.
  std::size_t Index(double t) const {
    if (samples.empty()) return 0;
    double i = (t - Begin()) * kRate;
    for (int refine = 0; refine < 2; ++refine) {
      const auto guess = static_cast<std::size_t>(
          std::clamp(i, 0.0, static_cast<double>(samples.size())));
      i = static_cast<double>(guess) + (t - Time(guess)) * kRate;
    }
    return static_cast<std::size_t>(
        std::clamp(std::floor(i), 0.0, static_cast<double>(samples.size())));
  }
};

// Records the monitor of the default sink, starting parec again whenever it ends (the server
// went away), until stopped.
class MonitorRecorder {
 public:
  MonitorRecorder() : thread_([this] { Run(); }) {}
  ~MonitorRecorder() {
    stop_ = true;
    if (const pid_t pid = child_; pid > 0) kill(pid, SIGTERM);
    thread_.join();
  }

  // Writes each segment as raw 48 kHz mono s16 into `folder` (for looking at a failure).
  void Save(const std::string& folder) {
    const std::lock_guard lock(mutex_);
    for (std::size_t k = 0; k < segments_.size(); ++k) {
      const std::string path = folder + "/recording-" + std::to_string(k) + ".raw";
      if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(segments_[k].samples.data(), 2, segments_[k].samples.size(), file);
        std::fclose(file);
      }
    }
  }

  std::vector<Segment> Segments() {
    const std::lock_guard lock(mutex_);
    return segments_;
  }
  // Waits until the recording covers wall time `t`.
  bool WaitRecorded(double t, double timeoutSeconds) {
    const double until = Now() + timeoutSeconds;
    while (Now() < until) {
      {
        const std::lock_guard lock(mutex_);
        if (!segments_.empty() && segments_.back().End() >= t) return true;
      }
      std::this_thread::sleep_for(milliseconds(20));
    }
    return false;
  }

 private:
  void Run() {
    while (!stop_) {
      if (!RecordOnce()) std::this_thread::sleep_for(milliseconds(100));
    }
  }

  // One parec from start to end; false when it delivered nothing.
  bool RecordOnce() {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // 20 ms, PipeWire's usual cycle: a recorder asking for less sets the whole server's cycle
    // to its own (5 ms would make it miss cycles on a busy machine, which no player's desktop
    // does); the arrival times stay exact enough, as the earliest of many is taken.
    const char* argv[] = {"parec",           "--raw",        "--format=s16le", "--rate=48000",
                          "--channels=1",    "--latency-msec=20", "--process-time-msec=5",
                          "-d",              "@DEFAULT_MONITOR@", nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "parec", &actions, nullptr,
                                     const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
      close(pipeEnds[0]);
      return false;
    }
    child_ = pid;
    bool started = false;
    std::size_t total = 0;
    std::int16_t block[480];
    std::size_t carry = 0;  // bytes of a half sample left over
    unsigned char bytes[sizeof block];
    for (;;) {
      const ssize_t got = read(pipeEnds[0], bytes + carry, sizeof bytes - carry);
      if (got <= 0) break;
      const double arrived = Now();
      const std::size_t have = carry + static_cast<std::size_t>(got);
      const std::size_t count = have / 2;
      std::memcpy(block, bytes, count * 2);
      carry = have % 2;
      if (carry != 0) bytes[0] = bytes[have - 1];
      const std::lock_guard lock(mutex_);
      if (!started) {
        segments_.emplace_back();
        started = true;
      }
      Segment& segment = segments_.back();
      segment.samples.insert(segment.samples.end(), block, block + count);
      total += count;
      segment.reads.push_back({arrived, total});
    }
    close(pipeEnds[0]);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    child_ = 0;
    return started;
  }

  std::atomic<bool> stop_{false};
  std::atomic<pid_t> child_{0};
  std::mutex mutex_;
  std::vector<Segment> segments_;
  std::thread thread_;
};

// The amplitude of the `hz` component of samples [begin, end).
double ToneLevel(const std::vector<std::int16_t>& x, std::size_t begin, std::size_t end,
                 double hz) {
  if (end <= begin) return 0;
  const double w = 2 * std::numbers::pi * hz / kRate;
  const double coefficient = 2 * std::cos(w);
  double s1 = 0, s2 = 0;
  for (std::size_t i = begin; i < end; ++i) {
    const double s0 = x[i] + coefficient * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
  return 2 * std::sqrt(std::max(power, 0.0)) / static_cast<double>(end - begin);
}

const Segment* SegmentAt(const std::vector<Segment>& segments, double t) {
  for (const Segment& segment : segments) {
    if (t >= segment.Begin() && t < segment.End()) return &segment;
  }
  return nullptr;
}

// Where a tone starts after `from` and how long it lasts, in the recording.
struct Onset {
  double time = 0;
  double lengthMs = 0;
};
std::optional<Onset> FindTone(const std::vector<Segment>& segments, double from, double until,
                              double hz) {
  const Segment* segment = SegmentAt(segments, from);
  if (segment == nullptr) return std::nullopt;
  constexpr std::size_t kWindow = kRate / 500;  // 2 ms
  constexpr std::size_t kHop = kRate / 1000;    // 1 ms
  const std::size_t begin = segment->Index(from);
  const std::size_t end = segment->Index(until);
  const double threshold = kToneAmplitude * 0.4;
  // A start: the level rises through the threshold (the sound before has ended by then).
  bool quiet = false;
  for (std::size_t i = begin; i + kWindow <= end; i += kHop) {
    const double level = ToneLevel(segment->samples, i, i + kWindow, hz);
    if (level < threshold / 4) quiet = true;
    if (!quiet || level < threshold) continue;
    // The window that crossed holds the start: the first of its steps at half the level.
    std::size_t start = i;
    for (std::size_t j = i >= kWindow ? i - kWindow : i; j <= i; j += kHop / 4) {
      if (ToneLevel(segment->samples, j, j + kWindow, hz) >= threshold / 2) {
        start = j + kWindow / 2;
        break;
      }
    }
    std::size_t last = i;
    while (last + kWindow <= segment->samples.size() &&
           ToneLevel(segment->samples, last, last + kWindow, hz) >= threshold) {
      last += kHop;
    }
    return Onset{segment->Time(start),
                 1000.0 * static_cast<double>(last + kWindow / 2 - start) / kRate};
  }
  return std::nullopt;
}

// Music over [from, until): the share of 20 ms windows where it sounds, and the holes (runs of
// silence of kHoleMs or more) in the recording.
struct MusicReport {
  double soundingShare = 0;
  int holes = 0;
  double seconds = 0;
};
MusicReport ReportMusic(const std::vector<Segment>& segments, double from, double until) {
  MusicReport report;
  int windows = 0, sounding = 0;
  for (const Segment& segment : segments) {
    const double a = std::max(from, segment.Begin());
    const double b = std::min(until, segment.End());
    if (b <= a) continue;
    report.seconds += b - a;
    const std::size_t begin = segment.Index(a), end = segment.Index(b);
    constexpr std::size_t kWindow = kRate / 50;
    for (std::size_t i = begin; i + kWindow <= end; i += kWindow) {
      ++windows;
      if (ToneLevel(segment.samples, i, i + kWindow, kMusicHz) > 200) ++sounding;
    }
    constexpr std::size_t kHole = kRate * kHoleMs / 1000;
    std::size_t run = 0;
    for (std::size_t i = begin; i < end; ++i) {
      if (std::abs(int{segment.samples[i]}) <= 2) {
        if (++run == kHole) ++report.holes;
      } else {
        run = 0;
      }
    }
  }
  report.soundingShare = windows > 0 ? static_cast<double>(sounding) / windows : 0;
  return report;
}

// The window's side of GameAudio: its posted work, and the audio timers (a pending track
// started within 100 ms, a lost device tried again every second).
class WindowLoop {
 public:
  explicit WindowLoop(testing::PostedWork& posted) : posted_(posted) {}
  void Attach(GameAudio& audio) { audio_ = &audio; }
  // Serves until `until` (seconds) or until `done` says so.
  void RunUntil(double until, const std::function<bool()>& done = {}) {
    while (Now() < until && !(done && done())) {
      posted_.WaitAndRun(milliseconds(5));
      const double now = Now();
      if (audio_->TrackWaiting() && now - lastMusicTick_ >= 0.1) {
        lastMusicTick_ = now;
        audio_->StartPendingTrack();
      }
      if (audio_->DeviceLost() && now - lastRecovery_ >= 1.0) {
        lastRecovery_ = now;
        ++recoveryAttempts;
        if (audio_->RecoverDevice()) recoveredAt = now;
      }
    }
  }
  void RunFor(double seconds) { RunUntil(Now() + seconds); }

  int recoveryAttempts = 0;
  double recoveredAt = 0;

 private:
  testing::PostedWork& posted_;
  GameAudio* audio_ = nullptr;
  double lastMusicTick_ = 0;
  double lastRecovery_ = 0;
};

// The engine's clock and event processing in real time, the window's work served meanwhile.
class RealTimePump : public EventPump {
 public:
  explicit RealTimePump(WindowLoop& loop) : loop_(loop) {}
  uint32_t TickCount() override { return static_cast<uint32_t>(Now() * 1000); }
  void ProcessEvents(uint32_t deadline) override {
    loop_.RunUntil(static_cast<double>(deadline) / 1000.0);
  }

 private:
  WindowLoop& loop_;
};

// Passes every sound on to the game's audio, noting when each reel stop was asked for.
class StampedSounds : public Sounds {
 public:
  explicit StampedSounds(GameAudio& audio) : audio_(audio) {}
  void PlayReelStopSound() override {
    reelStops.push_back(Now());
    audio_.PlayReelStopSound();
  }
  void PlayCountSound() override { audio_.PlayCountSound(); }
  void PlayCoinSound() override { audio_.PlayCoinSound(); }
  void PlayStartSound() override { audio_.PlayStartSound(); }
  void PlayWinSound(bool wait) override { audio_.PlayWinSound(wait); }
  void StartFirstTrack() override { audio_.StartFirstTrack(); }
  void StartPendingTrack() override { audio_.StartPendingTrack(); }

  std::vector<double> reelStops;

 private:
  GameAudio& audio_;
};

struct Options {
  std::string restartCommand;
  double measureSeconds = 0;
  bool wakeOnPress = true;
};

class Rig {
 public:
  Rig() : loop_(posted_) {
    // Distinct tones: reel stop 2.5 kHz; count, coin, start and win far from it and the music.
    dir_.Write("Zorvani0.wav", testing::ToneWav(kReelStopMs, kReelStopHz, kToneAmplitude));
    dir_.Write("Zorvani3.wav", testing::ToneWav(40, 4400, 4000));
    dir_.Write("Zorvani1.wav", testing::ToneWav(60, 5200, 4000));
    dir_.Write("Zorvani7.wav", testing::ToneWav(200, 6100, 4000));
    dir_.Write("ZorvaniWin.wav", testing::ToneWav(300, 7000, 4000));
    dir_.Write("Zorvani0.mid", testing::NoteMidi(kTrackMs, kFluteProgram, kMusicNote, kTrackMs));
    audio_ = std::make_unique<GameAudio>(dir_.Path(), kDefaultSkinPrefix, messages_,
                                         posted_.Poster(),
                                         StreamIdentity{"Zorvani Slots", "zorvani-test-icon"});
    loop_.Attach(*audio_);
    sounds_ = std::make_unique<StampedSounds>(*audio_);
    machine_ = std::make_unique<SlotMachine>(
        state_, EnginePorts{cabinet_, *sounds_, pump_, messages_}, Random(20261213));
    state_.Spinning = false;
    audio_->LoadSounds();
    audio_->BuildMusicList();
  }

  GameAudio& Audio() { return *audio_; }
  WindowLoop& Loop() { return loop_; }
  const fakes::CallLog& Log() const { return log_; }

  // A press on SPIN and the whole spin; returns the times the reel stops were asked for.
  std::vector<double> Spin(bool wakeOnPress) {
    sounds_->reelStops.clear();
    if (state_.Credits < 100) state_.Credits = 1000;
    if (wakeOnPress) audio_->WakeForPress();
    machine_->PlaySpin();
    return sounds_->reelStops;
  }

 private:
  testing::TempDir dir_;
  fakes::CallLog log_;
  fakes::FakeMessages messages_{log_};
  fakes::CallLog drawing_;
  fakes::FakeCabinet cabinet_{drawing_};
  testing::PostedWork posted_;
  WindowLoop loop_;
  RealTimePump pump_{loop_};
  GameState state_;
  std::unique_ptr<GameAudio> audio_;
  std::unique_ptr<StampedSounds> sounds_;
  std::unique_ptr<SlotMachine> machine_;
};

// The reel stops of one spin in the recording: one tone for each call, in the calls' order, none
// later than `maxDelayMs` after its call. Returns each tone found (an empty slot for one missing).
std::vector<std::optional<Onset>> CheckReelStops(MonitorRecorder& recorder,
                                                 const std::vector<double>& calls,
                                                 const std::string& what, double maxDelayMs) {
  std::vector<std::optional<Onset>> onsets;
  Check(calls.size() >= 9, what + ": the spin asked for " + std::to_string(calls.size()) +
                               " reel stops (9 reels)");
  if (calls.empty()) return onsets;
  Check(recorder.WaitRecorded(calls.back() + 1.0, 20), what + ": the recording reached its end");
  const std::vector<Segment> segments = recorder.Segments();
  int found = 0;
  double worst = 0;
  double after = 0;  // a tone is searched for after the one before it has been heard
  std::string list;
  for (const double call : calls) {
    const double from = std::max(call - 0.005, after);
    onsets.push_back(FindTone(segments, from, call + maxDelayMs / 1000.0, kReelStopHz));
    if (!onsets.back()) {
      list += "- ";
      continue;
    }
    ++found;
    after = onsets.back()->time + 0.5 * kReelStopMs / 1000.0;
    const double delay = 1000.0 * (onsets.back()->time - call);
    worst = std::max(worst, delay);
    list += std::to_string(static_cast<int>(std::lround(delay))) + " ";
  }
  std::printf("     %s: reel-stop delays (ms): %s\n", what.c_str(), list.c_str());
  Check(found == static_cast<int>(calls.size()),
        what + ": " + std::to_string(found) + " of " + std::to_string(calls.size()) +
            " reel stops heard in order, each within " +
            std::to_string(static_cast<int>(maxDelayMs)) + " ms of its call (worst " +
            std::to_string(static_cast<int>(worst)) + " ms)");
  return onsets;
}

std::vector<double> Delays(const std::vector<std::optional<Onset>>& onsets,
                           const std::vector<double>& calls) {
  std::vector<double> delays;
  for (std::size_t k = 0; k < onsets.size(); ++k) {
    if (onsets[k]) delays.push_back(1000.0 * (onsets[k]->time - calls[k]));
  }
  return delays;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

std::string RunCommand(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
    pclose(pipe);
  }
  return out;
}

void CheckStreamNames() {
  const std::string inputs = RunCommand("pactl list sink-inputs 2>&1");
  if (std::getenv("ZORVANI_SHOW_STREAM")) std::printf("%s\n", inputs.c_str());
  for (const char* property : {"application.name = \"Zorvani Slots\"",
                               "media.name = \"Zorvani Slots\"", "media.role = \"game\"",
                               "application.icon_name = \"zorvani-test-icon\""}) {
    Check(inputs.find(property) != std::string::npos,
          std::string("the mixer shows the stream's ") + property);
  }
}

int Measure(const Options& options) {
  MonitorRecorder recorder;
  Check(recorder.WaitRecorded(Now(), 10), "the sink's monitor is recorded");
  Rig rig;
  GameAudio& audio = rig.Audio();
  audio.StartFirstTrack();
  rig.Loop().RunFor(1.5);
  const double from = Now();
  std::vector<double> delays;
  while (Now() < from + options.measureSeconds) {
    const double spinStart = Now();
    const std::vector<double> calls = rig.Spin(options.wakeOnPress);
    if (std::getenv("ZORVANI_KEEP_RECORDING")) {
      const std::vector<Segment> segments = recorder.Segments();
      if (!segments.empty()) {
        std::printf("     spin from %.3f to %.3f s of the recording\n",
                    spinStart - segments.back().Begin(), Now() - segments.back().Begin());
      }
    }
    const std::vector<double> spin = Delays(CheckReelStops(recorder, calls, "spin", 1000), calls);
    delays.insert(delays.end(), spin.begin(), spin.end());
    rig.Loop().RunFor(2.0);
  }
  const double until = Now();
  recorder.WaitRecorded(until, 10);
  const MusicReport music = ReportMusic(recorder.Segments(), from, until);
  if (const char* folder = std::getenv("ZORVANI_KEEP_RECORDING")) recorder.Save(folder);
  Figure("music recorded", music.seconds, "s");
  Figure("holes of 5 ms or more", music.holes, "");
  Figure("holes a minute", music.holes * 60.0 / std::max(music.seconds, 1.0), "");
  Figure("music sounding", 100 * music.soundingShare, "%");
  if (!delays.empty()) {
    Figure("reel-stop delay median", Median(delays), "ms");
    Figure("reel-stop delay worst", *std::max_element(delays.begin(), delays.end()), "ms");
  }
  return failures == 0 ? 0 : 1;
}

int RunChecks(const Options& options) {
  MonitorRecorder recorder;
  Check(recorder.WaitRecorded(Now(), 15), "the sink's monitor is recorded");
  Rig rig;
  GameAudio& audio = rig.Audio();
  const char* driver = SDL_GetCurrentAudioDriver();
  std::printf("     SDL audio driver: %s\n", driver != nullptr ? driver : "(none)");
  Check(!audio.DeviceLost() && audio.RestIfSilent() == false,
        "the device is open and the music keeps it awake");

  // Music, and a spin on the open device.
  audio.StartFirstTrack();
  rig.Loop().RunFor(1.5);
  CheckStreamNames();
  const double musicFrom = Now();
  CheckReelStops(recorder, rig.Spin(options.wakeOnPress), "spin with music", 250);
  const double musicUntil = Now();

  // Music off: the device rests once the last sound has played; then a press and a spin. Its
  // first reel stop comes as soon after its call as the others and plays whole. A machine busy
  // with other work may delay any one sound: three tries.
  audio.ToggleMusic();
  bool onTime = false;
  for (int attempt = 1; attempt <= 3 && !onTime; ++attempt) {
    rig.Loop().RunUntil(Now() + 10, [&] { return audio.RestIfSilent(); });
    Check(!audio.DeviceLost() && audio.RestIfSilent(), "the device rests without music");
    rig.Loop().RunFor(0.5);
    const std::vector<double> calls = rig.Spin(options.wakeOnPress);
    const std::vector<std::optional<Onset>> onsets =
        CheckReelStops(recorder, calls, "spin after a rest", 250);
    if (onsets.size() < 2 || !onsets[0]) continue;
    const std::vector<double> delays = Delays(onsets, calls);
    const double first = delays[0];
    const double others = Median(std::vector<double>(delays.begin() + 1, delays.end()));
    Figure("first reel stop after a rest, delay", first, "ms");
    Figure("later reel stops, median delay", others, "ms");
    Figure("first reel stop after a rest, length", onsets[0]->lengthMs, "ms");
    onTime = first <= others + 25 && onsets[0]->lengthMs >= 0.85 * kReelStopMs;
    std::printf("     try %d: the first reel stop %s\n", attempt,
                onTime ? "is on time and whole" : "is late or short");
  }
  Check(onTime, "the first reel stop after a rest is on time and whole");

  // Music on again; then the sound server is restarted under it.
  audio.ToggleMusic();
  rig.Loop().RunFor(2.0);
  const MusicReport before = ReportMusic(recorder.Segments(), musicFrom, musicUntil);
  Check(before.soundingShare >= 0.9, "music plays during the spin (" +
                                         std::to_string(static_cast<int>(100 * before.soundingShare)) +
                                         "% of the time)");
  Figure("holes in the music during the first spin", before.holes, "");

  if (!options.restartCommand.empty()) {
    std::atomic<double> serverBack{0};
    std::atomic<bool> restarted{false};
    std::thread restart([&] {
      const int status = std::system(options.restartCommand.c_str());
      serverBack = Now();
      restarted = status == 0;
    });
    const double killedAt = Now();
    rig.Loop().RunUntil(Now() + 60, [&] { return serverBack > 0 && !audio.DeviceLost() &&
                                                 rig.Loop().recoveredAt > 0; });
    restart.join();
    Check(restarted, "the sound server was restarted");
    Check(rig.Loop().recoveredAt > 0, "the device was noticed lost and opened again");
    const double downSeconds = serverBack - killedAt;
    Figure("sound server down for", 1000 * downSeconds, "ms");
    Figure("device open again after the server was back", 1000 * (rig.Loop().recoveredAt - serverBack),
           "ms");
    Figure("attempts to open while it was away", rig.Loop().recoveryAttempts, "");
    Check(rig.Loop().recoveredAt - serverBack <= 2.0, "open again within 2 s of the server");
    Check(rig.Loop().recoveryAttempts <= downSeconds + 3, "no busy retry while the server is away");
    // The music, back in the recording of the new server.
    rig.Loop().RunFor(2.0);
    recorder.WaitRecorded(Now(), 10);
    const std::vector<Segment> segments = recorder.Segments();
    double musicBack = 0;
    for (double t = serverBack; t < Now() && musicBack == 0; t += 0.02) {
      const Segment* segment = SegmentAt(segments, t);
      if (segment != nullptr && segment->Begin() > killedAt &&
          ToneLevel(segment->samples, segment->Index(t), segment->Index(t + 0.02), kMusicHz) > 200) {
        musicBack = t;
      }
    }
    Check(musicBack > 0, "music is heard again after the restart");
    if (musicBack > 0) Figure("music heard again after the server was back", 1000 * (musicBack - serverBack), "ms");
    CheckReelStops(recorder, rig.Spin(options.wakeOnPress), "spin after the restart", 250);
  }
  if (const char* folder = std::getenv("ZORVANI_KEEP_RECORDING")) recorder.Save(folder);
  const std::vector<std::string> lines = rig.Log().Lines();
  Check(lines.empty(), "no message box" + (lines.empty() ? std::string() : ": " + lines.front()));
  return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace zorvani

int main(int argc, char** argv) {
  zorvani::Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--restart-command" && i + 1 < argc) {
      options.restartCommand = argv[++i];
    } else if (arg == "--measure" && i + 1 < argc) {
      options.measureSeconds = std::atof(argv[++i]);
    } else if (arg == "--no-wake") {
      options.wakeOnPress = false;
    } else {
      std::fprintf(stderr, "usage: %s [--restart-command CMD] [--measure SECONDS] [--no-wake]\n",
                   argv[0]);
      return 2;
    }
  }
  return options.measureSeconds > 0 ? zorvani::Measure(options) : zorvani::RunChecks(options);
}
