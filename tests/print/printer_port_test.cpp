#include "print/printer_port.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "support/scratch_dir.h"
#include "util/io_error.h"

namespace {

TEST(PrinterTarget, NamedByTheEnvironmentVariable) {
  struct TCase {
    const char* value;
    TPrinterTarget::TKind kind;
    std::string name;
  };
  const TCase cases[] = {
      {nullptr, TPrinterTarget::TKind::File, "PRINTER.OUT"},
      {"", TPrinterTarget::TKind::File, "PRINTER.OUT"},
      {"/dev/usb/lp0", TPrinterTarget::TKind::File, "/dev/usb/lp0"},
      {"|lp -o raw", TPrinterTarget::TKind::Command, "lp -o raw"},
  };
  for (const TCase& c : cases) {
    const TPrinterTarget target = PrinterTargetOf(c.value);
    EXPECT_EQ(target.kind, c.kind) << c.name;
    EXPECT_EQ(target.name, c.name);
  }
}

std::int16_t PrintJob(TPrinterPort& port, std::string_view bytes) {
  if (const std::int16_t opened = port.Open(); opened != ioOk) return opened;
  const std::int16_t written = port.Write(bytes);
  const std::int16_t closed = port.Close();
  return written != ioOk ? written : closed;
}

TEST(PrinterPort, JobsAreAppendedToTheFile) {
  TScratchDir dir;
  const std::string file = dir.Path("PRINTER.OUT");
  TPrinterPort port({TPrinterTarget::TKind::File, file}, nullptr);
  EXPECT_EQ(PrintJob(port, std::string("one\0\x1B\xFF", 6)), ioOk);
  EXPECT_EQ(PrintJob(port, "two"), ioOk);
  EXPECT_EQ(TScratchDir::Read(file), std::string("one\0\x1B\xFFtwo", 9));
}

TEST(PrinterPort, WritesOutsideAJobAndUnreachablePathsFail) {
  TScratchDir dir;
  TPrinterPort closed({TPrinterTarget::TKind::File, dir.Path("X")}, nullptr);
  EXPECT_EQ(closed.Write("x"), ioFileNotAssigned);
  TPrinterPort missing({TPrinterTarget::TKind::File, dir.Path("no/such/dir")}, nullptr);
  EXPECT_EQ(missing.Open(), ioPathNotFound);
}

TEST(PrinterPort, CommandGetsTheJobOnItsInput) {
  TScratchDir dir;
  const std::string file = dir.Path("piped");
  TPrinterPort port({TPrinterTarget::TKind::Command, "cat >> '" + file + "'; echo noise; echo noise >&2"}, nullptr);
  EXPECT_EQ(PrintJob(port, std::string("a\0b", 3)), ioOk);
  EXPECT_EQ(PrintJob(port, "c"), ioOk);
  EXPECT_EQ(TScratchDir::Read(file), std::string("a\0bc", 4));
}

TEST(PrinterPort, FailingOrVanishingCommandFailsTheJob) {
  TPrinterPort failing({TPrinterTarget::TKind::Command, "cat >/dev/null; exit 3"}, nullptr);
  EXPECT_EQ(PrintJob(failing, "x"), ioDeviceWriteFault);
  // The command stops reading: the write fails and the program goes on.
  TPrinterPort gone({TPrinterTarget::TKind::Command, "exec 0<&-; exit 0"}, nullptr);
  ASSERT_EQ(gone.Open(), ioOk);
  EXPECT_EQ(gone.Write(std::string(1 << 20, 'x')), ioDeviceWriteFault);
  EXPECT_EQ(gone.Close(), ioOk);
}

// Reads what the reader end of a FIFO holds, up to 64 KB, onto `received`; false when it held nothing.
bool ReadPiece(int readerFd, std::string& received) {
  char buffer[65536];
  const ssize_t got = ::read(readerFd, buffer, sizeof buffer);
  if (got <= 0) return false;
  received.append(buffer, static_cast<std::size_t>(got));
  return true;
}

// A device nobody reads yet: a FIFO without a reader refuses a non-blocking writer.
struct TCountingPrompt final : TPrinterAttendant {
  int asked = 0;
  int readerFd = -1;
  std::string fifo;
  bool openReaderOnFirstAsk = false;
  bool RetryNotReady() override {
    ++asked;
    if (openReaderOnFirstAsk && asked == 1) readerFd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    return openReaderOnFirstAsk;
  }
  bool Cancelled() override { return false; }
};

TEST(PrinterPort, NotReadyDeviceAsksToRetry) {
  TScratchDir dir;
  const std::string fifo = dir.Path("lp0");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

  TCountingPrompt giveUp;
  TPrinterPort refused({TPrinterTarget::TKind::File, fifo}, &giveUp);
  EXPECT_EQ(refused.Open(), ioPrinterNotReady);
  EXPECT_EQ(giveUp.asked, 1);

  TCountingPrompt retry;
  retry.fifo = fifo;
  retry.openReaderOnFirstAsk = true;
  TPrinterPort ready({TPrinterTarget::TKind::File, fifo}, &retry);
  EXPECT_EQ(ready.Open(), ioOk);
  EXPECT_EQ(retry.asked, 1);
  EXPECT_EQ(ready.Write("hello"), ioOk);
  char got[8] = {};
  EXPECT_EQ(::read(retry.readerFd, got, sizeof got), 5);
  EXPECT_EQ(std::string(got), "hello");
  EXPECT_EQ(ready.Close(), ioOk);
  ::close(retry.readerFd);
}

// A reader that takes nothing until asked: the port waits, then asks whether to go on.
struct TDrainingPrompt final : TPrinterAttendant {
  int asked = 0;
  int readerFd = -1;
  bool drain = true;
  std::string received;
  bool RetryNotReady() override {
    ++asked;
    if (!drain) return false;
    while (ReadPiece(readerFd, received)) {
    }
    return true;
  }
  bool Cancelled() override { return false; }
};

TEST(PrinterPort, BusyDeviceIsNotReadyAfterItsPatience) {
  TScratchDir dir;
  const std::string fifo = dir.Path("lp1");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string job(1 << 20, 'j');

  TDrainingPrompt drains;
  drains.readerFd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  TPrinterPort port({TPrinterTarget::TKind::File, fifo}, &drains, std::chrono::milliseconds(1));
  ASSERT_EQ(port.Open(), ioOk);
  EXPECT_EQ(port.Write(job), ioOk);
  drains.RetryNotReady();
  EXPECT_EQ(drains.received, job);
  EXPECT_GT(drains.asked, 1);

  TDrainingPrompt stops;
  stops.drain = false;
  TPrinterPort stuck({TPrinterTarget::TKind::File, fifo}, &stops, std::chrono::milliseconds(1));
  ASSERT_EQ(stuck.Open(), ioOk);
  EXPECT_EQ(stuck.Write(job), ioPrinterNotReady);
  EXPECT_EQ(stops.asked, 1);
  EXPECT_EQ(port.Close(), ioOk);
  EXPECT_EQ(stuck.Close(), ioOk);
  ::close(drains.readerFd);
}

// A command that writes its process id to PID once it runs. The attendant counts its polls (each
// one is a moment the program ran while the port waited) and cancels once the command has shown
// that it runs; asked to retry a printer that is not ready, it does so until then.
struct TCommandAttendant final : TPrinterAttendant {
  std::string pidFile;
  bool cancels = true;
  int polls = 0;
  int asked = 0;
  bool Running() const { return !TScratchDir::Read(pidFile).empty(); }
  bool RetryNotReady() override {
    ++asked;
    return !Running();
  }
  bool Cancelled() override {
    ++polls;
    return cancels && Running();
  }
  // True when the command's process is gone (ended and reaped).
  bool Gone() const {
    const pid_t pid = std::stoi(TScratchDir::Read(pidFile));
    return ::kill(pid, 0) != 0 && errno == ESRCH;
  }
};

constexpr std::chrono::milliseconds kShortGrace{100};

TEST(PrinterPort, CancelEndsACommandThatTakesNothingOrNeverEnds) {
  struct TCase {
    const char* what;
    const char* command;  // PID stands for the file of the process id
    std::size_t jobBytes;
    std::int16_t written;
  };
  const TCase cases[] = {
      {"reads nothing: the write waits", "echo $$ > PID; exec sleep 100", 1 << 20, ioPrintCancelled},
      {"reads the job, never ends", "cat >/dev/null; echo $$ > PID; exec sleep 100", 100, ioOk},
      {"ignores SIGTERM", "trap '' TERM; cat >/dev/null; echo $$ > PID; while :; do sleep 1; done", 100, ioOk},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TScratchDir dir;
    TCommandAttendant attendant;
    attendant.pidFile = dir.Path("pid");
    std::string command = c.command;
    command.replace(command.find("PID"), 3, "'" + attendant.pidFile + "'");
    TPrinterPort port({TPrinterTarget::TKind::Command, command}, &attendant, TPrinterPort::kDefaultPatience,
                      kShortGrace);
    ASSERT_EQ(port.Open(), ioOk);
    EXPECT_EQ(port.Write(std::string(c.jobBytes, 'j')), c.written);
    EXPECT_EQ(port.Close(), ioPrintCancelled);
    EXPECT_GT(attendant.polls, 0);
    EXPECT_TRUE(attendant.Gone());
    EXPECT_EQ(attendant.asked, 0);
  }
}

TEST(PrinterPort, APipeNobodyReadsIsNotReadyAfterItsPatienceAndTheCommandIsEnded) {
  TScratchDir dir;
  TCommandAttendant attendant;
  attendant.pidFile = dir.Path("pid");
  attendant.cancels = false;
  TPrinterPort port({TPrinterTarget::TKind::Command, "echo $$ > '" + attendant.pidFile + "'; exec sleep 100"},
                    &attendant, std::chrono::milliseconds(1), kShortGrace);
  ASSERT_EQ(port.Open(), ioOk);
  EXPECT_EQ(port.Write(std::string(1 << 20, 'j')), ioPrinterNotReady);
  EXPECT_GE(attendant.asked, 1);
  EXPECT_GT(attendant.polls, 0);
  // The job failed: the command that never reads is ended, and the next job starts afresh.
  EXPECT_EQ(port.Close(), ioDeviceWriteFault);
  EXPECT_TRUE(attendant.Gone());
  TPrinterPort next({TPrinterTarget::TKind::Command, "cat >/dev/null"}, &attendant);
  EXPECT_EQ(PrintJob(next, "x"), ioOk);
}

// A device read a piece at every poll of an attendant that has cancelled the job.
struct TSlowReader final : TPrinterAttendant {
  int readerFd = -1;
  int piecesLeft = -1;  // pieces it reads before it stops; -1: it never stops
  std::string received;
  bool RetryNotReady() override { return false; }
  bool Cancelled() override {
    if (piecesLeft != 0) {
      if (piecesLeft > 0) --piecesLeft;
      ReadPiece(readerFd, received);
    }
    return true;
  }
};

TEST(PrinterPort, AfterCancelAPrinterThatTakesBytesGetsThemAndOneThatStopsIsLeft) {
  TScratchDir dir;
  const std::string fifo = dir.Path("lp2");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string job(256 << 10, 'j');
  TSlowReader reader;
  reader.readerFd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  // No grace at all: every wait must see a byte taken.
  TPrinterPort port({TPrinterTarget::TKind::File, fifo}, &reader, TPrinterPort::kDefaultPatience,
                    std::chrono::milliseconds(0));

  ASSERT_EQ(port.Open(), ioOk);
  EXPECT_EQ(port.Write(job), ioOk);
  EXPECT_EQ(port.Close(), ioPrintCancelled);
  while (ReadPiece(reader.readerFd, reader.received)) {
  }
  EXPECT_EQ(reader.received, job);

  reader.piecesLeft = 2;
  ASSERT_EQ(port.Open(), ioOk);
  EXPECT_EQ(port.Write(job), ioPrintCancelled);
  EXPECT_EQ(port.Close(), ioPrintCancelled);
  ::close(reader.readerFd);
}

}  // namespace
