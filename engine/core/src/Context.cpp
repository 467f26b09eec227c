#include "engine/Context.h"

#include <stdexcept>

namespace engine {
namespace {
// The one link from a thread to its context: set and restored only by ContextScope.
thread_local Context* t_current = nullptr;
}  // namespace

Context::~Context() {
  // A state going may still reach its context (a worker finishing, a last log line): keep this
  // one current meanwhile, and take the states down newest first.
  const ContextScope scope(*this);
  while (!slots_.empty()) {
    Owned state = std::move(slots_.back().state);
    slots_.pop_back();
    state.reset();
  }
}

Context& Context::Current() {
  if (t_current == nullptr) throw std::logic_error("no engine context is current on this thread");
  return *t_current;
}

Context* Context::TryCurrent() { return t_current; }

ContextScope::ContextScope(Context& context) : previous_(t_current) { t_current = &context; }
ContextScope::~ContextScope() { t_current = previous_; }

}  // namespace engine
