// SPDX-FileCopyrightText: 2026 The Tintwright developers
// SPDX-License-Identifier: GPL-3.0-or-later

// make bench: the palette window on a generated palette of 100,000 colours,
// opened and scrolled to its end, each as a ratio against building its rows
// alone in the same run. Drawn on Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTableView>
#include <chrono>
#include <cstdio>
#include <string>

#include "checks/table_check.h"
#include "document/palette.h"
#include "qt_window/combination_list.h"
#include "qt_window/pair_cell.h"
#include "qt_window/palette_window.h"
#include "ratio_reporter.h"
#include "window_rules/palette_rows.h"

namespace tintwright::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kColours = 100000;

// The sample's layout with `colours` palette lines, each with its comment,
// and 103 vehicle lines that name colours from all over the palette.
EditorState HugePalette(int colours) {
  std::string text;
  for (int line = 0; line < PaletteFirstLine; ++line) text += line == 30 ? "col\r\n" : "#\r\n";
  for (int n = 0; n < colours; ++n) {
    text += std::to_string(n % 256) + "," + std::to_string(n / 256 % 256) + ",7\t# " +
            std::to_string(n) + " colour " + std::to_string(n) + "\r\n";
  }
  text += "end\r\n\r\n#\r\n#\r\ncar\r\n";
  for (int vehicle = 0; vehicle < 103; ++vehicle) {
    text += "v" + std::to_string(vehicle) + ", " + std::to_string(vehicle * 971 % colours) + "," +
            std::to_string(vehicle * 313 % colours) + "\r\n";
  }
  text += "end\r\n";
  EditorState state;
  state.document = LineDocument::FromText(text);
  RebuildPalette(state);
  return state;
}

double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void Register(const std::string& name, std::function<void(benchmark::State&)> body) {
  RegisterTimed(name, benchmark::kMillisecond, std::move(body));
}

// What the window does before it shows anything: the rows and their users.
void BuildRows(const EditorState& state, const std::vector<Finding>& findings) {
  benchmark::DoNotOptimize(ReadPaletteRows(state, findings).data());
  benchmark::DoNotOptimize(ColorUsers::Of(state));
}

// Until the window has drawn what it shows, as it does on the screen.
void Drawn(QWidget& window) {
  QApplication::processEvents();
  window.repaint();
}

void RegisterPalette(const EditorState& state, const std::vector<Finding>& findings) {
  Register("PaletteRows/100k", [&](benchmark::State& bench) {
    for (auto _ : bench) {
      const auto start = Clock::now();
      BuildRows(state, findings);
      bench.SetIterationTime(Since(start));
    }
  });
  Register("PaletteOpen/100k", [&](benchmark::State& bench) {
    QWidget owner;
    PaletteWindow palette(&owner);
    for (auto _ : bench) {
      const auto start = Clock::now();
      palette.Open(ReadPaletteRows(state, findings), ColorUsers::Of(state), 14);
      Drawn(palette);
      bench.SetIterationTime(Since(start));
      palette.close();
    }
  });
  Register("PaletteScrollToEnd/100k", [&](benchmark::State& bench) {
    QWidget owner;
    PaletteWindow palette(&owner);
    palette.Open(ReadPaletteRows(state, findings), ColorUsers::Of(state), 0);
    Drawn(palette);
    QTableView& table = *palette.findChild<QTableView*>("PaletteTable");
    for (auto _ : bench) {
      QKeyEvent to_end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
      const auto start = Clock::now();
      QApplication::sendEvent(&table, &to_end);
      Drawn(palette);
      bench.SetIterationTime(Since(start));
      if (table.currentIndex().row() != kColours - 1) bench.SkipWithError("the end not reached");
      table.scrollToTop();
      table.setCurrentIndex(table.model()->index(0, 0));
    }
  });
}

// The pair list of a vehicle with 8 pairs drawn again, its chips looked up
// in a palette of `colours`, numbers spread over all of it.
void RegisterChips(int colours) {
  RegisterTimed("ChipsRepaint/" + std::to_string(colours), benchmark::kMicrosecond,
                [colours](benchmark::State& bench) {
                  std::vector<Color> palette(static_cast<std::size_t>(colours));
                  for (int n = 0; n < colours; ++n) {
                    palette[static_cast<std::size_t>(n)] = MakeColor(n, n / 256, 7);
                  }
                  CombinationList list;
                  list.setColumnCount(2);
                  list.setRowCount(8);
                  for (int cell = 0; cell < 16; ++cell) {
                    const int number = cell * (colours / 16);
                    list.setItem(cell / 2, cell % 2,
                                 new PairCell(std::to_string(number), palette, false, {}));
                  }
                  list.resize(220, 220);
                  list.show();
                  Drawn(list);
                  for (auto _ : bench) {
                    const auto start = Clock::now();
                    list.viewport()->repaint();
                    bench.SetIterationTime(Since(start));
                  }
                });
}

std::optional<double> Ratio(std::optional<double> a, std::optional<double> b) {
  if (!a || !b) return std::nullopt;
  return *a / *b;
}

}  // namespace
}  // namespace tintwright::bench

int main(int argc, char** argv) {
  using namespace tintwright::bench;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const tintwright::EditorState state = HugePalette(kColours);
  const std::vector<tintwright::Finding> findings = tintwright::CheckTable(state);
  RegisterPalette(state, findings);
  RegisterChips(100);
  RegisterChips(kColours);

  RatioReporter reporter;
  RunInterleaved(argc, argv, reporter);

  std::printf("\nRatios (medians of this run)\n");
  const auto rows = reporter.Seconds("PaletteRows/100k");
  PrintRatio("palette of 100,000: open and draw / build its rows",
             Ratio(reporter.Seconds("PaletteOpen/100k"), rows), 1.5);
  PrintRatio("palette of 100,000: scroll to the end and draw / build rows",
             Ratio(reporter.Seconds("PaletteScrollToEnd/100k"), rows), 0.1);
  PrintRatio("chips of 8 pairs repainted, palette of 100,000 / of 100",
             Ratio(reporter.Seconds("ChipsRepaint/100000"), reporter.Seconds("ChipsRepaint/100")),
             1.2);
  if (rows)
    std::printf("%-58s %8.3f ms (context)\n", "palette of 100,000: build its rows", *rows * 1000);
  return 0;
}
