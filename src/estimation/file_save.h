#pragma once
// Saving a file so that no failure costs the user the file that was there.
//
// The content goes into a temporary file beside the chosen one, which
// replaces it only once every byte is written, synced and closed. Where
// replacing is impossible (the folder takes no new file, or lets only the
// file's owner replace it) or would change the file (its owner, its group,
// its other hard links), the file is written in place instead: its earlier
// content is kept aside as the write goes and put back should anything fail,
// so a failed save leaves the file as it was either way.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <QString>

namespace kes {

// The bytes of a file being saved, buffered. Once a write has failed every
// later one fails too, so a content writer may check only its last result.
class FileSink {
 public:
  bool Write(std::string_view bytes);

  // For the saving itself: writes to `fd` from offset 0. Where `earlier` is
  // given, the bytes each write covers are read into it before they are
  // written over.
  FileSink(int fd, std::string* earlier) : fd_(fd), earlier_(earlier) {}
  FileSink(const FileSink&) = delete;
  FileSink& operator=(const FileSink&) = delete;
  // Writes out what is buffered; false on any failure, now or before.
  bool Flush();
  std::int64_t Length() const { return offset_ + static_cast<std::int64_t>(buffer_.size()); }

 private:
  bool WriteOut(const char* data, std::size_t size);

  int fd_;
  std::string* earlier_;
  std::int64_t offset_ = 0;
  std::string buffer_;
  bool failed_ = false;
};

// Writes the whole content into the sink; false (or an exception) abandons
// the save.
using ContentWriter = std::function<bool(FileSink&)>;

// Saves the content as the file `path` names (a symbolic link is followed and
// stays a link). False on any failure: the folder missing, a file that is not
// a regular file or that the user may not write, no new file where none
// existed and the folder takes none, a file to write in place that is too
// large (over 256 MB) to keep its content aside, a failed write, sync or
// close, no memory.
// After a failure no temporary file stays and an existing file holds exactly
// its earlier bytes.
bool SaveFile(const QString& path, const ContentWriter& writeContent);

}  // namespace kes
