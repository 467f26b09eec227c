#include "WebMusic.h"

#include <emscripten.h>

namespace engine::web {
namespace {

// clang-format off
EM_JS(void, AudioPlay, (const char* file, int loop), { Module.inlayAudio.play(UTF8ToString(file), loop); });
EM_JS(void, AudioStop, (), { Module.inlayAudio.stop(); });
// clang-format on

}  // namespace

void WebMusic::Play(const std::string& file, bool loop) {
  AudioPlay(file.c_str(), loop);
  playing_ = true;
}

void WebMusic::Stop() {
  AudioStop();
  playing_ = false;
}

}  // namespace engine::web
