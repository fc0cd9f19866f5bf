// The audio player: handles, volumes, events and warnings, on the recording backend and on SDL2_mixer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/base/event_log.h"
#include "engine/base/file_utils.h"
#include "engine/base/log.h"
#include "engine/platform/sdl_audio_backend.h"

namespace {

namespace fs = std::filesystem;

// A mono 16-bit WAV of a square wave at half of full scale: loud enough to see in the mixed output.
void writeSquareWave(const fs::path& path, double seconds) {
  constexpr uint32_t kRate = 22050;
  // The cast cuts off a partial frame: 0.05 s gives 1102.5, so 1102 frames.
  const auto frames = static_cast<uint32_t>(seconds * kRate);
  std::vector<int16_t> samples(frames);
  // The sign flips every 50 frames, so a full wave takes 100 and the tone is 22050 / 100 = 220.5
  // Hz.
  for (uint32_t i = 0; i < frames; ++i) samples[i] = (i / 50) % 2 ? 16384 : -16384;
  const uint32_t dataBytes = frames * 2;
  std::ofstream file(path, std::ios::binary);
  // Writes the value's bytes as they lie in memory, so the type of the argument decides the width
  // of the field; hence the explicit uint16_t and uint32_t below. WAV fields are little-endian,
  // which the host has to be as well.
  auto put = [&](auto value) { file.write(reinterpret_cast<const char*>(&value), sizeof value); };
  file.write("RIFF", 4);
  // The RIFF size counts all that follows it: 4 bytes of "WAVE", 8 + 16 of the format chunk, 8 of
  // the data chunk's header, then the samples. One second gives 36 + 44100 = 44136.
  put(uint32_t{36 + dataBytes});
  file.write("WAVEfmt ", 8);
  // Length of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
  put(uint32_t{16});
  put(uint16_t{1});  // PCM
  put(uint16_t{1});  // mono
  put(kRate);
  // Bytes per second, then bytes per frame and bits per sample; all three follow from one channel
  // of 16 bits and must change together with it.
  put(uint32_t{kRate * 2});
  put(uint16_t{2});
  put(uint16_t{16});
  file.write("data", 4);
  put(dataBytes);
  file.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
}

// Empties the event log as it reads it, so a second call would return only what was recorded in
// between.
std::vector<std::string> eventsAsJson() {
  std::vector<std::string> lines;
  for (auto event : engine::EventLog::instance().take()) {
    event.time = 0;  // whatever the director has run; the fields are what matters here
    lines.push_back(engine::EventLog::toJson(event));
  }
  return lines;
}

// A resource folder holding "tone.wav" (1 s), "blip.wav" (0.05 s) and an undecodable "broken.mp3".
class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousRoot_ = engine::resourceRoot();
    // The process id keeps test processes that run at the same time out of each other's folder,
    // which TearDown deletes.
    folder_ = fs::path(::testing::TempDir()) / ("plumvale_audio_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    writeSquareWave(folder_ / "tone.wav", 1.0);
    writeSquareWave(folder_ / "blip.wav", 0.05);
    std::ofstream(folder_ / "broken.mp3") << "this is not an mp3 file at all";
    engine::setResourceRoot(folder_.string());
    engine::EventLog::instance().clear();
    engine::takeWarnings();
  }

  void TearDown() override {
    // The resource root is global, so it goes back to its old value before the folder it points to
    // disappears.
    engine::setResourceRoot(previousRoot_);
    fs::remove_all(folder_);
  }

  std::string previousRoot_;
  fs::path folder_;
};

TEST_F(AudioTest, EveryCallIsAnEventAndEveryPlayGetsAFreshHandle) {
  engine::AudioPlayer player;
  // Cleared once the player exists, so that the list below holds the events of these calls alone.
  engine::EventLog::instance().clear();
  player.playMusic("tone.wav", true);
  player.setMusicVolume(0.2f);
  const unsigned first = player.playEffect("blip.wav");
  const unsigned second = player.playEffect("blip.wav");
  player.stopEffect(first);
  // Volumes are held to the range 0 to 1 before they are recorded: -1 appears as 0 in the events,
  // and 7 as 1.
  player.setEffectsVolume(-1);
  player.setMusicVolume(7);
  player.stopMusic();

  EXPECT_NE(first, 0u);
  EXPECT_NE(first, second);
  EXPECT_NE(second, 0u);
  const std::vector<std::string> expected = {
      R"({"type":"music","t":0,"file":"tone.wav","loop":true})",
      R"({"type":"music-volume","t":0,"value":0.2})",
      R"({"type":"sound","t":0,"file":"blip.wav","id":)" + std::to_string(first) + "}",
      R"({"type":"sound","t":0,"file":"blip.wav","id":)" + std::to_string(second) + "}",
      R"({"type":"sound-stop","t":0,"id":)" + std::to_string(first) + "}",
      R"({"type":"effects-volume","t":0,"value":0})",
      R"({"type":"music-volume","t":0,"value":1})",
      R"({"type":"music-stop","t":0})",
  };
  EXPECT_EQ(eventsAsJson(), expected);
  EXPECT_TRUE(engine::takeWarnings().empty());
}

