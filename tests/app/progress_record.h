#pragma once
// What a progress bar shows while an operation runs: every value it takes,
// as "value of maximum", with ", hidden" where the bar was hidden by then,
// one after the other with "; " between.

#include <QMetaObject>
#include <QObject>
#include <QProgressBar>
#include <QString>
#include <QStringList>

namespace kes::testing {

class ProgressRecord {
 public:
  explicit ProgressRecord(QProgressBar* bar) {
    connection_ = QObject::connect(bar, &QProgressBar::valueChanged, bar, [this, bar](int value) {
      shown_ << QString("%1 of %2%3").arg(value).arg(bar->maximum()).arg(bar->isVisible() ? "" : ", hidden");
    });
  }
  ~ProgressRecord() { QObject::disconnect(connection_); }
  ProgressRecord(const ProgressRecord&) = delete;
  ProgressRecord& operator=(const ProgressRecord&) = delete;

  QString Shown() const { return shown_.join("; "); }

 private:
  QMetaObject::Connection connection_;
  QStringList shown_;
};

}  // namespace kes::testing
