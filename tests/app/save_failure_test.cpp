/*
 * Checks the message shown when a save fails. SaveFailureText joins a fixed opening, the path, the
 * reason from SaveFailureReason and a closing line, which depends on whether an earlier file
 * exists. The second test requires every SaveError before Other to have a distinct sentence that
 * does not fall back to the system's words.
 */
#include "app/save_failure.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <set>
#include <string>

namespace kes {
namespace {

// One outcome, whether an earlier file exists, and the full text expected.
struct MessageCase {
  const char* name;
  SaveOutcome outcome;
  bool earlierFile;
  const char* text;
};

TEST(SaveFailureText, NamesTheFileWhyAndWhatBecameOfTheEarlierFile) {
  const MessageCase cases[] = {
      {"full disk over a file", SaveOutcome::SystemFailure(ENOSPC), true,
       "The file could not be saved:\n/data/result.csv\n\nThere is no space left on the disk.\n\n"
       "The earlier file is unchanged."},
      {"in use", SaveOutcome::SystemFailure(EWOULDBLOCK), true,
       "The file could not be saved:\n/data/result.csv\n\nThe file is in use by another save.\n\n"
       "The earlier file is unchanged."},
      {"no folder, no file", SaveOutcome::SystemFailure(ENOENT), false,
       "The file could not be saved:\n/data/result.csv\n\nThe folder does not exist.\n\nNo file was written."},
      {"another refusal, in the system's words", SaveOutcome::SystemFailure(EXDEV), false,
       "The file could not be saved:\n/data/result.csv\n\nThe system refused it: Invalid cross-device link.\n\n"
       "No file was written."},
  };
  // EXDEV has no case in SaveErrorOf, so it becomes Other, and its message quotes the system's
  // description of the errno.
  for (const MessageCase& c : cases)
    EXPECT_EQ(SaveFailureText("/data/result.csv", c.outcome, c.earlierFile).toStdString(), c.text) << c.name;
}

// Every reason a save can give has a sentence of its own; none falls through
// to the system's words.
TEST(SaveFailureReason, EveryErrorHasItsOwnSentence) {
  std::set<std::string> sentences;
  // Relies on the enumerators running contiguously from NoSpace with Other last. Other is skipped
  // because it alone uses the system's words, which leaves the 13 checked below. Adding an
  // enumerator before Other changes that count.
  for (int e = static_cast<int>(SaveError::NoSpace); e < static_cast<int>(SaveError::Other); ++e) {
    const SaveError error = static_cast<SaveError>(e);
    const std::string sentence = SaveFailureReason(SaveOutcome(error)).toStdString();
    EXPECT_TRUE(sentences.insert(sentence).second) << SaveErrorName(error) << ": " << sentence;
    EXPECT_EQ(sentence.find("The system refused it"), std::string::npos) << SaveErrorName(error);
  }
  EXPECT_EQ(sentences.size(), 13u);
}

}  // namespace
}  // namespace kes
