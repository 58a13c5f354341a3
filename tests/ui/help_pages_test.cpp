/*
 * Checks the address of a tutorial page, the error for a help page that did not open, and the
 * folder a file dialog starts in. The folder cases pass a TempFolder as the root, so each begins
 * with an empty tree.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "temp_folder.h"
#include "ui/dialog_folder.h"
#include "ui/tutorials.h"

namespace tintwright {
namespace {

TEST(WindowsTutorialAddress, PutsTheStartFolderBetweenTheSchemeAndThePage) {
  EXPECT_EQ(WindowsTutorialAddress(R"(D:\tools)", CombinationsTutorial),
            R"(file:///D:\tools\tutorials\comctrl.html)");
  // A drive root already ends in a backslash and the separator is still added, so two stand before
  // "tutorials".
  EXPECT_EQ(WindowsTutorialAddress(R"(C:\)", ColorsTutorial),
            R"(file:///C:\\tutorials\colctrl.html)");
}

TEST(HelpPageNotOpened, NamesThePageAndWhyItDidNotOpen) {
  const EditorError failure = HelpPageNotOpened(u8"/opt/Моды/tutorials/comctrl.html");
  EXPECT_EQ(failure.Message(),
            "Cannot open the help page /opt/Моды/tutorials/comctrl.html: no program for web pages "
            "was found");
  // Stops the test on a wrong count, as the next line indexes piece 1.
  ASSERT_EQ(failure.Pieces().size(), 3u);
  EXPECT_TRUE(failure.Pieces()[1].is_path);
}

TEST(InitialDialogFolder, StartsInTheFirstGameDataFolderThatExists) {
  const TempFolder home;
  const std::filesystem::path root = home.File("");
  EXPECT_EQ(InitialDialogFolder(root), std::filesystem::path());

  const std::filesystem::path wine_x86 =
      root / ".wine/drive_c/Program Files (x86)/Rockstar Games/Grand Theft Auto Vice City/data";
  std::filesystem::create_directories(wine_x86);
  EXPECT_EQ(InitialDialogFolder(root), wine_x86);

  // The Wine folder still exists, so the changed result shows that this one takes precedence.
  const std::filesystem::path steam =
      root / ".local/share/Steam/steamapps/common/Grand Theft Auto Vice City/data";
  std::filesystem::create_directories(steam);
  EXPECT_EQ(InitialDialogFolder(root), steam);
}

TEST(InitialDialogFolder, PassesOverAFileWhereTheFolderShouldBe) {
  const TempFolder home;
  const std::filesystem::path root = home.File("");
  const std::filesystem::path wine =
      root / ".wine/drive_c/Program Files/Rockstar Games/Grand Theft Auto Vice City";
  // Creates only the parent, leaving the name "data" free for a file.
  std::filesystem::create_directories(wine);
  std::ofstream(wine / "data") << "not a folder";
  EXPECT_EQ(InitialDialogFolder(root), std::filesystem::path());
}

}  // namespace
}  // namespace tintwright
