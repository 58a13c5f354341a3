/*
 * Pins the two texts behind the status bar: a summary that names a number when the count is not 0,
 * and a finding line.
 */
#include "ui/table_status.h"

#include <gtest/gtest.h>

#include "document/windows1251.h"

namespace tintwright {
namespace {

TEST(StatusSummary, SaysWhetherAndWhereTheGameReadsOtherwise) {
  EXPECT_EQ(StatusSummary(0), "Игра читает таблицу так же, как редактор.");
  EXPECT_EQ(StatusSummary(3),
            "Игра читает таблицу иначе, чем редактор. Расхождений: 3 (подробности в подсказке).");
}

TEST(FindingLine, NamesTheLineAndKeepsTheFilesBytes) {
  // The line number comes first, and the expected text is in Windows-1251.
  EXPECT_EQ(FindingLine({41, "the game reads \xCC\xE0\xF8\xE8\xED\xE0"}),
            Windows1251FromUtf8("строка 41: the game reads Машина"));
}

}  // namespace
}  // namespace tintwright