TEST_F(AudioTest, RecordingBackendKeepsEveryCallWithItsGameTime) {
  double now = 0;
  const auto previousSource = engine::EventLog::instance().timeSource();
  // The time source refers to a local variable, so the previous one must be back before this case
  // returns. That happens ahead of the first ASSERT, which could leave the function early.
  engine::EventLog::instance().setTimeSource([&] { return now; });
  engine::AudioPlayer player;
  player.setEffectsVolume(0);
  // A player made without a backend records. The cast to a reference throws if it ever holds
  // another kind, which fails the case.
  auto& recorder = dynamic_cast<engine::RecordingAudioBackend&>(player.backend());
  // Drops the volume calls made so far, so that the play is call 0 and the stop is call 1.
  recorder.clear();

  now = 1.5;
  const unsigned handle = player.playEffect("blip.wav", true, 1.0f, -0.5f, 0.8f);
  now = 2.0;
  player.stopEffect(handle);
  engine::EventLog::instance().setTimeSource(previousSource);

  ASSERT_EQ(recorder.calls().size(), 2u);
  const auto& play = recorder.calls()[0];
  EXPECT_EQ(play.kind, engine::AudioCall::Kind::PlayEffect);
  EXPECT_EQ(play.time, 1.5);
  EXPECT_EQ(play.file, "blip.wav");
  EXPECT_EQ(play.handle, handle);
  EXPECT_TRUE(play.effect.loop);
  EXPECT_EQ(play.effect.pan, -0.5f);
  EXPECT_EQ(play.effect.gain, 0.8f);
  // Playable depends on the file and not on the volume, which is 0 here.
  EXPECT_TRUE(play.playable);
  EXPECT_EQ(recorder.calls()[1].kind, engine::AudioCall::Kind::StopEffect);
  EXPECT_EQ(recorder.calls()[1].time, 2.0);
  // The effect loops, so it is the stop that ended it and not its length.
  EXPECT_FALSE(recorder.isEffectPlaying(handle));
}

TEST_F(AudioTest, ANewBackendTakesOverTheVolumes) {
  engine::AudioPlayer player;
  player.setMusicVolume(0.2f);
  player.setEffectsVolume(0);
  // The new backend has seen none of the earlier calls; the player has to repeat both volumes to
  // it, music first.
  player.setBackend(std::make_unique<engine::RecordingAudioBackend>());
  const auto& calls = dynamic_cast<engine::RecordingAudioBackend&>(player.backend()).calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].kind, engine::AudioCall::Kind::MusicVolume);
  EXPECT_EQ(calls[0].volume, 0.2f);
  EXPECT_EQ(calls[1].kind, engine::AudioCall::Kind::EffectsVolume);
  EXPECT_EQ(calls[1].volume, 0.0f);
}

// What the device mixes from now on: until something is heard (at most two seconds), or for a quarter
// of a second when `expectSilence`.
engine::AudioLevel listen(engine::AudioBackend& backend, bool expectSilence = false) {
  using namespace std::chrono;
  // Throws away the level gathered before this moment, so that sound from before a volume change
  // or a stop is not counted.
  backend.takeLevel();
  const auto end = steady_clock::now() + (expectSilence ? milliseconds(250) : seconds(2));
  engine::AudioLevel level;
  while (steady_clock::now() < end) {
    std::this_thread::sleep_for(milliseconds(20));
    const engine::AudioLevel more = backend.takeLevel();
    // Keeps the loudest value of each side over all the polls, so a short sound between two quiet
    // polls still counts.
    level = {std::max(level.left, more.left), std::max(level.right, more.right)};
    // One loud poll proves sound, so waiting longer gains nothing; silence is proved only by the
    // whole quarter of a second.
    if (!expectSilence && (level.left > 0.1f || level.right > 0.1f)) break;
  }
  return level;
}

bool heard(engine::AudioBackend& backend) {
  const engine::AudioLevel level = listen(backend);
  return level.left > 0.1f || level.right > 0.1f;
}

bool silent(engine::AudioBackend& backend) {
  const engine::AudioLevel level = listen(backend, true);
  // Exactly zero, not merely below the threshold of heard(): a muted effect must add nothing to
  // the mix.
  return level.left == 0 && level.right == 0;
}

