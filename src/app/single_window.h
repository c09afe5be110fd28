#pragma once
// A window of which at most one exists: created when first used, shown
// without an owner, destroyed when closed. It counts as gone from the moment
// its close begins, and the owner's close handler runs then, nested inside
// the close and once only, also for a window that was never shown.

#include <QCloseEvent>
#include <QObject>
#include <QWidget>
#include <functional>
#include <utility>

#include "app/guarded.h"

namespace kes {

template <class Window>
class SingleWindow final : public QObject {
 public:
  SingleWindow(std::function<Window*()> make, std::function<void()> closeHandler = {})
      : make_(std::move(make)), closeHandler_(std::move(closeHandler)) {}

  // A window still open when its owner goes is destroyed without its close
  // handler, which would reach into the owner.
  ~SingleWindow() override {
    if (Window* w = window_) {
      w->removeEventFilter(this);
      window_ = nullptr;
      delete w;
    }
  }

  SingleWindow(const SingleWindow&) = delete;
  SingleWindow& operator=(const SingleWindow&) = delete;

  Window* IfExists() const { return window_; }

  // The window, created hidden when it does not exist.
  Window& Get() {
    if (!window_) {
      window_ = make_();
      window_->setAttribute(Qt::WA_DeleteOnClose);
      window_->installEventFilter(this);
    }
    return *window_;
  }

  // Created if need be, shown, brought to the front.
  Window& Show() {
    Window& w = Get();
    w.show();
    w.raise();
    w.activateWindow();
    return w;
  }

  // Closing a window that does not exist does nothing.
  void Close() {
    Window* w = window_;
    if (!w) return;
    w->close();
    if (window_ == w) {
      // The close never reached the window (a window system that had not
      // made it yet): it goes all the same.
      Forget();
      w->deleteLater();
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Every window of the program accepts its close.
    if (event->type() == QEvent::Close && watched == window_) Forget();
    return false;
  }

 private:
  void Forget() {
    window_->removeEventFilter(this);
    window_ = nullptr;
    if (closeHandler_) Guarded(closeHandler_);
  }

  std::function<Window*()> make_;
  std::function<void()> closeHandler_;
  Window* window_ = nullptr;
};

}  // namespace kes
