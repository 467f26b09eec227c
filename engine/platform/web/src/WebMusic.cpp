/*
 * Forwards music and effects to the page's audio script, keeping only a flag for the music.
 */
#include "WebMusic.h"

#include <emscripten.h>

namespace engine::web {
namespace {

// clang-format off
EM_JS(void, AudioPlay, (const char* file, int loop), { Module.inlayAudio.play(UTF8ToString(file), loop); });
EM_JS(void, AudioStop, (), { Module.inlayAudio.stop(); });
EM_JS(void, AudioVolume, (double volume), { Module.inlayAudio.volume(volume); });
EM_JS(void, AudioEffect, (const char* file, double volume), { Module.inlayAudio.effect(UTF8ToString(file), volume); });
// clang-format on

}  // namespace

void WebMusic::Play(const std::string& file, bool loop) {
  AudioPlay(file.c_str(), loop);
  // Records the request, not the sound: AudioPlay reports nothing back, so IsPlaying stays true
  // until Stop is called.
  playing_ = true;
}

void WebMusic::Stop() {
  AudioStop();
  playing_ = false;
}

void WebMusic::SetVolume(float volume) { AudioVolume(volume); }

void WebEffects::Play(const std::string& file, float volume) {
  // A silent effect is not sent to the page.
  if (volume > 0) AudioEffect(file.c_str(), volume);
}

}  // namespace engine::web