class SdlAudioTest : public AudioTest {
 protected:
  // The driver has to be in the environment before a case creates its SDL backend. The dummy
  // driver needs no sound card, and the final 0 leaves a driver that is already set in place.
  void SetUp() override {
    AudioTest::SetUp();
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
};

// Both backends treat files the same way: a missing or undecodable one warns once and is never heard.
TEST_F(SdlAudioTest, FilesThatCannotBePlayedWarnOncePerFile) {
  for (bool sdl : {false, true}) {
    SCOPED_TRACE(sdl ? "SDL2_mixer" : "recording");
    // Without a backend of its own the player falls back to the recording one.
    engine::AudioPlayer player(sdl ? engine::makeSdlAudioBackend() : nullptr);
    engine::takeWarnings();
    std::vector<unsigned> handles;
    for (int i = 0; i < 3; ++i) handles.push_back(player.playEffect("missing.mp3"));
    // Also asked for as music, the missing file still has just one warning in the expected list.
    player.playMusic("missing.mp3", true);
    if (sdl) handles.push_back(player.playEffect("broken.mp3"));
    handles.push_back(player.playEffect("blip.wav"));

    std::vector<std::string> expected = {"cannot play sound 'missing.mp3'"};
    if (sdl) expected.push_back("cannot play sound 'broken.mp3'");
    EXPECT_EQ(engine::takeWarnings(), expected);
    // Stops before the last handle, which belongs to the playable blip; the others must be
    // nonzero, differ from their successor and not be playing.
    for (size_t i = 0; i + 1 < handles.size(); ++i) {
      EXPECT_NE(handles[i], 0u);
      EXPECT_NE(handles[i], handles[i + 1]);
      EXPECT_FALSE(player.backend().isEffectPlaying(handles[i]));
    }
    EXPECT_FALSE(player.backend().isMusicPlaying());
    // The blip is the one sound that could be heard here, so it has to stop before the check for
    // silence.
    player.stopEffect(handles.back());
    EXPECT_TRUE(silent(player.backend()));
  }
}

TEST_F(SdlAudioTest, EffectsVolumeReachesEffectsAlreadyPlaying) {
  engine::AudioPlayer player(engine::makeSdlAudioBackend());
  // Looped, because listening can outlast the one second of the file.
  const unsigned handle = player.playEffect("tone.wav", true);
  EXPECT_TRUE(player.backend().isEffectPlaying(handle));
  EXPECT_TRUE(heard(player.backend()));

  player.setEffectsVolume(0);
  EXPECT_TRUE(silent(player.backend()));
  // Volume 0 mutes the effect but leaves it running, so it can be heard again below without a new
  // play.
  EXPECT_TRUE(player.backend().isEffectPlaying(handle));

  player.setEffectsVolume(1);
  EXPECT_TRUE(heard(player.backend()));

  player.stopEffect(handle);
  EXPECT_FALSE(player.backend().isEffectPlaying(handle));
  EXPECT_TRUE(silent(player.backend()));
  EXPECT_TRUE(engine::takeWarnings().empty());
}

TEST_F(SdlAudioTest, EffectsVolumeZeroAppliesToEffectsStartedLater) {
  engine::AudioPlayer player(engine::makeSdlAudioBackend());
  player.setEffectsVolume(0);
  const unsigned handle = player.playEffect("tone.wav", true);
  // An effect started while muted still gets a channel and counts as playing.
  EXPECT_TRUE(player.backend().isEffectPlaying(handle));
  EXPECT_TRUE(silent(player.backend()));
}

TEST_F(SdlAudioTest, PanAndGainShapeTheEffect) {
  engine::AudioPlayer player(engine::makeSdlAudioBackend());
  // Pan -1 is fully left: the right side must be exactly 0, not just quieter.
  const unsigned left = player.playEffect("tone.wav", true, 1, -1, 1);
  const engine::AudioLevel level = listen(player.backend());
  EXPECT_GT(level.left, 0.1f);
  EXPECT_EQ(level.right, 0);
  player.stopEffect(left);

  // Gain 0 silences this one effect although the effects volume is untouched.
  player.playEffect("tone.wav", true, 1, 0, 0);
  EXPECT_TRUE(silent(player.backend()));
}

TEST_F(SdlAudioTest, ManyEffectsPlayAtOnceAndStopByHandle) {
  engine::AudioPlayer player(engine::makeSdlAudioBackend());
  std::vector<unsigned> handles;
  // SDL2_mixer starts with 8 channels, so 40 loops at once need the backend to provide more.
  for (int i = 0; i < 40; ++i) handles.push_back(player.playEffect("tone.wav", true));
  for (unsigned handle : handles) EXPECT_TRUE(player.backend().isEffectPlaying(handle));
  player.stopEffect(handles[7]);
  EXPECT_FALSE(player.backend().isEffectPlaying(handles[7]));
  EXPECT_TRUE(player.backend().isEffectPlaying(handles[8]));
}

TEST_F(SdlAudioTest, AnEffectThatEndedCannotStopTheOneThatTookItsChannel) {
  engine::AudioPlayer player(engine::makeSdlAudioBackend());
  const unsigned blip = player.playEffect("blip.wav");
  // Waits at most 100 times 10 ms for a sound of 50 ms. The rest of the case means something only
  // once the blip is over, hence the ASSERT.
  for (int i = 0; i < 100 && player.backend().isEffectPlaying(blip); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_FALSE(player.backend().isEffectPlaying(blip));
  const unsigned tone = player.playEffect("tone.wav", true);
  // The blip's handle is stale by now; even if the tone was given the same channel, stopping the
  // blip must not touch it.
  player.stopEffect(blip);
  EXPECT_TRUE(player.backend().isEffectPlaying(tone));
}

TEST_F(SdlAudioTest, MusicLoopsStopsAndPlaysAgain) {
  engine::AudioPlayer player(engine::makeSdlAudioBackend());
  player.playMusic("blip.wav", true);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // four times its length
  EXPECT_TRUE(player.backend().isMusicPlaying());
  EXPECT_TRUE(heard(player.backend()));

  player.setMusicVolume(0);
  EXPECT_TRUE(silent(player.backend()));
  player.setMusicVolume(1);

  player.stopMusic();
  EXPECT_FALSE(player.backend().isMusicPlaying());
  // Played once this time, so it has to end by itself within the second the loop below allows.
  player.playMusic("blip.wav", false);
  EXPECT_TRUE(player.backend().isMusicPlaying());
  for (int i = 0; i < 100 && player.backend().isMusicPlaying(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FALSE(player.backend().isMusicPlaying());
  EXPECT_TRUE(engine::takeWarnings().empty());
}

// Silent MPEG-2.5 layer III frames, mono at 8 kHz and 8 kbit/s: 72 bytes for each 72 ms, so that a file
// of hours stays small.
void writeSilentMp3(const fs::path& path, double seconds) {
  std::string frame = {'\xFF', '\xE3', '\x18', '\xC0'};
  // The rest of the frame is zeros, which decode to silence.
  frame.resize(72, '\0');
  std::ofstream file(path, std::ios::binary);
  // A 90 s file takes about 1250 frames or 90 kB, three hours about 150000 frames or 10.8 MB.
  for (int i = 0; i < static_cast<int>(seconds / 0.072); ++i) file << frame;
}

// An effect is decoded whole before it plays, so one that lasts far longer than any effect is refused
// from its length before it is decoded; music is streamed, and may last longer. Each refusal is one
// warning naming the file and the limit.
TEST_F(SdlAudioTest, SoundsLongerThanTheirKindNeedsAreRefused) {
  // 90 s lies between the two limits, so the same file plays as music and is refused as an effect;
  // three hours is too long even for music.
  writeSilentMp3(folder_ / "long.mp3", 90);
  writeSilentMp3(folder_ / "hours.mp3", 3 * 3600);
  engine::AudioPlayer player(engine::makeSdlAudioBackend());
  engine::takeWarnings();
  player.playMusic("long.mp3", false);
  EXPECT_TRUE(player.backend().isMusicPlaying());
  EXPECT_TRUE(engine::takeWarnings().empty());
  player.playEffect("long.mp3");
  player.playMusic("hours.mp3", false);
  // long.mp3 would still have most of its 90 s to go, so the refused request has also ended the
  // music before it.
  EXPECT_FALSE(player.backend().isMusicPlaying());
  EXPECT_EQ(engine::takeWarnings(),
            (std::vector<std::string>{
                "cannot play sound 'long.mp3': it lasts 90 s, longer than the 60 s an effect may",
                "cannot play music 'hours.mp3': it lasts 10800 s, longer than the 600 s music may"}));
}

// The generated sounds are MP3; SDL2_mixer must decode them as effects and as music.
TEST_F(SdlAudioTest, GeneratedMp3FilesPlay) {
  // The path is set by the build. The sounds may not have been generated, in which case the test
  // is skipped rather than failed.
  const fs::path resources = PLUMVALE_RESOURCES;
  if (!fs::exists(resources / "btn_click.mp3") || !fs::exists(resources / "bgm.mp3"))
    GTEST_SKIP() << "no generated sounds in " << resources;
  // Replaces the fixture's own folder for this case; TearDown restores the root from before SetUp.
  engine::setResourceRoot(resources.string());
  engine::AudioPlayer player(engine::makeSdlAudioBackend());
  engine::takeWarnings();
  const unsigned click = player.playEffect("btn_click.mp3");
  EXPECT_TRUE(player.backend().isEffectPlaying(click));
  player.playMusic("bgm.mp3", true);
  EXPECT_TRUE(player.backend().isMusicPlaying());
  EXPECT_TRUE(engine::takeWarnings().empty());
}

}  // namespace
