// What the report tests share: games of any length, piece images whose bytes tell every image
// apart, answers to the report's questions, and the expected job written as the device calls a
// report should make (header, blank lines, rows of diagrams, caption lines), so that a test lays a
// whole job out and compares the bytes.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/game_record.h"
#include "print/diagram.h"
#include "print/line_style.h"
#include "print/report.h"
#include "print_fixture.h"
#include "support/scratch_dir.h"
#include "support/test_games.h"

using test_support::GameOf;

inline void SetFormat(TGameRecord& game, double perDiagram, double start, double end) {
  game.Format.PlyPerDiagram = DoubleToReal48(perDiagram);
  game.Format.StartAtPly = DoubleToReal48(start);
  game.Format.EndAtPly = DoubleToReal48(end);
}

// The position after ply `ply`.
inline TPosition After(const TGameRecord& game, int ply) { return game.Move(ply - 1).Position; }

struct TAnswers final : TReportQuestions {
  std::function<void()> onSelect;
  std::function<void()> onInform;
  bool ready = true;
  int selects = 0;
  int readyQuestions = 0;
  std::vector<std::string> informed;
  std::vector<std::string> errors;

  void SelectPrinter() override {
    ++selects;
    if (onSelect) onSelect();
  }
  bool ConfirmReady() override {
    ++readyQuestions;
    return ready;
  }
  void Inform(std::string_view text) override {
    informed.emplace_back(text);
    if (onInform) onInform();
  }
  void ShowError(std::string_view text) override { errors.emplace_back(text); }
};

struct TRecordingProgress final : TProgressSink {
  std::string lines[3];
  int percent = -1;
  std::vector<int> percents;  // every percentage set, in order
  int cancelAfter = -1;       // Cancelled() turns true after this many polls; -1 never

  void SetLine(int line, std::string_view text) override {
    if (line >= 1 && line <= 3) lines[line - 1] = text;
  }
  void SetPercent(int p) override {
    percent = p;
    percents.push_back(p);
  }
  bool Cancelled() override { return cancelAfter >= 0 && cancelAfter-- == 0; }
};

// 8 x 8 images, image i all bytes 0x80 | (3 i + column).
inline std::string PatternImageFile() {
  std::string bytes{8, 8};
  for (int i = 0; i < kImageCount; ++i) {
    for (int x = 0; x < 8; ++x) bytes += static_cast<char>(0x80 | (3 * i + x));
  }
  return bytes;
}

// 50 dpi on 8 inches: 400 pixels across for 321 of four diagrams; a row is 1.6 inches high, so a
// long job breaks pages.
inline TPrinterInfo ReportPrinter() { return TestPrinter(false, 8.0, 11.0, 50, 50); }

class TExpectedJob {
 public:
  TExpectedJob(const TPrinterInfo& printer, const std::string& imageFile) {
    device_.SetPrinter(printer);
    EXPECT_EQ(images_.LoadImages(imageFile, true), kImagesLoaded);
    layout_ = DiagramLayoutOf(device_, images_);
    device_.StartJob();
  }
  TExpectedJob& Header(const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i)
      device_.SetHeaderLine(static_cast<int>(i) + 1, kStyle10Cpi6Lpi, lines[i]);
    device_.SetHeaderCount(static_cast<int>(lines.size()));
    return *this;
  }
  TExpectedJob& Blank(std::uint8_t style) {
    device_.WriteLine(style, "");
    return *this;
  }
  // A line of text at 17 characters per inch and 6 lines per inch.
  TExpectedJob& Text(std::string_view text) {
    device_.WriteLine(kStyle17Cpi6Lpi, text);
    return *this;
  }
  TExpectedJob& Row(const TFourPositions& positions) {
    EXPECT_EQ(PrintDiagramRow(device_, images_, positions, nullptr), TRowResult::Printed);
    return *this;
  }
  TExpectedJob& Caption(const TFourCaptions& captions) {
    PrintCaptionLine(device_, layout_, captions, nullptr, 0, 0);
    return *this;
  }
  std::string End() {
    device_.EndJob();
    return stream_.Take();
  }

 private:
  TRecordingStream stream_;
  TPrintDevice device_{stream_};
  TPieceImageSet images_;
  TDiagramLayout layout_;
};

// Compares two jobs; a difference is shown as its offset and the text around it, graphics bytes
// as dots.
inline ::testing::AssertionResult SameJob(const std::string& actual, const std::string& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  std::size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  const auto around = [at](const std::string& job) {
    const std::size_t from = at < 120 ? 0 : at - 120;
    std::string text = job.substr(from, 200);
    for (char& c : text) {
      if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) c = c == '\n' ? '|' : '.';
    }
    return text;
  };
  return ::testing::AssertionFailure() << "jobs of " << actual.size() << " and " << expected.size()
                                       << " bytes differ at " << at << "\n  actual:   " << around(actual)
                                       << "\n  expected: " << around(expected);
}

class ReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    imageFile = dir.Write("050H050V.PGF", PatternImageFile());
    device.SetPrinter(ReportPrinter());
  }
  // Runs the print entry on the subject; what was sent.
  std::string Print(const TReportSubject& subject) {
    PrintReport(device, images, dir.Path(""), answers, &progress, subject);
    return stream.Take();
  }
  TExpectedJob Expect() const { return TExpectedJob(ReportPrinter(), imageFile); }
  // A subject with nothing to print: the job starts (Reset and SetUp are sent), then the message
  // is shown and the stream closed, without the end of a job.
  void ExpectStartedBeforeMessage(const TReportSubject& subject, std::string_view message) {
    std::string sentBeforeMessage;
    answers.onInform = [&] { sentBeforeMessage = stream.bytes; };
    EXPECT_EQ(Print(subject), "[reset][setup]");
    EXPECT_EQ(sentBeforeMessage, "[reset][setup]");
    EXPECT_EQ(answers.informed, std::vector<std::string>{std::string(message)});
    EXPECT_EQ(stream.opens, 1);
    EXPECT_EQ(stream.closes, 1);
    EXPECT_TRUE(answers.errors.empty());
  }

  TScratchDir dir;
  std::string imageFile;
  TRecordingStream stream;
  TPrintDevice device{stream};
  TPieceImageSet images;
  TAnswers answers;
  TRecordingProgress progress;
};
