#pragma once
// No exception may leave an event handler: a failure ends the handler quietly
// and leaves the windows usable.

namespace kes {

template <class F>
void Guarded(F&& body) noexcept {
  try {
    body();
  } catch (...) {
  }
}

// As above; `recover` then puts the windows back in a usable state (the
// normal pointer, the progress bar hidden).
template <class F, class R>
void Guarded(F&& body, R&& recover) noexcept {
  try {
    body();
  } catch (...) {
    Guarded(recover);
  }
}

}  // namespace kes
