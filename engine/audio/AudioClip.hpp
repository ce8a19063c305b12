// A sound loaded from the assets folder, and the cache that hands out one clip per file.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class AudioClip final {
 public:
  // The clip for a WAV or OGG file under the assets folder, loaded on first use and shared
  // after that, and decoded for the audio device when one is open. A file that is missing or
  // unreadable is logged once and gives a silent clip (length 0), so a lost sound never stops
  // the game. Main thread only.
  [[nodiscard]] static std::shared_ptr<AudioClip> Load(const std::string& relativePath);
  // The same for music: a long clip that the device streams from its file as it plays instead
  // of decoding it whole. One streamed clip plays on the device at a time; a second one started
  // meanwhile takes the device over, the first plays on silently for its time.
  [[nodiscard]] static std::shared_ptr<AudioClip> LoadMusic(const std::string& relativePath);

  // Where Load looks. Until set: $GAME_ASSETS_DIR, else "assets" in the working folder.
  static void SetAssetsDir(const std::filesystem::path& dir);
  [[nodiscard]] static std::filesystem::path AssetsDir();

  // Forgets every cached clip (clips still held elsewhere stay usable) and the missing files
  // already reported.
  static void ClearCache();

  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // The file name without folder and extension ("hit" for "sounds/hit.wav").
  std::string name;
  // Seconds the clip plays for; 0 for a silent clip.
  float length = 0.0f;

  // The decoded samples for the open audio device, loaded on first play; null without a
  // device or when the file cannot be decoded (then the clip plays silently for its length).
  [[nodiscard]] Mix_Chunk* DeviceChunk();
  // For a streamed clip, the stream, opened on first play; null as for DeviceChunk.
  [[nodiscard]] Mix_Music* DeviceMusic();
  [[nodiscard]] bool streamed() const { return streamed_; }
  // Frees the device samples; called before the device closes.
  void ReleaseDeviceChunk();
  // Frees the device samples of every clip.
  static void ReleaseAllDeviceChunks();
  // Decodes every clip loaded so far (not the streamed ones) for a device just opened.
  static void PrepareAll();

 private:
  AudioClip(std::string clipName, std::filesystem::path file, float seconds);
  // The cached clip for the file, made (measured, not decoded) on first use.
  [[nodiscard]] static std::shared_ptr<AudioClip> Find(const std::string& relativePath);

  struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const;
  };

  std::filesystem::path file_;
  struct MusicFree {
    void operator()(Mix_Music* music) const;
  };
  // The device's form of the file, opened on first use; a file that cannot be opened is logged
  // once and plays silently.
  template <class T, class Free, class Open>
  T* OpenForDevice(std::unique_ptr<T, Free>& held, Open open, const char* verb) {
    if (held || chunkFailed_ || file_.empty() || !DeviceOpen()) return held.get();
    held.reset(open(file_.string().c_str()));
    if (!held) {
      chunkFailed_ = true;
      ReportDeviceFailure(verb);
    }
    return held.get();
  }
  [[nodiscard]] static bool DeviceOpen();
  void ReportDeviceFailure(const char* verb) const;

  std::unique_ptr<Mix_Chunk, ChunkFree> chunk_;
  std::unique_ptr<Mix_Music, MusicFree> music_;
  bool chunkFailed_ = false;
  bool streamed_ = false;
};

}  // namespace engine
