/*
 * Tests the text form of a recovery note: RecoveryNoteText writes each field as a line and
 * ReadRecoveryNote reads it back, giving the first bad line and leaving the target untouched on
 * failure. One odd note serves both as round-trip input and as the good text that each refusal
 * case damages with a single replacement. Its texts hold backslashes, line breaks and non-ASCII
 * letters, and its position holds reals that are hard to write exactly.
 */
#include "document/RecoveryNote.h"

#include <string>

#include <gtest/gtest.h>


namespace {

// The name holds a backslash, a newline and a carriage return, and the folder an equals sign and a
// backslash, so the writer's escaping is exercised. A tiny negative real and a many-digit one test
// exact writing of reals.
TRecoveryNote OddNote() {
  TRecoveryNote note;
  note.Name = "küp\\ 1\nikinci satır\r.body";
  note.Folder = "/tmp/a=b\\c";
  note.HasFile = true;
  note.Format = "off";
  note.Dim = 4;
  note.Counts = {16, 32, 24, 8, 1};
  note.Time = 1765868075;
  note.Position.X[0] = 0.1;
  note.Position.X[3] = -1e-300;
  note.Position.X[9] = 12345.678901234567;
  return note;
}

// Every field comes back as written: texts with the escaped characters,
// reals exactly.
TEST(RecoveryNote, RoundTrip) {
  const TRecoveryNote note = OddNote();
  TRecoveryNote read;
  std::size_t badLine = 0;
  // ASSERT, since the field checks mean nothing if the read failed; badLine is not checked on
  // success.
  ASSERT_TRUE(ReadRecoveryNote(RecoveryNoteText(note), read, badLine));
  EXPECT_EQ(read.Name, note.Name);
  EXPECT_EQ(read.Folder, note.Folder);
  EXPECT_EQ(read.HasFile, note.HasFile);
  EXPECT_EQ(read.Format, note.Format);
  EXPECT_EQ(read.Dim, note.Dim);
  EXPECT_EQ(read.Counts, note.Counts);
  EXPECT_EQ(read.Time, note.Time);
  // Every one of the MaxDim coordinates is compared, including those left at their default, and
  // with exact equality.
  for (int i = 0; i < MaxDim; ++i) EXPECT_EQ(read.Position.X[i], note.Position.X[i]) << i;
}

// An empty From means the whole text is replaced by To.
struct TNoteFault {
  const char* Name;
  std::string From;  // Replaced in the good note's text ...
  std::string To;    // ... by this.
  std::size_t Line;  // The line named in the refusal.
};

// Makes the test framework print the case name instead of the struct's raw bytes.
void PrintTo(const TNoteFault& fault, std::ostream* out) { *out << fault.Name; }

class RecoveryNoteRefusal : public ::testing::TestWithParam<TNoteFault> {};

// A damaged note is refused with the line at fault, and nothing of it is taken.
TEST_P(RecoveryNoteRefusal, NamesTheLine) {
  std::string text = RecoveryNoteText(OddNote());
  const TNoteFault& fault = GetParam();
  // Only the first match is replaced; the ASSERT makes a change in the written form fail here
  // rather than quietly testing the good text.
  if (!fault.From.empty()) {
    const std::size_t at = text.find(fault.From);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, fault.From.size(), fault.To);
  } else {
    text = fault.To;
  }
  // Name is preset so the test can see that a failed read takes nothing into the note.
  TRecoveryNote note;
  note.Name = "untouched";
  std::size_t badLine = 0;
  EXPECT_FALSE(ReadRecoveryNote(text, note, badLine));
  EXPECT_EQ(badLine, fault.Line);
  EXPECT_EQ(note.Name, "untouched");
}

// The doubled backslash in the written name shows the writer escapes a backslash by doubling it;
// cutting it to one is the lone escape. Other cases: an empty or garbled text, another first line,
// an unknown key, a key written twice, a dimension of 11, a non-number count, counts of another
// length, a position with no numbers and a missing key. Each names the line that must be reported.
INSTANTIATE_TEST_SUITE_P(
    Faults, RecoveryNoteRefusal,
    ::testing::Values(TNoteFault{"Empty", "", "", 1}, TNoteFault{"Garbage", "", "\x01\x02garbage", 1},
                      TNoteFault{"OtherFirstLine", "note 1", "note 2", 1},
                      TNoteFault{"LoneEscape", "küp\\\\", "küp\\", 2},
                      TNoteFault{"UnknownKey", "format=", "colour=", 5},
                      TNoteFault{"KeyTwice", "format=off", "name=x", 5},
                      TNoteFault{"DimensionOutside", "dim=4", "dim=11", 6},
                      TNoteFault{"CountNotANumber", "24 8", "24 x", 7},
                      TNoteFault{"CountsOfAnotherLength", "8 1\n", "8\n", 10},
                      TNoteFault{"PositionShort", "position=0.1 ", "position=", 9},
                      TNoteFault{"MissingKey", "time=1765868075\n", "", 9}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
