#pragma once
// Saving a file so that no failure, no kill of the program and no second
// save of the same file costs the user the file that was there.
//
// The whole content is formed in memory before the file is touched. It then
// goes into a new file without a name in the file's folder, which takes the
// file's name only once every byte is written and synced, so that a kill
// leaves nothing behind. Where replacing the file is impossible (the folder
// takes no new file, or lets only the file's owner replace it) or would change
// it (its owner, its group, its other hard links, an attribute the new file
// cannot be given), the file is written in place instead, in one burst: its
// earlier content is read first and put back, times included, should
// anything fail, so a failed save leaves the file as it was either way. An
// advisory lock on the file keeps two saves of it from mixing.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "saving/save_error.h"

namespace kes {

// The bytes of a file being saved, held in memory in blocks, so that a
// content of tens of megabytes grows without copies. Once a write has failed
// every later one fails too, so a content writer may check only its last
// result.
class FileSink {
 public:
  bool Write(std::string_view bytes);

  std::size_t Size() const { return size_; }
  const std::vector<std::string>& Blocks() const { return blocks_; }
  bool Failed() const { return failed_; }

 private:
  std::vector<std::string> blocks_;
  std::size_t size_ = 0;
  bool failed_ = false;
};

// Writes the whole content into the sink; false (or an exception) abandons
// the save before the file is touched.
using ContentWriter = std::function<bool(FileSink&)>;

// Saves the content as the file `path` names (a symbolic link is followed and
// stays a link). On any failure (the folder missing, a file that is not a
// regular file or that the user may not write, no new file where none existed
// and the folder takes none, a file to write in place that is too large (over
// 256 MB) to keep its content aside, another save holding the file for more
// than 2 s, a failed write, sync or close, no memory) the outcome says why, no
// temporary file stays and an existing file holds exactly its earlier bytes
// and times.
SaveOutcome SaveFile(const QString& path, const ContentWriter& writeContent);

// For tests: the steps of a save that a disk or a network file system can
// fail late, and the file system's lack of unnamed files. The hook is called before each of them and returns the errno the
// step then fails with, or 0 to let it run; an empty function restores the
// plain calls.
enum class SaveStep {
  UnnamedFile,  // the creation of a new file without a name (EOPNOTSUPP: a file
                // system that has none, where the new file is named at once)
  Sync,         // the sync of the written file
  Truncate,     // the cut of a file written in place to the new content's length
  Close,        // the close of a new file, before it takes the name
};
using SaveStepHook = std::function<int(SaveStep step)>;
void SetSaveStepHook(SaveStepHook hook);

}  // namespace kes
