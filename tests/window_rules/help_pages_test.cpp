// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "temp_folder.h"
#include "window_rules/dialog_folder.h"
#include "window_rules/tutorials.h"

namespace tintwright {
namespace {

// The folder is put in as it stands, with its backslashes and no escaping.
TEST(WindowsTutorialAddress, PutsTheStartFolderBetweenTheSchemeAndThePage) {
  EXPECT_EQ(WindowsTutorialAddress(R"(D:\tools)", CombinationsTutorial),
            R"(file:///D:\tools\tutorials\comctrl.html)");
  // A drive root already ends in a backslash and the joining one is still added, so the doubled
  // backslash is the expected result.
  EXPECT_EQ(WindowsTutorialAddress(R"(C:\)", ColorsTutorial),
            R"(file:///C:\\tutorials\colctrl.html)");
}

// The relative step is resolved, not just appended: ".." removes "bin", with or without a slash
// after it, and "." leaves the folder itself. Paths compare part by part, so a leftover "." or a
// trailing slash in the result would fail.
TEST(InstalledDataFolder, IsTheDataFolderFromTheExecutablesFolder) {
  struct Case {
    std::filesystem::path executable_folder;
    std::string_view data_from_programs;
    std::filesystem::path data_folder;
  };
  const std::vector<Case> cases = {
      {"/usr/bin", "../share/tintwright", "/usr/share/tintwright"},
      {"/opt/tintwright/bin/", "../share/tintwright", "/opt/tintwright/share/tintwright"},
      // A zip keeps everything in the executable's folder.
      {"/home/me/tintwright", ".", "/home/me/tintwright"},
      {"/", ".", "/"},
  };
  for (const auto& [executable_folder, data_from_programs, data_folder] : cases) {
    SCOPED_TRACE(executable_folder.string() + " + " + std::string(data_from_programs));
    EXPECT_EQ(InstalledDataFolder(executable_folder, data_from_programs), data_folder);
  }
}

// When neither folder has the page the answer is the start folder, so the caller gets a folder in
// every case.
TEST(TutorialFolder, PrefersTheStartFolderThenTheInstalledPages) {
  const std::filesystem::path start = "/home/me/mods";
  const std::filesystem::path data = "/usr/share/tintwright";
  const std::filesystem::path start_page = start / "tutorials" / CombinationsTutorial;
  const std::filesystem::path installed_page = data / "tutorials" / CombinationsTutorial;
  const std::filesystem::path other_installed_page = data / "tutorials" / ColorsTutorial;
  struct Case {
    std::set<std::filesystem::path> files;
    std::filesystem::path folder;
  };
  const std::vector<Case> cases = {
      {{start_page, installed_page}, start},
      {{installed_page}, data},
      // Only the page asked for counts, not another one beside it.
      {{other_installed_page}, start},
      {{}, start},
  };
  for (const auto& [files, folder] : cases) {
    SCOPED_TRACE(testing::PrintToString(files));
    // The last argument replaces the question to the disk with a lookup in the case's set, so none
    // of these paths has to exist.
    EXPECT_EQ(TutorialFolder(
                  start, data, CombinationsTutorial,
                  [&files](const std::filesystem::path& file) { return files.contains(file); }),
              folder);
  }
}

// Leaves out the last argument, so real files decide.
TEST(TutorialFolder, AsksTheDiskByDefault) {
  const TempFolder installed;
  const std::filesystem::path data = installed.File("share");
  std::filesystem::create_directories(data / "tutorials");
  // The stream is a temporary that closes at the end of the statement, so the page is on the disk
  // before it is looked for.
  std::ofstream(data / "tutorials" / ColorsTutorial) << "<html></html>";
  // A folder under the page's name is no page.
  std::filesystem::create_directories(data / "tutorials" / CombinationsTutorial);
  // This folder is never created, so a result of start can come only from the fallback.
  const std::filesystem::path start = installed.File("elsewhere");
  EXPECT_EQ(TutorialFolder(start, data, ColorsTutorial), data);
  EXPECT_EQ(TutorialFolder(start, data, CombinationsTutorial), start);
}

// The error is returned, not thrown. Its message is made of three parts, the words before the
// path, the path and the words after it, and the middle one is marked as a path.
TEST(HelpPageNotOpened, NamesThePageAndWhyItDidNotOpen) {
  const EditorError failure = HelpPageNotOpened(u8"/opt/Моды/tutorials/comctrl.html");
  EXPECT_EQ(failure.Message(),
            "Cannot open the help page /opt/Моды/tutorials/comctrl.html: no program for web pages "
            "was found");
  // ASSERT ends the test here if the count is wrong, before Parts()[1] could read past the end.
  ASSERT_EQ(failure.Parts().size(), 3u);
  EXPECT_TRUE(failure.Parts()[1].is_path);
}

#ifdef _WIN32
// Windows has one place the game's installer puts it, whoever the user is.
TEST(GameDataFolders, IsTheInstallersFolderOnWindows) {
  const std::vector<std::filesystem::path> installers = {
      R"(C:\program files\rockstar games\grand theft auto vice city\data)"};
  // The user's folder makes no difference, and an empty one gives the same single entry.
  EXPECT_EQ(GameDataFolders(R"(C:\users\me)"), installers);
  EXPECT_EQ(GameDataFolders(""), installers);
}
#else
// The folders are created in the reverse of the search order. Once steam exists it wins although
// wine_x86 is still there, which shows that the order decides and not mere presence. With none of
// them the path is empty.
TEST(InitialDialogFolder, StartsInTheFirstGameDataFolderThatExists) {
  const TempFolder home;
  const std::filesystem::path root = home.File("");
  EXPECT_EQ(InitialDialogFolder(root), std::filesystem::path());

  const std::filesystem::path wine_x86 =
      root / ".wine/drive_c/Program Files (x86)/Rockstar Games/Grand Theft Auto Vice City/data";
  std::filesystem::create_directories(wine_x86);
  EXPECT_EQ(InitialDialogFolder(root), wine_x86);

  const std::filesystem::path steam =
      root / ".local/share/Steam/steamapps/common/Grand Theft Auto Vice City/data";
  std::filesystem::create_directories(steam);
  EXPECT_EQ(InitialDialogFolder(root), steam);
}

// The parent folder is real and "data" exists in it, but as a file, so a check for mere existence
// would wrongly choose it.
TEST(InitialDialogFolder, PassesOverAFileWhereTheFolderShouldBe) {
  const TempFolder home;
  const std::filesystem::path root = home.File("");
  const std::filesystem::path wine =
      root / ".wine/drive_c/Program Files/Rockstar Games/Grand Theft Auto Vice City";
  std::filesystem::create_directories(wine);
  std::ofstream(wine / "data") << "not a folder";
  EXPECT_EQ(InitialDialogFolder(root), std::filesystem::path());
}
#endif

}  // namespace
}  // namespace tintwright
