// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "build_info.h"
#include "checks/check_fixtures.h"
#include "file_reasons.h"
#include "temp_folder.h"

namespace tintwright {
namespace {

// Runs the built checker as a separate process and compares its exit status, standard output and
// standard error with exact expectations. RunChecker gathers the three into this struct, and both
// tests go through it. The status stays -1 unless the process exits normally, which matches none
// of the expected values 0, 1 and 2.
struct CheckerRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Each argument is wrapped in single quotes, so blanks reach the checker intact, but an argument
// must not itself contain a single quote. The two streams go to separate files so that a test can
// tell which one a text was printed to.
CheckerRun RunChecker(const std::vector<std::string>& arguments) {
  const TempFolder folder;
  std::string command = "'" TINTWRIGHT_CHECK_COMMAND "'";
  for (const auto& argument : arguments) command += " '" + argument + "'";
  command += " >'" + folder.File("out").string() + "' 2>'" + folder.File("err").string() + "'";
  const int result = std::system(command.c_str());
  CheckerRun run;
  // std::system returns a wait status, not the exit code, so the code has to be extracted, and
  // only after a normal exit.
  if (WIFEXITED(result)) run.status = WEXITSTATUS(result);
  run.out = ReadBytes(folder.File("out"));
  run.err = ReadBytes(folder.File("err"));
  return run;
}

struct CommandCase {
  std::vector<std::string> arguments;
  int status;
  std::string out;
  std::string err;
};

// The status is the highest that any file calls for: 0 without findings, 1 with findings, 2 when a
// file cannot be opened. The last case names the missing file first and still expects the findings
// of the second, so one failure must not end the run.
TEST(CheckCommand, PrintsFindingsAndExitsWithTheWorstStatus) {
  const std::string clean = CheckFixture("clean.dat");
  const std::string swapped = CheckFixture("vehicle-order.dat");
  const std::string unreadable = CheckFixture("unreadable-colours.dat");
  const std::string missing = CheckFixture("no-such-table.dat");
  const std::string nul = CheckFixture("nul-colour.dat");
  // Two cases share this text: neither a clean file nor a missing one beside it may alter these
  // findings.
  const std::string swapped_out =
      swapped + ":45: the editor takes this line for 'banshee', but it names 'bobcat'\n" + swapped +
      ":52: the editor takes this line for 'bobcat', but it names 'banshee'\n";
  const std::vector<CommandCase> cases = {
      {{clean}, 0, "", ""},
      {{clean, swapped}, 1, swapped_out, ""},
      // The load stops at the first unreadable colour; the check goes on.
      {{unreadable},
       1,
       unreadable +
           ":33: the editor cannot read colour 1: '245 245 245' is not a valid integer value\n" +
           unreadable + ":35: the editor cannot read colour 3: '' is not a valid integer value\n" +
           unreadable +
           ":143: the second number of pair 1 names colour 7, which the game's 4 colours do not "
           "include\n",
       ""},
      // The load's error is printed whole, past a NUL byte it quotes.
      {{nul},
       1,
       nul + ":33: the editor cannot read colour 1: '1" + std::string(1, '\0') +
           "2' is not a valid integer value\n",
       ""},
      {{missing, swapped},
       2,
       swapped_out,
       missing + ": Cannot open file " + missing + Because(kNoSuchFile) + "\n"},
  };
  for (const auto& [arguments, status, out, err] : cases) {
    SCOPED_TRACE(testing::PrintToString(arguments));
    const CheckerRun run = RunChecker(arguments);
    EXPECT_EQ(run.status, status);
    EXPECT_EQ(run.out, out);
    EXPECT_EQ(run.err, err);
  }
}

TEST(CheckCommand, ExplainsItselfOnlyWhenAsked) {
  const CheckerRun help = RunChecker({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("FILE:LINE: text"), std::string::npos) << help.out;
  EXPECT_NE(help.out.find("2 when a file cannot be read"), std::string::npos) << help.out;

  // The version is asked for after a file name, so the option must work in any position tried
  // here, not just first.
  const CheckerRun version = RunChecker({CheckFixture("clean.dat"), "--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "tintwright-check " + std::string(Version) + "\n");
  EXPECT_EQ(version.err, "");

  // Without arguments the same help text is expected, but on standard error and with status 2, so
  // a script sees a failure.
  const CheckerRun bare = RunChecker({});
  EXPECT_EQ(bare.status, 2);
  EXPECT_EQ(bare.out, "");
  EXPECT_EQ(bare.err, help.out);
}

}  // namespace
}  // namespace tintwright
