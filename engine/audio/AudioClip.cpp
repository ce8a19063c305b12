// Clip loading and the clip cache. The length always comes from the file itself, so a clip is
// just as long with or without an audio device; the device samples are decoded lazily.
#include "engine/audio/AudioClip.hpp"

#include <SDL_mixer.h>

#include <cstdlib>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "engine/audio/Audio.hpp"
#include "engine/audio/SoundFile.hpp"
#include "engine/core/Log.hpp"

namespace engine {

namespace {

// Every clip alive, cached or not, so that all device samples are freed before the device
// closes. Built before the cache, hence destroyed after the clips the cache holds.
std::unordered_set<AudioClip*>& LiveClips() {
  static std::unordered_set<AudioClip*> live;
  return live;
}

struct ClipCache {
  ClipCache() { static_cast<void>(LiveClips()); }
  std::optional<std::filesystem::path> assetsDir;
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips;
};

ClipCache& Cache() {
  static ClipCache cache;
  return cache;
}

}  // namespace

void AudioClip::ChunkFree::operator()(Mix_Chunk* chunk) const {
  Mix_FreeChunk(chunk);
}

void AudioClip::MusicFree::operator()(Mix_Music* music) const {
  Mix_FreeMusic(music);
}

AudioClip::AudioClip(std::string clipName, std::filesystem::path file, float seconds)
    : name(std::move(clipName)), length(seconds), file_(std::move(file)) {
  LiveClips().insert(this);
}

AudioClip::~AudioClip() {
  LiveClips().erase(this);
}

void AudioClip::SetAssetsDir(const std::filesystem::path& dir) {
  Cache().assetsDir = dir;
}

std::filesystem::path AudioClip::AssetsDir() {
  if (Cache().assetsDir) return *Cache().assetsDir;
  const char* fromEnv = std::getenv("GAME_ASSETS_DIR");
  return (fromEnv != nullptr && *fromEnv != '\0') ? std::filesystem::path(fromEnv)
                                                  : std::filesystem::path("assets");
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& relativePath) {
  std::shared_ptr<AudioClip> clip = Find(relativePath);
  // Decoded now, while a screen or a match is being built, so that its first play in a frame
  // reads no file.
  if (!clip->streamed_ && DeviceOpen()) static_cast<void>(clip->DeviceChunk());
  return clip;
}

void AudioClip::PrepareAll() {
  for (AudioClip* clip : LiveClips()) {
    if (!clip->streamed_) static_cast<void>(clip->DeviceChunk());
  }
}

std::shared_ptr<AudioClip> AudioClip::Find(const std::string& relativePath) {
  auto& clips = Cache().clips;
  if (auto found = clips.find(relativePath); found != clips.end()) return found->second;

  const std::filesystem::path file = AssetsDir() / relativePath;
  std::string clipName = std::filesystem::path(relativePath).stem().string();
  float seconds = 0.0f;
  std::filesystem::path playable;
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) {
    Log::Warning("Audio: sound file ", file.string(), " is missing; the sound stays silent");
  } else if (const std::optional<double> measured = SoundFile::MeasureSeconds(file); !measured) {
    Log::Warning("Audio: sound file ", file.string(),
                 " is not a WAV or OGG file that can be read; the sound stays silent");
  } else {
    seconds = static_cast<float>(*measured);
    playable = file;
  }
  // The silent stand-in is cached too, so a missing file is reported once, not on every play.
  std::shared_ptr<AudioClip> clip(new AudioClip(std::move(clipName), std::move(playable), seconds));
  clips.emplace(relativePath, clip);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadMusic(const std::string& relativePath) {
  std::shared_ptr<AudioClip> clip = Find(relativePath);
  clip->streamed_ = true;
  return clip;
}

void AudioClip::ClearCache() {
  Cache().clips.clear();
}

bool AudioClip::DeviceOpen() { return Audio::HasDevice(); }

void AudioClip::ReportDeviceFailure(const char* verb) const {
  Log::Warning("Audio: cannot ", verb, " ", file_.string(), " for the audio device (", Mix_GetError(),
               "); it plays silently");
}

Mix_Chunk* AudioClip::DeviceChunk() {
  return OpenForDevice(chunk_, [](const char* path) { return Mix_LoadWAV(path); }, "decode");
}

Mix_Music* AudioClip::DeviceMusic() {
  return OpenForDevice(music_, [](const char* path) { return Mix_LoadMUS(path); }, "stream");
}

void AudioClip::ReleaseDeviceChunk() {
  chunk_.reset();
  music_.reset();
  chunkFailed_ = false;
}

void AudioClip::ReleaseAllDeviceChunks() {
  for (AudioClip* clip : LiveClips()) clip->ReleaseDeviceChunk();
}

}  // namespace engine
